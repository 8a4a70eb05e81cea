// The qualified XAdES-BES signature: made with a certificate of a CA the test creates, from a
// PKCS#12 file or from a SoftHSM2 token holding the same key, checked by the xmlsec1
// command-line verifier; a changed document no longer verifies.
#include "edeclaration/sending/PodpisKwalifikowany.h"
#include "forms/engine/data/EDeklaracja.h"
#include "suite/Dialogs.h"
#include "suite/signing/Signing.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs a program in dir with stderr merged into stdout. It returns false after a 30-second
// timeout, a crash or a non-zero exit code. Output is read only once the process has finished.
bool run(const QString& program, const QStringList& args, const QString& dir, QByteArray* output = nullptr) {
    QProcess p;
    p.setWorkingDirectory(dir);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(30000)) return false;
    if (output) *output = p.readAll();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The SoftHSM2 module the token tests load; makeToken fails at once when it is absent.
const QString kSoftHsm = QStringLiteral("/usr/lib/softhsm/libsofthsm2.so");

// A CA and a signing certificate it issued, the key and certificate in "signer.p12" (PIN 1234).
class Xades : public ::testing::Test {
  protected:
    // Creates a self-signed CA, a signer key and request, and a certificate the CA issues for it.
    // Key and certificate are then packed into PKCS#12 with password 1234. Each step needs the
    // previous step's files, and a failure stops with openssl's output.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QString d = dir.path();
        const QStringList steps[] = {
            {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem", "-days",
             "30", "-subj", "/C=PL/O=Test CA/CN=Test CA"},
            {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "signer.key", "-out", "signer.csr", "-subj",
             "/C=PL/CN=Jan Kowalski"},
            {"x509", "-req", "-in", "signer.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
             "-out", "signer.pem", "-days", "30"},
            {"pkcs12", "-export", "-inkey", "signer.key", "-in", "signer.pem", "-out", "signer.p12",
             "-passout", "pass:1234"},
        };
        for (const QStringList& s : steps) {
            QByteArray out;
            ASSERT_TRUE(run("openssl", s, d, &out)) << out.toStdString();
        }
    }

    // A SoftHSM2 token of its own in the test's folder, user PIN 1234, holding the signer's key
    // and certificate; other certificates (a CA's, without a key) before them.
    void makeToken() {
        const QString d = dir.path();
        ASSERT_TRUE(QFile::exists(kSoftHsm)) << "softhsm2 is not installed";
        ASSERT_TRUE(QDir(d).mkpath("tokens"));
        QFile conf(dir.filePath("softhsm2.conf"));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        // Points the token directory into the temporary folder, so tokens never land in a shared
        // location.
        conf.write("directories.tokendir = " + QFile::encodeName(dir.filePath("tokens")) + "\n");
        conf.close();
        // Set before any tool runs, so softhsm2-util, pkcs11-tool and the module loaded by this
        // process all read this configuration.
        qputenv("SOFTHSM2_CONF", QFile::encodeName(conf.fileName()));
        const QStringList p11 = {"--module", kSoftHsm, "--login", "--pin", "1234", "--write-object"};
        // Key and certificates go to DER for pkcs11-tool. The CA certificate is written first
        // under id 02 with no key. The signer's key and certificate share id 01 and a label, so
        // the signer has to pick the certificate that has a matching key.
        const std::pair<QString, QStringList> steps[] = {
            {"openssl", {"pkey", "-in", "signer.key", "-outform", "DER", "-out", "signer.key.der"}},
            {"openssl", {"x509", "-in", "signer.pem", "-outform", "DER", "-out", "signer.der"}},
            {"openssl", {"x509", "-in", "ca.pem", "-outform", "DER", "-out", "ca.der"}},
            {"softhsm2-util",
             {"--init-token", "--free", "--label", "taxalon", "--pin", "1234", "--so-pin", "5678"}},
            {"pkcs11-tool", p11 + QStringList{"ca.der", "--type", "cert", "--id", "02", "--label", "ca"}},
            {"pkcs11-tool",
             p11 + QStringList{"signer.key.der", "--type", "privkey", "--id", "01", "--label", "podpis"}},
            {"pkcs11-tool",
             p11 + QStringList{"signer.der", "--type", "cert", "--id", "01", "--label", "podpis"}},
        };
        for (const auto& [program, args] : steps) {
            QByteArray out;
            ASSERT_TRUE(run(program, args, d, &out)) << program.toStdString() << ": " << out.toStdString();
        }
    }

    // Writes the document and verifies it with xmlsec1, trusting only ca.pem. The --id-attr option
    // lets the reference to SignedProperties be resolved through its Id attribute. Any write
    // failure counts as not verifying.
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
    // The document all tests sign; its amount is what the tamper case changes.
    const QByteArray kXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2019/11/29/8966/\">"
                            "<Pozycje><P_1>1000.00</P_1></Pozycje></Deklaracja>\n";
};

} // namespace

