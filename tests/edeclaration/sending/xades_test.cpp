// The qualified XAdES-BES signature: made with a certificate of a CA the test creates, checked
// by the xmlsec1 command-line verifier; a changed document no longer verifies.
#include "edeclaration/sending/PodpisKwalifikowany.h"
#include "forms/engine/data/EDeklaracja.h"
#include "suite/Dialogs.h"
#include "suite/signing/Signing.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

bool run(const QString& program, const QStringList& args, const QString& dir, QByteArray* output = nullptr) {
    QProcess p;
    p.setWorkingDirectory(dir);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(30000)) return false;
    if (output) *output = p.readAll();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A CA and a signing certificate it issued, the key and certificate in "signer.p12" (PIN 1234).
class Xades : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QString d = dir.path();
        const QStringList steps[] = {
            {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem", "-days", "30",
             "-subj", "/C=PL/O=Test CA/CN=Test CA"},
            {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "signer.key", "-out", "signer.csr", "-subj",
             "/C=PL/CN=Jan Kowalski"},
            {"x509", "-req", "-in", "signer.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-out",
             "signer.pem", "-days", "30"},
            {"pkcs12", "-export", "-inkey", "signer.key", "-in", "signer.pem", "-out", "signer.p12", "-passout",
             "pass:1234"},
        };
        for (const QStringList& s : steps) {
            QByteArray out;
            ASSERT_TRUE(run("openssl", s, d, &out)) << out.toStdString();
        }
    }

    QByteArray sign(QByteArray pin, QString* error) {
        return suite::signing::signXadesPkcs12(kXml, dir.filePath("signer.p12"), pin,
                                               QDateTime(QDate(2020, 4, 1), QTime(12, 0), Qt::UTC), error);
    }

    bool verifies(const QByteArray& signedXml, QByteArray* out) {
        QFile f(dir.filePath("signed.xml"));
        if (!f.open(QIODevice::WriteOnly) || f.write(signedXml) != signedXml.size()) return false;
        f.close();
        return run("xmlsec1",
                   {"--verify", "--trusted-pem", "ca.pem", "--id-attr:Id",
                    QStringLiteral("%1:SignedProperties").arg(QLatin1String(suite::signing::kXadesNamespace)),
                    "signed.xml"},
                   dir.path(), out);
    }

    QTemporaryDir dir;
    const QByteArray kXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2019/11/29/8966/\">"
                            "<Pozycje><P_1>1000.00</P_1></Pozycje></Deklaracja>\n";
};

} // namespace

TEST_F(Xades, SignatureVerifiesAndATamperedDocumentDoesNot) {
    QString error;
    const QByteArray signedXml = sign("1234", &error);
    ASSERT_FALSE(signedXml.isEmpty()) << error.toStdString();
    const char* const required[] = {
        "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"",
        "Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"",
        "Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"",
        "Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"",
        "Type=\"http://uri.etsi.org/01903#SignedProperties\"",
        "<ds:X509Certificate>MII",
        "<xades:SigningTime>2020-04-01T12:00:00Z</xades:SigningTime>",
        "<xades:SigningCertificate>",
        "<ds:X509IssuerName>CN=Test CA,O=Test CA,C=PL</ds:X509IssuerName>",
    };
    for (const char* r : required)
        EXPECT_TRUE(signedXml.contains(r)) << r << "\n" << signedXml.toStdString();
    QByteArray out;
    EXPECT_TRUE(verifies(signedXml, &out)) << out.toStdString();

    const std::pair<const char*, const char*> changes[] = {
        {"1000.00", "9000.00"},
        {"2020-04-01T12:00:00Z", "2021-04-01T12:00:00Z"},
    };
    for (const auto& [from, to] : changes) {
        QByteArray tampered = signedXml;
        tampered.replace(from, to);
        ASSERT_NE(tampered, signedXml);
        EXPECT_FALSE(verifies(tampered, &out)) << from;
    }
}

TEST_F(Xades, WrongPinOrBrokenDocumentSignsNothingAndWipesThePin) {
    struct Case {
        QByteArray pin;
        QByteArray xml;
        const char* error;
    };
    const Case cases[] = {
        {"0000", kXml, "Nie można otworzyć pliku certyfikatu: błędny PIN lub uszkodzony plik."},
        {"1234", "<Deklaracja>", "Dokument do podpisania nie jest poprawnym dokumentem XML."},
        {"1234", "<!DOCTYPE d [<!ENTITY e \"x\">]><Deklaracja>&e;</Deklaracja>",
         "Dokument do podpisania nie jest poprawnym dokumentem XML."},
    };
    for (const Case& c : cases) {
        QByteArray pin = c.pin;
        QString error;
        EXPECT_TRUE(suite::signing::signXadesPkcs12(c.xml, dir.filePath("signer.p12"), pin, QDateTime::currentDateTime(),
                                                    &error)
                        .isEmpty());
        EXPECT_EQ(error, QString::fromUtf8(c.error));
        EXPECT_TRUE(pin.isEmpty());
    }
}

TEST_F(Xades, DeclarationSignedWithThePinAskedEachTime) {
    struct Case {
        std::deque<QByteArray> pins;
        bool signedOk;
    };
    const Case cases[] = {{{"1234"}, true}, {{}, false}, {{"9999"}, false}};
    for (const Case& c : cases) {
        auto scripted = std::make_unique<suite::ScriptedDialogs>();
        suite::ScriptedDialogs* d = scripted.get();
        d->fileNames.push_back(dir.filePath("signer.p12"));
        d->secrets = c.pins;
        auto previous = suite::setDialogs(std::move(scripted));
        engine::EDeklaracja e;
        e.UstalNazwe(QStringLiteral("PIT-37"));
        e.cDokument = QString::fromUtf8(kXml);
        EXPECT_EQ(sending::PodpiszKwalifikowanym(e), c.signedOk);
        std::vector<suite::ScriptedDialogs::Shown> shown = d->shown;
        suite::setDialogs(std::move(previous));
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[1].kind, suite::ScriptedDialogs::Shown::Secret);
        for (const auto& s : shown)
            EXPECT_FALSE(s.text.contains("1234") || s.text.contains("9999")) << "the PIN is never shown back";
        if (c.signedOk) {
            EXPECT_EQ(shown[2].text, "Podpisano e-deklarację PIT-37.");
            EXPECT_EQ(e.oWysylka.nStatus, 1);
            EXPECT_EQ(e.oWysylka.nTypPodpisu, 1);
            QByteArray out;
            EXPECT_TRUE(verifies(QByteArray::fromBase64(e.oWysylka.cPodpisanaB64.toLatin1()), &out))
                << out.toStdString();
        } else {
            EXPECT_EQ(shown[2].kind, suite::ScriptedDialogs::Shown::Failure);
            EXPECT_TRUE(shown[2].text.startsWith("Nie udało się podpisać e-deklaracji PIT-37.\r\rBłąd w czasie podpisywania."));
            EXPECT_EQ(e.oWysylka, engine::EDeklaracjaWysylka{});
        }
    }
}
