// `cmake --install` lays out a tree that works on its own: the programs, the plug-ins and the
// data under the prefix's share folder. Each installed program is started from the prefix and
// names the data folder it uses; a copy of this test program, run from the prefix's bin
// folder without the build's paths, finds the schemas and code lists there and validates an
// e-declaration against them.
#include "suite/ProgramData.h"
#include "suite/signing/Signing.h"
#include "tests/edeclaration/EDeclarationFixture.h"
#include "tests/support/GuiEnvironment.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

// Set only in the environment of the copy started from the prefix; each test checks it to decide
// whether it runs.
const char* const kPrefiks = "TAXALON_INSTALLED_PREFIX";
// Set only for the copy started outside the prefix, the one run of the signing test without its
// module.
const char* const kBezModulu = "TAXALON_WITHOUT_SIGNING_MODULE";

// The trace lines of the program's logs under the folder, as text.
QString logi(const QString& katalog, const QString& nazwa = QStringLiteral("*.log")) {
    // Every matching file in any subfolder is appended; a file that fails to open is skipped, and
    // no match gives an empty string.
    QString out;
    QDirIterator it(katalog, {nazwa}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly)) out += QString::fromUtf8(f.readAll());
    }
    return out;
}

} // namespace

TEST(InstalledTree, LaysOutAWorkingProgram) {
    // The copy in the prefix runs with kPrefiks set, so this guard keeps it from installing again
    // and starting itself.
    if (qEnvironmentVariableIsSet(kPrefiks)) GTEST_SKIP() << "the copy in the prefix runs the check below only";
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString prefiks = tmp.filePath(QStringLiteral("usr"));
    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    // Installs the tree at TAXALON_BUILD_DIR into a fresh prefix; the channels are merged so
    // cmake's whole output is shown when the exit code is not 0.
    cmake.start(QStringLiteral("cmake"), {QStringLiteral("--install"), qEnvironmentVariable("TAXALON_BUILD_DIR"),
                                         QStringLiteral("--prefix"), prefiks});
    ASSERT_TRUE(cmake.waitForFinished(120000));
    ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAll().toStdString();

    const QDir p(prefiks);
    // Each program, plug-in and data file must exist under the prefix.
    for (const char* plik : {"bin/Tx2019", "bin/Tx2018", "lib/taxalon/libLayouter.so", "lib/taxalon/libOrvex.so",
                             "lib/taxalon/libLumo.so", "lib/taxalon/libTargo.so", "lib/taxalon/libtaxalon_signing.so",
                             "share/taxalon/EDeklaracje/catalog.xml", "share/taxalon/EDeklaracje/PIT-37(26)_v2-0E.xsd",
                             "share/taxalon/EDeklaracje/KodyKrajow_v5-0E.xsd",
                             "share/taxalon/EDeklaracje/KodyUrzedowSkarbowych_v5-0E.xsd",
                             "share/taxalon/Layouter/rachunek_UZ.xml"})
        EXPECT_TRUE(QFileInfo::exists(p.filePath(QString::fromLatin1(plik)))) << plik;

    // Each installed program, started from the prefix, traces the data folder it uses in its
    // own log.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Offscreen so no display is needed, and HOME points into the temporary folder so the programs
    // do not use the real home.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), tmp.filePath(QStringLiteral("home")));
    const QString oczekiwany = QStringLiteral("KatalogDanych   : ") + p.filePath(QStringLiteral("share/taxalon"));
    for (const QString& nazwa : {QStringLiteral("Tx2019"), QStringLiteral("Tx2018")}) {
        const QString log = nazwa + QStringLiteral(".log");
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(tmp.path());
        program.start(p.filePath(QStringLiteral("bin/") + nazwa), {QStringLiteral("-d")});
        ASSERT_TRUE(program.waitForStarted(10000)) << nazwa.toStdString();
        // The program keeps running, so its log under the prefix is polled for up to 200 × 100 ms
        // = 20 s, stopping at the first match, before the program is killed.
        for (int i = 0; i < 200 && !logi(prefiks, log).contains(oczekiwany); ++i)
            QThread::msleep(100);
        program.kill();
        program.waitForFinished(10000);
        // On failure every log under the prefix is printed.
        EXPECT_TRUE(logi(prefiks, log).contains(oczekiwany)) << nazwa.toStdString() << ": " << logi(prefiks).toStdString();
    }

    // This program's copy in the prefix, without the build's and the sources' paths.
    const QString kopia = p.filePath(QStringLiteral("bin/install_tests"));
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), kopia));
    QProcessEnvironment czyste = QProcessEnvironment::systemEnvironment();
    // Without these three variables the copy can find schemas and code lists only through its own
    // place in the prefix.
    for (const char* n : {"TAXALON_SOURCE_DIR", "TAXALON_TEST_DATA", "TAXALON_BUILD_DIR"})
        czyste.remove(QString::fromLatin1(n));
    czyste.insert(QString::fromLatin1(kPrefiks), prefiks);
    czyste.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess sprawdzenie;
    sprawdzenie.setProcessEnvironment(czyste);
    sprawdzenie.setProcessChannelMode(QProcess::MergedChannels);
    sprawdzenie.setWorkingDirectory(tmp.path());
    // Only the test below runs; the PASSED line is checked besides the exit code because a skipped
    // test also exits with 0.
    sprawdzenie.start(kopia, {QStringLiteral("--gtest_filter=InstalledTree.ValidatesAnEDeclarationFromThePrefix")});
    ASSERT_TRUE(sprawdzenie.waitForFinished(60000));
    const QString wynik = QString::fromUtf8(sprawdzenie.readAll());
    EXPECT_EQ(sprawdzenie.exitCode(), 0) << wynik.toStdString();
    EXPECT_TRUE(wynik.contains(QStringLiteral("[  PASSED  ] 1 test"))) << wynik.toStdString();

    // Another copy in a folder without the signing module beside it.
    ASSERT_TRUE(QDir().mkpath(tmp.filePath(QStringLiteral("bez/bin"))));
    const QString bez = tmp.filePath(QStringLiteral("bez/bin/install_tests"));
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), bez));
    // The same clean environment without kPrefiks and with kBezModulu set, so in this copy only
    // the signing test without its module runs.
    czyste.remove(QString::fromLatin1(kPrefiks));
    czyste.insert(QString::fromLatin1(kBezModulu), QStringLiteral("1"));
    QProcess bezModulu;
    bezModulu.setProcessEnvironment(czyste);
    bezModulu.setProcessChannelMode(QProcess::MergedChannels);
    bezModulu.start(bez, {QStringLiteral("--gtest_filter=InstalledTree.SigningWithoutItsModuleSaysSo")});
    ASSERT_TRUE(bezModulu.waitForFinished(60000));
    const QString wynikBez = QString::fromUtf8(bezModulu.readAll());
    EXPECT_EQ(bezModulu.exitCode(), 0) << wynikBez.toStdString();
    EXPECT_TRUE(wynikBez.contains(QStringLiteral("[  PASSED  ] 1 test"))) << wynikBez.toStdString();
}