// The same checks run for the PKCS#12 file and for the token. Each run must wipe the PIN, contain
// the required algorithm and XAdES fragments, embed one certificate and verify. Changing the
// amount or the signing time must then break verification.
TEST_F(Xades, SignatureVerifiesAndATamperedDocumentDoesNot) {
    makeToken();
    for (bool token : {false, true}) {
        SCOPED_TRACE(token ? "token" : "file");
        QString error;
        QByteArray pin = "1234";
        // A fixed UTC time, so the SigningTime text can be expected literally.
        const QDateTime when(QDate(2020, 4, 1), QTime(12, 0), Qt::UTC);
        const QByteArray signedXml =
            token ? suite::signing::signXadesPkcs11(kXml, kSoftHsm, pin, when, &error)
                  : suite::signing::signXadesPkcs12(kXml, dir.filePath("signer.p12"), pin, when, &error);
        ASSERT_FALSE(signedXml.isEmpty()) << error.toStdString();
        EXPECT_TRUE(pin.isEmpty());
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
        // The key file holds no chain, so exactly one certificate is embedded.
        EXPECT_EQ(signedXml.count("<ds:X509Certificate>"), 1) << "only the signer's certificate";
        QByteArray out;
        EXPECT_TRUE(verifies(signedXml, &out)) << out.toStdString();

        const std::pair<const char*, const char*> changes[] = {
            {"1000.00", "9000.00"},
            {"2020-04-01T12:00:00Z", "2021-04-01T12:00:00Z"},
        };
        for (const auto& [from, to] : changes) {
            QByteArray tampered = signedXml;
            // The first change hits the signed document, the second the signed properties; both
            // are covered by the signature.
            tampered.replace(from, to);
            ASSERT_NE(tampered, signedXml);
            EXPECT_FALSE(verifies(tampered, &out)) << from;
        }
    }
}

// Each failure returns an empty result with one exact message and still clears the PIN. A document
// with an internal DOCTYPE entity is rejected like unclosed XML.
TEST_F(Xades, WrongPinOrBrokenDocumentSignsNothingAndWipesThePin) {
    makeToken();
    struct Case {
        bool token;
        QString source;
        QByteArray pin;
        QByteArray xml;
        const char* error;
    };
    const Case cases[] = {
        {false, "signer.p12", "0000", kXml,
         "Nie można otworzyć pliku certyfikatu: błędny PIN lub uszkodzony plik."},
        {false, "signer.p12", "1234", "<Deklaracja>",
         "Dokument do podpisania nie jest poprawnym dokumentem XML."},
        {false, "signer.p12", "1234", "<!DOCTYPE d [<!ENTITY e \"x\">]><Deklaracja>&e;</Deklaracja>",
         "Dokument do podpisania nie jest poprawnym dokumentem XML."},
        {true, kSoftHsm, "0000", kXml,
         "Nie można zalogować się do karty kryptograficznej: błędny PIN lub karta zablokowana."},
        {true, kSoftHsm, "1234", "<Deklaracja>", "Dokument do podpisania nie jest poprawnym dokumentem XML."},
        {true, "no-such-module.so", "1234", kXml,
         "Nie można wczytać biblioteki karty kryptograficznej no-such-module.so."},
    };
    for (const Case& c : cases) {
        QByteArray pin = c.pin;
        QString error;
        const QDateTime now = QDateTime::currentDateTime();
        const QByteArray out =
            c.token ? suite::signing::signXadesPkcs11(c.xml, c.source, pin, now, &error)
                    : suite::signing::signXadesPkcs12(c.xml, dir.filePath(c.source), pin, now, &error);
        EXPECT_TRUE(out.isEmpty());
        EXPECT_EQ(error, QString::fromUtf8(c.error));
        EXPECT_TRUE(pin.isEmpty());
    }
}

