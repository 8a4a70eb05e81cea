// The client of the tax authority's e-declaration gateway: one object per operation, the
// address set before the call, one call, then the result members read.
//
// SOAP 1.1 over HTTPS only (libcurl): the peer's certificate and host name are always
// verified, redirects are not followed, connecting and the whole exchange have time limits and
// an answer is read up to a size limit. Answers are parsed by the safe XML reader (no network,
// no DTD, no entities) and read namespace-aware.
#pragma once

#include <QByteArray>
#include <QString>

namespace suite::net {

inline constexpr const char* kSoapNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr const char* kBramkaNamespace = "https://bramka.e-deklaracje.mf.gov.pl/xsd";

struct UstawieniaKlienta {
    int limitPolaczeniaMs = 30000;
    int limitCalkowityMs = 300000;
    // An additional trusted CA file (PEM); empty: the system's trust store only.
    QString plikCA;
};

// The gateway's answer to one operation, as read from its SOAP body.
struct OdpowiedzBramki {
    bool odczytana = false; // false: `blad` says why
    QString refId;
    int status = 0;
    QString opis;
    QString upo;
    QString blad;
};

class KlientBramki {
  public:
    explicit KlientBramki(UstawieniaKlienta ustawienia = {}) : ustawienia_(std::move(ustawienia)) {}

    QString URL;
    // Results of the last call.
    QString RefID;
    int Status = 0;
    QString Opis;
    QString UPO;
    QString Error; // why a call returned false, for the user

    // sendDocument for a signed document, sendUnsignDocument for one signed with authorisation
    // data. True when the gateway answered with a readable status.
    bool SendDocument(const QString& podpisanaB64, bool zDanymi);
    // requestUPO for a reference number. True when the gateway answered with a readable status.
    bool RequestUpo(const QString& refId);

  private:
    void wyczysc();
    bool wywolaj(const char* operacja, const QByteArray& koperta);

    UstawieniaKlienta ustawienia_;
};

// The request envelopes and the reader of an answer (`operacja` without "Response").
QByteArray kopertaWyslania(const QString& podpisanaB64, bool zDanymi);
QByteArray kopertaUpo(const QString& refId);
OdpowiedzBramki czytajOdpowiedz(const QByteArray& tresc, const QString& operacja, long statusHttp);

} // namespace suite::net
