// A fake e-declaration gateway for the tests: an HTTPS server on 127.0.0.1 with a certificate
// of a CA the test makes (openssl tool, in a temporary folder), answering each request with the
// next answer of its script and recording what it was asked. An answer may be a SOAP body with
// any status, another HTTP status, a malformed body, or silence (the connection is held open
// until the client gives up).
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <csignal>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace testsupport {

struct OdpowiedzSkryptu {
    int http = 200;
    QByteArray tresc;
    bool milczenie = false; // answer nothing, hold the connection
    QByteArray naglowki{};  // further header lines, each ending in "\r\n"
};

struct ZapytanieBramki {
    QByteArray sciezka; // the request line's path
    QByteArray akcja;   // the SOAPAction header's value
    QByteArray tresc;
};

inline QByteArray kopertaOdpowiedzi(const QByteArray& wnetrze) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<soapenv:Body>" +
           wnetrze + "</soapenv:Body></soapenv:Envelope>";
}

inline QByteArray tekstXml(const QString& s) { return s.toHtmlEscaped().toUtf8(); }

// sendDocument's (or sendUnsignDocument's) answer.
inline OdpowiedzSkryptu odpowiedzWyslania(const QString& refId, int status, const QString& opis,
                                          const char* operacja = "sendDocument") {
    QByteArray w = QByteArray("<ns:") + operacja + "Response xmlns:ns=\"https://bramka.e-deklaracje.mf.gov.pl/xsd\">";
    if (!refId.isEmpty()) w += "<ns:refId>" + tekstXml(refId) + "</ns:refId>";
    w += "<ns:status>" + QByteArray::number(status) + "</ns:status><ns:statusOpis>" + tekstXml(opis) +
         "</ns:statusOpis></ns:" + operacja + "Response>";
    return {200, kopertaOdpowiedzi(w)};
}

// requestUPO's answer; the receipt travels as escaped text.
inline OdpowiedzSkryptu odpowiedzUpo(int status, const QString& opis, const QByteArray& upo = {}) {
    QByteArray w = "<ns:requestUPOResponse xmlns:ns=\"https://bramka.e-deklaracje.mf.gov.pl/xsd\">";
    if (!upo.isEmpty()) w += "<ns:upo>" + tekstXml(QString::fromUtf8(upo)) + "</ns:upo>";
    w += "<ns:status>" + QByteArray::number(status) + "</ns:status><ns:statusOpis>" + tekstXml(opis) +
         "</ns:statusOpis></ns:requestUPOResponse>";
    return {200, kopertaOdpowiedzi(w)};
}

class FakeGateway {
  public:
    // Makes the CA and the server certificate and starts listening; ok() tells whether it did.
    FakeGateway() {
        // A client that hangs up mid-handshake must not end the test program.
        std::signal(SIGPIPE, SIG_IGN);
        if (!katalog_.isValid() || !certyfikaty()) return;
        ctx_ = SSL_CTX_new(TLS_server_method());
        if (!ctx_) return;
        if (SSL_CTX_use_certificate_chain_file(ctx_, sciezka("server.pem").constData()) != 1 ||
            SSL_CTX_use_PrivateKey_file(ctx_, sciezka("server.key").constData(), SSL_FILETYPE_PEM) != 1)
            return;
        gniazdo_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int jeden = 1;
        ::setsockopt(gniazdo_, SOL_SOCKET, SO_REUSEADDR, &jeden, sizeof jeden);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(gniazdo_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(gniazdo_, 8) != 0) return;
        socklen_t d = sizeof a;
        ::getsockname(gniazdo_, reinterpret_cast<sockaddr*>(&a), &d);
        port_ = ntohs(a.sin_port);
        watek_ = std::thread([this] { petla(); });
    }
    ~FakeGateway() {
        koniec_ = true;
        if (watek_.joinable()) watek_.join();
        if (gniazdo_ >= 0) ::close(gniazdo_);
        if (ctx_) SSL_CTX_free(ctx_);
    }
    FakeGateway(const FakeGateway&) = delete;
    FakeGateway& operator=(const FakeGateway&) = delete;

    bool ok() const { return port_ != 0; }
    QString blad() const { return blad_; }
    // The gateway's address; `sciezkaUrl` may carry "test" for the test environment.
    QString url(const QString& sciezkaUrl = QStringLiteral("/uslugi/dokumenty")) const {
        return QStringLiteral("https://127.0.0.1:%1%2").arg(port_).arg(sciezkaUrl);
    }
    // The CA that issued the server's certificate.
    QString plikCA() const { return katalog_.filePath(QStringLiteral("ca.pem")); }
    // A CA the server's certificate does not come from.
    QString obcyCA() const { return katalog_.filePath(QStringLiteral("other.pem")); }

    void dodaj(OdpowiedzSkryptu o) {
        std::lock_guard<std::mutex> l(m_);
        skrypt_.push_back(std::move(o));
    }
    std::vector<ZapytanieBramki> zapytania() const {
        std::lock_guard<std::mutex> l(m_);
        return zapytania_;
    }