// Runs only in the copy: the data folder and schema folder must sit under the prefix, and lookups
// by name must give the codes held in the installed lists.
TEST(InstalledTree, ValidatesAnEDeclarationFromThePrefix) {
    if (!qEnvironmentVariableIsSet(kPrefiks)) GTEST_SKIP() << "run by the test above from the prefix";
    const QString prefiks = qEnvironmentVariable(kPrefiks);
    EXPECT_EQ(suite::katalogDanych(), QDir(prefiks).filePath(QStringLiteral("share/taxalon")));
    EXPECT_EQ(edeclaration::KatalogSchematow(), QDir(prefiks).filePath(QStringLiteral("share/taxalon/EDeklaracje")));
    EXPECT_EQ(edeclaration::EDeklaracja::PrzygotujKodUrzedu(QStringLiteral("Urząd Skarbowy w Bolesławcu")),
              QStringLiteral("0202"));
    EXPECT_EQ(edeclaration::EDeklaracja::PrzygotujKodKraju(QStringLiteral("Niemcy")), QStringLiteral("DE"));
    edecltest::Env env;
    auto z = env.set();
    edecltest::composeSet(*z, 1, false);
    engine::FormularzDane* f = z->ZnajdzFormularz(1, QStringLiteral("PIT37"));
    // The composed set's PIT-37 gets its e-declaration, which must validate against the installed
    // schema; the exact message ends with the schema file name after two CRLFs.
    z->StworzEDeklaracje(f);
    auto* e = edeclaration::modelEDeklaracji(z->ZnajdzEDeklaracje(f));
    ASSERT_NE(e, nullptr);
    QString komunikat;
    EXPECT_TRUE(e->SprawdzSchemat(true, &komunikat)) << komunikat.toStdString();
    EXPECT_EQ(komunikat, QStringLiteral("Struktura pliku XML jest prawidłowa \r\n\r\nPIT-37(26)_v2-0E.xsd"));

    // The signing module is found in the prefix's lib/taxalon: its own message for a missing
    // key file, not the loader's.
    QByteArray pin("1234");
    QString blad;
    // The key file does not exist, so the signature is empty; the PIN is checked to be cleared
    // after the call even though signing fails.
    EXPECT_TRUE(suite::signing::signXadesPkcs12("<a/>", QDir(prefiks).filePath(QStringLiteral("brak.p12")), pin,
                                                QDateTime::currentDateTime(), &blad)
                    .isEmpty());
    EXPECT_TRUE(blad.startsWith(QStringLiteral("Nie można odczytać pliku certyfikatu"))) << blad.toStdString();
    EXPECT_TRUE(pin.isEmpty());
}

// For both a PKCS#11 driver and a PKCS#12 file the call fails before any key is read: the message
// says the module could not be loaded and names libtaxalon_signing.so, and the PIN buffer is
// emptied.
TEST(InstalledTree, SigningWithoutItsModuleSaysSo) {
    if (!qEnvironmentVariableIsSet(kBezModulu)) GTEST_SKIP() << "run by the first test from a folder without the module";
    for (const bool karta : {false, true}) {
        QByteArray pin("1234");
        QString blad;
        const QByteArray podpisany =
            karta ? suite::signing::signXadesPkcs11("<a/>", QStringLiteral("/brak/libsterownik.so"), pin,
                                                    QDateTime::currentDateTime(), &blad)
                  : suite::signing::signXadesPkcs12("<a/>", QStringLiteral("/brak/klucz.p12"), pin,
                                                    QDateTime::currentDateTime(), &blad);
        EXPECT_TRUE(podpisany.isEmpty());
        EXPECT_TRUE(blad.startsWith(QStringLiteral("Nie można wczytać modułu podpisu"))) << blad.toStdString();
        EXPECT_TRUE(blad.contains(QStringLiteral("libtaxalon_signing.so"))) << blad.toStdString();
        EXPECT_TRUE(pin.isEmpty());
    }
}
