// The gateway client against the fake gateway over real TLS: what it sends, how it reads every
// kind of answer, and that it refuses what it must not trust.
#include "suite/net/KlientBramki.h"
#include "suite/xml/Xml.h"
#include "tests/support/FakeGateway.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using suite::net::KlientBramki;
using testsupport::FakeGateway;

namespace {

class GatewayClient : public ::testing::Test {
  protected:
    // Every test needs the fake gateway listening; its own error explains a failed start.
    void SetUp() override { ASSERT_TRUE(bramka.ok()) << bramka.blad().toStdString(); }
    // The client trusts only the fake gateway's CA file; limitMs is the wait for an answer that
    // the silent gateway test shortens.
    KlientBramki klient(int limitMs = 5000) {
        KlientBramki k({2000, limitMs, bramka.plikCA()});
        k.URL = bramka.url();
        return k;
    }
    // The one element under the request's SOAP body.
    static suite::xml::Element operacja(suite::xml::Document& d) {
        return d.documentElement().firstChild(QStringLiteral("Body")).children().value(0);
    }
    // A fresh gateway for each test: dodaj queues its answers and zapytania lists each request it
    // received.
    FakeGateway bramka;
};

// A valid base64 document, the kind SendDocument accepts.
const QString kB64 = QStringLiteral("PERla2xhcmFjamEvPg==");

} // namespace

// The flag picks the operation: without it sendDocument carries only the document; with it
// sendUnsignDocument adds language and signatureType "PIT".
TEST_F(GatewayClient, SendsTheSignedDocumentByTheKindOfSignature) {
    struct Przypadek {
        bool zDanymi;
        const char* operacja;
        QStringList pola;
    };
    const Przypadek tabela[] = {
        {false, "sendDocument", {"document"}},
        {true, "sendUnsignDocument", {"document", "language", "signatureType"}},
    };
    for (const Przypadek& p : tabela) {
        bramka.dodaj(testsupport::odpowiedzWyslania(QStringLiteral("ref-1"), 300, QStringLiteral("Brak dokumentu"),
                                                    p.operacja));
        KlientBramki k = klient();
        ASSERT_TRUE(k.SendDocument(kB64, p.zDanymi)) << k.Error.toStdString();
        // A status of 300 with its description still counts as an answer read, not as a failure.
        EXPECT_EQ(k.RefID, "ref-1");
        EXPECT_EQ(k.Status, 300);
        EXPECT_EQ(k.Opis, "Brak dokumentu");
        const testsupport::ZapytanieBramki z = bramka.zapytania().back();
        // The SOAP action is "urn:" and the operation's name, double quotes included.
        EXPECT_EQ(z.akcja, QByteArray("\"urn:") + p.operacja + '"');
        auto d = suite::xml::Document::parse(z.tresc);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->documentElement().namespaceUri(), suite::net::kSoapNamespace);
        const suite::xml::Element op = operacja(*d);
        EXPECT_EQ(op.localName(), p.operacja);
        EXPECT_EQ(op.namespaceUri(), suite::net::kBramkaNamespace);
        QStringList pola;
        // Field order is checked as well, and each field must sit in the gateway namespace.
        for (const auto& c : op.children()) {
            pola << c.localName();
            EXPECT_EQ(c.namespaceUri(), suite::net::kBramkaNamespace);
        }
        EXPECT_EQ(pola, p.pola);
        EXPECT_EQ(op.firstChild(QStringLiteral("document")).text(), kB64);
        if (p.zDanymi) {
            EXPECT_EQ(op.firstChild(QStringLiteral("signatureType")).text(), "PIT");
        }
    }
}

// The receipt arrives escaped inside the answer and must come back byte for byte, its own "&amp;"
// included.
TEST_F(GatewayClient, ReceiptRequestReadsTheEscapedReceipt) {
    const QByteArray upo = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Potwierdzenie><NumerReferencyjny>ref &amp; 2"
                           "</NumerReferencyjny><NazwaPodmiotuPrzyjmujacego>Ministerstwo Finansów"
                           "</NazwaPodmiotuPrzyjmujacego></Potwierdzenie>";
    bramka.dodaj(testsupport::odpowiedzUpo(200, QStringLiteral("Przetwarzanie dokumentu zakończone poprawnie"), upo));
    KlientBramki k = klient();
    // Spaces around the reference number are trimmed before sending, so refId holds "ref-2".
    ASSERT_TRUE(k.RequestUpo(QStringLiteral(" ref-2 "))) << k.Error.toStdString();
    EXPECT_EQ(k.Status, 200);
    EXPECT_EQ(k.UPO.toUtf8(), upo);
    auto d = suite::xml::Document::parse(bramka.zapytania().back().tresc);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(operacja(*d).localName(), "requestUPO");
    EXPECT_EQ(operacja(*d).firstChild(QStringLiteral("refId")).text(), "ref-2");
}

