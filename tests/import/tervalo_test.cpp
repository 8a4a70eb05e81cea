/*
 * Tests how the accounting program beside this one is found: Tervalo reads its install state,
 * program folder and version from registry keys kept as sections of a "Rejestr" settings file. Two
 * path helpers then normalise Windows folders for comparison and map them to local folders through
 * per-drive settings.
 */
#include "import/Sciezki.h"
#include "import/Tervalo.h"
#include "suite/Settings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using importowanie::Tervalo;

// The uninstall key under which the tests write DisplayName and UninstallString.
const QString kOdinstaluj =
    QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tervalo");

// A settings folder of its own with the registry substitute holding the given values.
class Rejestr : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    // Each test gets its own settings folder, reset to empty afterwards so later tests read none
    // of these values.
    void SetUp() override { suite::Settings::setFolder(dir.path()); }
    void TearDown() override { suite::Settings::setFolder(QString()); }
    // Writes one value under a section named by the full key path and saves at once, so the next
    // Tervalo call reads it.
    void wpisz(const QString& sekcja, const QString& klucz, const QString& wartosc) {
        suite::Settings s = suite::Settings::ini(QStringLiteral("Rejestr"));
        ASSERT_TRUE(s.update(sekcja, klucz, wartosc));
        ASSERT_TRUE(s.save());
    }
};

// With no settings file the three queries give false or an empty string.
TEST_F(Rejestr, NothingRecordedMeansNotInstalled) {
    EXPECT_FALSE(Tervalo::jestZainstalowana());
    EXPECT_EQ(Tervalo::katalogProgramu(), QString());
    EXPECT_EQ(Tervalo::wersja(), QString());
}

TEST_F(Rejestr, OnlyTheExactDisplayNameMeansInstalled) {
    // The name must match exactly: a different case, a trailing space or an empty value each mean
    // not installed.
    for (const auto& [nazwa, jest] : {std::pair{"Tervalo", true}, {"tervalo", false}, {"Tervalo ", false}, {"", false}}) {
        wpisz(kOdinstaluj, QStringLiteral("DisplayName"), QString::fromUtf8(nazwa));
        EXPECT_EQ(Tervalo::jestZainstalowana(), jest) << nazwa;
    }
}

// A leading quote is dropped and the value is cut after its last backslash, keeping it; with a
// switch holding a path the cut falls inside the switch, and a value with no backslash gives an
// empty folder.
TEST_F(Rejestr, ProgramFolderIsCutFromTheUninstaller) {
    const std::pair<const char*, const char*> przyklady[] = {
        {R"("C:\Programy\Biuro\uninst.exe")", R"(C:\Programy\Biuro\)"},
        {R"("D:\Apps\Acc\uninst.exe" /S)", R"(D:\Apps\Acc\)"},
        // Unquoted: the drive letter stays.
        {R"(C:\Apps\uninst.exe)", R"(C:\Apps\)"},
        {R"("C:\Apps\uninst.exe" /LOG=C:\Temp\x.log)", R"(C:\Apps\uninst.exe" /LOG=C:\Temp\)"},
        {"uninst.exe", ""},
    };
    for (const auto& [wartosc, katalog] : przyklady) {
        wpisz(kOdinstaluj, QStringLiteral("UninstallString"), QString::fromUtf8(wartosc));
        EXPECT_EQ(Tervalo::katalogProgramu(), QString::fromUtf8(katalog)) << wartosc;
    }
}

TEST_F(Rejestr, VersionComesFromTheDistributorKey) {
    wpisz(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Pronvik\\Tervalo"), QStringLiteral("Wersja"), QStringLiteral("2019.4"));
    EXPECT_EQ(Tervalo::wersja(), QStringLiteral("2019.4"));
    // The same key and value asked under a different root number give an empty string.
    EXPECT_EQ(importowanie::QUERYREGISTRY(2147483649u, QStringLiteral("SOFTWARE\\Pronvik\\Tervalo"),
                                          QStringLiteral("Wersja")),
              QString())
        << "another root is another key";
}

// Letters are lowered, forward slashes become backslashes and trailing separators are dropped, so
// two spellings of one folder compare equal; empty stays empty.
TEST(Katalogi, NormalisedForComparison) {
    const std::pair<const char*, const char*> przypadki[] = {
        {"C:/Firmy/X/", R"(c:\firmy\x)"},
        {R"(c:\firmy\x)", R"(c:\firmy\x)"},
        {R"(C:\\\Firmy\X\\)", R"(c:\\firmy\x)"},
        {"", ""},
    };
    for (const auto& [katalog, wynik] : przypadki)
        EXPECT_EQ(importowanie::ZNORMALIZOWANYKATALOG(QString::fromUtf8(katalog)), QString::fromUtf8(wynik)) << katalog;
}

// Only the drive set under Dyski is mapped, with its letter in either case; "." and ".." are
// resolved, a trailing separator is kept, and other drives and POSIX paths come back unchanged.
TEST_F(Rejestr, WindowsPathsMapToTheFolderSetForTheirDrive) {
    suite::Settings s = suite::Settings::ini(QStringLiteral("Import"));
    ASSERT_TRUE(s.update(QStringLiteral("Dyski"), QStringLiteral("D"), QStringLiteral("/srv/biuro/")));
    ASSERT_TRUE(s.save());
    const std::pair<const char*, const char*> przypadki[] = {
        {R"(d:\Dane\Firmy)", "/srv/biuro/Dane/Firmy"},
        {R"(D:\TV\)", "/srv/biuro/TV/"},
        {R"(C:\TV\)", R"(C:\TV\)"},
        {"/home/a/TV/", "/home/a/TV/"},
        {"D:", "/srv/biuro/"},
        {R"(D:\Dane\.\Firmy\..\X\)", "/srv/biuro/Dane/X/"},
        // As on Windows, ".." stops at the drive's root: never above the folder set for it.
        {R"(D:\..\..\etc\passwd)", "/srv/biuro/etc/passwd"},
        {R"(D:\Dane\..\..\..\home\)", "/srv/biuro/home/"},
        {R"(D:..)", "/srv/biuro/"},
    };
    for (const auto& [sciezka, wynik] : przypadki)
        EXPECT_EQ(importowanie::lokalnaSciezka(QString::fromUtf8(sciezka)), QString::fromUtf8(wynik)) << sciezka;
}

} // namespace
