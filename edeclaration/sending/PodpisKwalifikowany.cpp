/*
 * Signs an e-declaration with a qualified certificate. After moznaPodpisac allows it, the user
 * picks a PKCS#12 file or a PKCS#11 library and enters a PIN. The UTF-8 document is then signed
 * with XAdES through the suite signing library and stored Base64-encoded with the Kwalifikowany
 * type. Cancelling either dialog leaves the result empty and shows the same failure message as a
 * failed signature.
 */
#include "edeclaration/sending/PodpisKwalifikowany.h"

#include "edeclaration/sending/PodpisDanymi.h"
#include "forms/engine/data/EDeklaracja.h"
#include "suite/Dialogs.h"
#include "suite/signing/Signing.h"

#include <QDateTime>
#include <QStringList>

namespace sending {

namespace {

// Five paragraphs joined by two carriage returns; only the first names the e-declaration.
QString porazkaPodpisu(const QString& nazwa) {
    return QStringList{
        QStringLiteral("Nie udało się podpisać e-deklaracji %1.").arg(nazwa),
        QStringLiteral("Błąd w czasie podpisywania."),
        QStringLiteral("Jeśli problem powtarza się, spróbuj zapisać niepodpisaną e-deklarację i spóbować:"),
        QStringLiteral(
            "   1. podpisać ją przy pomocy innej aplikacji, np. PEMI Protektor, a następnie zaimportować "
            "podpisaną do programu i wysłać."),
        QStringLiteral(
            "   2. wysłać przy pomocy innej aplikacji, np. zaimportować zapisaną e-deklarację do formularza "
            "PDF udostępnionego przez Ministerstwo Finansów na stronach dot. E-Deklaracji."),
    }
        .join(QStringLiteral("\r\r"));
}

} // namespace

bool PodpiszKwalifikowanym(engine::EDeklaracja& e) {
    // The state is checked before any dialog, so a refused e-declaration never asks for a file.
    if (!moznaPodpisac(e)) return false;
    const QString nazwa = nazwaWKomunikatach(e);
    engine::EDeklaracjaWysylka& s = e.oWysylka;
    QByteArray podpisany;
    // A key file, or the driver library of the card that holds the key.
    const QString plik =
        suite::dialogs().openFileName(QStringLiteral("Certyfikat kwalifikowany"),
                                      {QStringLiteral("PKCS#12 (*.p12 *.pfx)"),
                                       QStringLiteral("Biblioteka karty kryptograficznej PKCS#11 (*.so)")});
    if (!plik.isEmpty()) {
        // No value means the PIN dialog was cancelled; an entered but empty PIN is still passed
        // on.
        if (std::optional<QByteArray> pin = suite::dialogs().secret(QStringLiteral("PIN:"))) {
            QString blad; // says which step failed; the message shown is the fixed one
            const QByteArray dokument = e.cDokument.toUtf8();
            // The current UTC time is handed to the signer as the signing time.
            const QDateTime teraz = QDateTime::currentDateTimeUtc();
            // The chosen path decides the signer: a PKCS#11 module goes to the token signer, and
            // anything else is treated as a PKCS#12 file.
            podpisany = suite::signing::isPkcs11Module(plik)
                            ? suite::signing::signXadesPkcs11(dokument, plik, *pin, teraz, &blad)
                            : suite::signing::signXadesPkcs12(dokument, plik, *pin, teraz, &blad);
        }
    }
    // An empty result covers a cancelled file choice, a cancelled PIN and a failed signature
    // alike; the sending state stays untouched.
    if (podpisany.isEmpty()) {
        suite::NIEPOWODZENIE(porazkaPodpisu(nazwa));
        return false;
    }
    // Stored the same way as the authorisation-data signature, but tagged Kwalifikowany.
    s.ustawPodpis(engine::EDeklaracjaWysylka::Kwalifikowany, QString::fromLatin1(podpisany.toBase64()));
    suite::POWIADOMIENIE(QStringLiteral("Podpisano e-deklarację %1.").arg(nazwa));
    return true;
}

} // namespace sending