// PodpiszKwalifikowanym takes the source from a file dialog and the PIN from a secret dialog, so
// exactly three dialogs are expected. An empty PIN queue gives no PIN and fails like a wrong one.
// On success the state is status 1, type 1, and the stored base64 decodes to a document that
// verifies.
TEST_F(Xades, DeclarationSignedWithThePinAskedEachTime) {
    makeToken();
    struct Case {
        QString source;
        std::deque<QByteArray> pins;
        bool signedOk;
    };
    const Case cases[] = {{dir.filePath("signer.p12"), {"1234"}, true},
                          {dir.filePath("signer.p12"), {}, false},
                          {dir.filePath("signer.p12"), {"9999"}, false},
                          {kSoftHsm, {"1234"}, true},
                          {kSoftHsm, {"9999"}, false}};
    for (const Case& c : cases) {
        auto scripted = std::make_unique<suite::ScriptedDialogs>();
        suite::ScriptedDialogs* d = scripted.get();
        d->fileNames.push_back(c.source);
        d->secrets = c.pins;
        auto previous = suite::setDialogs(std::move(scripted));
        engine::EDeklaracja e;
        e.UstalNazwe(QStringLiteral("PIT-37"));
        e.cDokument = QString::fromUtf8(kXml);
        EXPECT_EQ(sending::PodpiszKwalifikowanym(e), c.signedOk);
        // The shown list is copied and the previous dialogs restored before any ASSERT. A failing
        // assertion then cannot leave the scripted dialogs installed for later tests.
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
            EXPECT_TRUE(shown[2].text.startsWith(
                "Nie udało się podpisać e-deklaracji PIT-37.\r\rBłąd w czasie podpisywania."));
            EXPECT_EQ(e.oWysylka, engine::EDeklaracjaWysylka{});
        }
    }
}

// A root CA, an intermediate one with Polish letters in its name and a signer it issued; the
// key file holds the signer's certificate and the intermediate's.
TEST_F(Xades, IssuerInItsOwnLettersAndTheChainInTheKeyInfo) {
    // The extension file marks the intermediate as a CA that may sign certificates, and -utf8
    // keeps the Polish letters in its subject. -certfile adds the intermediate's certificate to
    // the key file.
    const QString d = dir.path();
    QFile ext(dir.filePath("ext.cnf"));
    ASSERT_TRUE(ext.open(QIODevice::WriteOnly));
    ext.write("[ca]\nbasicConstraints=critical,CA:TRUE\nkeyUsage=critical,keyCertSign,cRLSign\n");
    ext.close();
    const QStringList steps[] = {
        {"req", "-utf8", "-newkey", "rsa:2048", "-nodes", "-keyout", "mid.key", "-out", "mid.csr", "-subj",
         QStringLiteral("/C=PL/O=Wytwórnia Podpisów/CN=Pośrednie CA")},
        {"x509", "-req", "-in", "mid.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-out",
         "mid.pem", "-days", "30", "-extfile", "ext.cnf", "-extensions", "ca"},
        {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "leaf.key", "-out", "leaf.csr", "-subj",
         "/C=PL/CN=Anna Nowak"},
        {"x509", "-req", "-in", "leaf.csr", "-CA", "mid.pem", "-CAkey", "mid.key", "-CAcreateserial", "-out",
         "leaf.pem", "-days", "30"},
        {"pkcs12", "-export", "-inkey", "leaf.key", "-in", "leaf.pem", "-certfile", "mid.pem", "-out",
         "leaf.p12", "-passout", "pass:1234"},
    };
    for (const QStringList& s : steps) {
        QByteArray out;
        ASSERT_TRUE(run("openssl", s, d, &out)) << out.toStdString();
    }
    QString error;
    QByteArray pin = "1234";
    const QByteArray signedXml = suite::signing::signXadesPkcs12(
        kXml, dir.filePath("leaf.p12"), pin, QDateTime(QDate(2020, 4, 1), QTime(12, 0), Qt::UTC), &error);
    ASSERT_FALSE(signedXml.isEmpty()) << error.toStdString();
    // The issuer name must appear with its letters as UTF-8 text in the issuer's own order, not
    // escaped.
    EXPECT_TRUE(signedXml.contains(
        QStringLiteral("<ds:X509IssuerName>CN=Pośrednie CA,O=Wytwórnia Podpisów,C=PL</ds:X509IssuerName>").toUtf8()))
        << signedXml.toStdString();
    EXPECT_EQ(signedXml.count("<ds:X509Certificate>"), 2) << "the signer's certificate and the intermediate's";
    // Only the root is trusted: the verifier builds the path through the key information.
    QByteArray out;
    EXPECT_TRUE(verifies(signedXml, &out)) << out.toStdString();
}