// Each answer that is no readable status fails the call with a fixed message and leaves Status 0
// and UPO empty.
TEST_F(GatewayClient, AnswersThatAreNotAStatusFailWithAReason) {
    struct Przypadek {
        testsupport::OdpowiedzSkryptu odpowiedz;
        const char* blad;
    };
    const QByteArray fault = testsupport::kopertaOdpowiedzi(
        "<soapenv:Fault><faultcode>soapenv:Server</faultcode><faultstring>Usługa niedostępna</faultstring>"
        "</soapenv:Fault>");
    // A SOAP fault adds its faultstring to the HTTP code, and an empty or HTML error body gives
    // the bare code. Unclosed XML, a document type declaration with an external entity, a status
    // that is no number and a status outside the gateway namespace all read as malformed. A 17 MiB
    // body is refused as too large.
    const Przypadek tabela[] = {
        {{500, fault}, "Bramka zgłosiła błąd (HTTP 500): Usługa niedostępna"},
        {{500, {}}, "Bramka odpowiedziała błędem HTTP 500."},
        {{503, "<html>Service Unavailable</html>"}, "Bramka odpowiedziała błędem HTTP 503."},
        {{200, "<soapenv:Envelope><niedomkniete>"}, "Odpowiedź bramki ma nieprawidłową postać."},
        {{200, "<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><x>&e;</x>"},
         "Odpowiedź bramki ma nieprawidłową postać."},
        {{200, testsupport::kopertaOdpowiedzi("<ns:requestUPOResponse xmlns:ns=\"https://bramka.e-deklaracje.mf.gov.pl/"
                                              "xsd\"><ns:status>dwieście</ns:status></ns:requestUPOResponse>")},
         "Odpowiedź bramki ma nieprawidłową postać."},
        {{200, testsupport::kopertaOdpowiedzi("<requestUPOResponse><status>200</status></requestUPOResponse>")},
         "Odpowiedź bramki ma nieprawidłową postać."},
        {{200, QByteArray(17 * 1024 * 1024, ' ')}, "Odpowiedź bramki jest zbyt duża."},
    };
    for (const Przypadek& p : tabela) {
        bramka.dodaj(p.odpowiedz);
        KlientBramki k = klient();
        EXPECT_FALSE(k.RequestUpo(QStringLiteral("r")));
        EXPECT_EQ(k.Error, QString::fromUtf8(p.blad));
        EXPECT_EQ(k.Status, 0);
        EXPECT_TRUE(k.UPO.isEmpty());
    }
}

TEST_F(GatewayClient, SilentGatewayTimesOutWithinTheLimit) {
    // The third member makes the gateway take the request and never answer.
    bramka.dodaj({200, {}, true});
    KlientBramki k = klient(800);
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(k.SendDocument(kB64, false));
    // Ending well under 5000 ms shows that the 800 ms limit given, not the default, ended the
    // wait.
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_EQ(k.Error, QStringLiteral("Przekroczono czas oczekiwania na odpowiedź bramki."));
}

TEST_F(GatewayClient, RefusesUntrustedPlainOrMissingAddresses) {
    struct Przypadek {
        QString ca;
        QString url;
        const char* poczatekBledu;
    };
    const Przypadek tabela[] = {
        {bramka.obcyCA(), bramka.url(), "Nie udało się nawiązać bezpiecznego połączenia z bramką"},
        {bramka.plikCA(), bramka.url().replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost")),
         "Nie udało się nawiązać bezpiecznego połączenia z bramką"},
        {bramka.plikCA(), bramka.url().replace(QStringLiteral("https:"), QStringLiteral("http:")),
         "Nieprawidłowy adres bramki: wymagany jest adres https."},
        {bramka.plikCA(), QStringLiteral("  "), "Nie podano adresu bramki."},
    };
    for (const Przypadek& p : tabela) {
        KlientBramki k({2000, 5000, p.ca});
        k.URL = p.url;
        EXPECT_FALSE(k.SendDocument(kB64, false)) << p.url.toStdString();
        EXPECT_TRUE(k.Error.startsWith(QString::fromUtf8(p.poczatekBledu))) << k.Error.toStdString();
    }
}

TEST_F(GatewayClient, RedirectsAreNotFollowed) {
    const testsupport::OdpowiedzSkryptu status =
        testsupport::odpowiedzUpo(200, QStringLiteral("Przetworzono"), "<Potwierdzenie/>");
    testsupport::OdpowiedzSkryptu przekierowanie = status;
    przekierowanie.http = 302;
    // A 302 to another path on the same gateway, with a good answer queued after it that a client
    // following redirects would get.
    przekierowanie.naglowki = "Location: " + bramka.url(QStringLiteral("/inny")).toUtf8() + "\r\n";
    bramka.dodaj(przekierowanie);
    bramka.dodaj(status);
    KlientBramki k = klient();
    EXPECT_FALSE(k.RequestUpo(QStringLiteral("r")));
    EXPECT_EQ(k.Error, QStringLiteral("Bramka odpowiedziała błędem HTTP 302."));
    // A single recorded request shows the second answer was never asked for.
    EXPECT_EQ(bramka.zapytania().size(), 1u);
}

// A text that is not base64 fails before any request reaches the gateway.
TEST_F(GatewayClient, DocumentThatIsNotBase64IsNotSent) {
    KlientBramki k = klient();
    EXPECT_FALSE(k.SendDocument(QStringLiteral("<Deklaracja/>"), false));
    EXPECT_FALSE(k.Error.isEmpty());
    EXPECT_TRUE(bramka.zapytania().empty());
}