  private:
    QByteArray sciezka(const char* plik) const { return katalog_.filePath(QString::fromLatin1(plik)).toLocal8Bit(); }

    bool openssl(const QStringList& argumenty) {
        QProcess p;
        p.setWorkingDirectory(katalog_.path());
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("openssl"), argumenty);
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            blad_ = QString::fromLocal8Bit(p.readAll());
            return false;
        }
        return true;
    }

    bool certyfikaty() {
        QFile ext(katalog_.filePath(QStringLiteral("ext.cnf")));
        if (!ext.open(QIODevice::WriteOnly)) return false;
        ext.write("subjectAltName=IP:127.0.0.1\n");
        ext.close();
        const QStringList ec = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
        return openssl(QStringList{"req", "-x509"} + ec +
                       QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj", "/CN=Test Gateway CA"}) &&
               openssl(QStringList{"req", "-x509"} + ec +
                       QStringList{"-keyout", "other.key", "-out", "other.pem", "-days", "2", "-subj", "/CN=Other CA"}) &&
               openssl(QStringList{"req"} + ec +
                       QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"}) &&
               openssl({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                        "-out", "server.pem", "-days", "2", "-extfile", "ext.cnf"});
    }

    // Waits for the socket until the deadline or the end; true when it is readable.
    bool czekaj(int fd, std::chrono::steady_clock::time_point doKiedy) const {
        while (!koniec_ && std::chrono::steady_clock::now() < doKiedy) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0) return true;
        }
        return false;
    }

    void petla() {
        while (!koniec_) {
            if (!czekaj(gniazdo_, std::chrono::steady_clock::now() + std::chrono::hours(1))) continue;
            const int klient = ::accept(gniazdo_, nullptr, nullptr);
            if (klient < 0) continue;
            obsluz(klient);
            ::close(klient);
        }
    }

    void obsluz(int klient) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        SSL* ssl = SSL_new(ctx_);
        SSL_set_fd(ssl, klient);
        if (!czekaj(klient, limit) || SSL_accept(ssl) != 1) {
            SSL_free(ssl);
            return;
        }
        QByteArray dane;
        qsizetype koniecNaglowkow = -1, dlugosc = 0;
        char bufor[16384];
        while (koniecNaglowkow < 0 || dane.size() < koniecNaglowkow + 4 + dlugosc) {
            if (SSL_pending(ssl) == 0 && !czekaj(klient, limit)) break;
            const int n = SSL_read(ssl, bufor, sizeof bufor);
            if (n <= 0) break;
            dane.append(bufor, n);
            if (koniecNaglowkow < 0 && (koniecNaglowkow = dane.indexOf("\r\n\r\n")) >= 0) {
                for (const QByteArray& linia : dane.left(koniecNaglowkow).split('\n'))
                    if (linia.toLower().startsWith("content-length:")) dlugosc = linia.mid(15).trimmed().toLongLong();
            }
        }
        ZapytanieBramki z;
        z.sciezka = dane.left(dane.indexOf("\r\n")).split(' ').value(1);
        for (const QByteArray& linia : dane.left(std::max<qsizetype>(0, koniecNaglowkow)).split('\n'))
            if (linia.toLower().startsWith("soapaction:")) z.akcja = linia.mid(11).trimmed();
        z.tresc = dane.mid(koniecNaglowkow + 4);
        OdpowiedzSkryptu o{500, "brak odpowiedzi w skrypcie"};
        {
            std::lock_guard<std::mutex> l(m_);
            zapytania_.push_back(z);
            if (!skrypt_.empty()) {
                o = skrypt_.front();
                skrypt_.pop_front();
            }
        }
        if (o.milczenie) {
            // Held until the client hangs up or the test ends.
            while (!koniec_) {
                pollfd p{klient, POLLIN, 0};
                if (::poll(&p, 1, 20) > 0) break;
            }
        } else {
            const QByteArray odp = "HTTP/1.1 " + QByteArray::number(o.http) +
                                   (o.http == 200 ? " OK" : " Error") +
                                   "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " +
                                   QByteArray::number(o.tresc.size()) + "\r\nConnection: close\r\n" + o.naglowki +
                                   "\r\n" + o.tresc;
            SSL_write(ssl, odp.constData(), int(odp.size()));
            SSL_shutdown(ssl);
        }
        SSL_free(ssl);
    }

    QTemporaryDir katalog_;
    QString blad_;
    SSL_CTX* ctx_ = nullptr;
    int gniazdo_ = -1;
    quint16 port_ = 0;
    std::atomic<bool> koniec_{false};
    std::thread watek_;
    mutable std::mutex m_;
    std::deque<OdpowiedzSkryptu> skrypt_;
    std::vector<ZapytanieBramki> zapytania_;
};

} // namespace testsupport
