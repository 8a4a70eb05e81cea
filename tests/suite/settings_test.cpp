/*
 * Tests the INI-backed Settings store against real files in a temporary folder. SetUp points
 * Settings at that folder and TearDown clears it. Each test writes raw bytes or values through
 * update, then checks what get returns, what save reports and what bytes land on disk. Changes
 * live in memory until save, and a fresh Settings::ini rereads what was actually written. The
 * cases cover round trips of awkward values, damaged or non-text files, Windows-style files,
 * refused names, failed saves and the strict reading of logical values.
 */
#include "suite/Settings.h"
#include "tests/support/Values.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using suite::Settings;


namespace {

// Fixture giving every test its own empty temporary folder as the store folder, so tests never see
// each other's files.
class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Without a valid temporary folder every later path would be meaningless, so the test
        // stops here.
        ASSERT_TRUE(dir.isValid());
        Settings::setFolder(dir.path());
    }
    // Clearing the folder keeps a later test from using a folder that QTemporaryDir is about to
    // delete.
    void TearDown() override { Settings::setFolder(QString()); }

    QString file(const QString& name = QStringLiteral("Ustawienia.ini")) const { return dir.filePath(name); }

    // Writes raw bytes so tests can build files the store itself would never produce; on open
    // failure the ASSERT returns only from this helper, though the failure is still recorded.
    void write(const QByteArray& bytes, const QString& name = QStringLiteral("Ustawienia.ini")) const {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray read(const QString& name = QStringLiteral("Ustawienia.ini")) const {
        QFile f(file(name));
        // A missing or unreadable file reads as empty bytes, so callers cannot tell the two apart.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

struct StoredValue {
    QString section;
    QString key;
    QString text;
};

// Values that trip a naive INI writer: separators, '=' inside a value, blanks and tabs at both
// ends, quotes, an empty text, non-ASCII letters, backslashes, text that looks like a header or
// comment, and names containing blanks.
const StoredValue kValues[] = {
    {"Drukowanie", "Margines", "10;15;10;15"},
    {"Drukowanie", "AlternatywnySterownikDrukarki", "tak"},
    {"Drukowanie", "DrukujStrony", "1-3, 5"},
    {"Drukowanie", "Rownosc", "a = b ; c=d"},
    {"Drukowanie", "Blanki", "  z blankami po obu stronach\t "},
    {"Drukowanie", "Cudzyslowy", "\"w cudzysłowie\""},
    {"Drukowanie", "JedenCudzyslow", "\""},
    {"Drukowanie", "Puste", ""},
    {"Ogolne", "Polskie", "Zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
    {"Ogolne", "Sciezka", "C:\\Dane\\Biuro\\nowy"},
    {"Ogolne", "Znaki", "[Inne] #nie komentarz ;ani to"},
    {"Ogolne", "SkalaFormularzy", "-1"},
    {"Sekcja z blankiem", "Klucz z blankiem", "wartość"},
};

TEST_F(SettingsTest, ValuesRoundTripExactly) {
    Settings s = Settings::ini("Ustawienia", false);
    for (const StoredValue& v : kValues)
        ASSERT_TRUE(s.update(v.section, v.key, v.text)) << v.key.toStdString();
    ASSERT_TRUE(s.save());
    // path() must name the file in the folder given to setFolder, with ".ini" added to the store
    // name.
    EXPECT_EQ(s.path(), file());

    const Settings back = Settings::ini("Ustawienia", false);
    for (const StoredValue& v : kValues)
        EXPECT_EQ(back.get(v.section, v.key), v.text) << v.key.toStdString();

    // The file stays a plain INI file that a person or another program can read.
    const QByteArray raw = read();
    // Margines is not the first Drukowanie key alphabetically, so this prefix holds only if keys
    // are written in the order they were added.
    EXPECT_TRUE(raw.startsWith("[Drukowanie]\nMargines=10;15;10;15\n")) << raw.constData();
    // Backslashes must reach the file as they are, not escaped.
    EXPECT_TRUE(raw.contains("Sciezka=C:\\Dane\\Biuro\\nowy\n"));
    // Non-ASCII text must be stored as UTF-8.
    EXPECT_TRUE(raw.contains("Polskie=" + QString("Zażółć").toUtf8()));
}

TEST_F(SettingsTest, UpdateReplacesAndKeepsTheOtherValues) {
    // Two sections with three keys; only one key changes, and the other two must survive the
    // rewrite.
    write("[Drukowanie]\nMargines=1;2;3;4\nDrukujWszystkie=tak\n\n[Ogolne]\nSkalaOkien=2\n");
    Settings s = Settings::ini("Ustawienia");
    ASSERT_TRUE(s.update("Drukowanie", "Margines", "10;15;10;15"));
    ASSERT_TRUE(s.save());
    const Settings back = Settings::ini("Ustawienia");
    EXPECT_EQ(back.get(u"Drukowanie", u"Margines"), "10;15;10;15");
    EXPECT_EQ(back.get(u"Drukowanie", u"DrukujWszystkie"), "tak");
    EXPECT_EQ(back.get(u"Ogolne", u"SkalaOkien"), "2");
}

TEST_F(SettingsTest, UpdateStaysInMemoryUntilSaved) {
    Settings s = Settings::ini("Ustawienia");
    s.update("Ogolne", "SkalaOkien", "2");
    ASSERT_TRUE(s.save());
    // This second update is never saved, so the file still holds "2" while the object in memory
    // reports "3".
    s.update("Ogolne", "SkalaOkien", "3");
    EXPECT_EQ(s.get(u"Ogolne", u"SkalaOkien"), "3");
    EXPECT_EQ(Settings::ini("Ustawienia").get(u"Ogolne", u"SkalaOkien"), "2");
}

TEST_F(SettingsTest, MissingStoreSectionOrKeyReadsEmpty) {
    const Settings s = Settings::ini("Ustawienia");
    // No file exists yet, so the store starts empty.
    EXPECT_TRUE(s.get(u"Drukowanie", u"Margines").isEmpty());
    write("[Ogolne]\nSkalaOkien=2\n");
    const Settings t = Settings::ini("Ustawienia");
    // A key is looked up only in its own section, so SkalaOkien under Drukowanie finds nothing.
    EXPECT_TRUE(t.get(u"Drukowanie", u"SkalaOkien").isEmpty());
    EXPECT_TRUE(t.get(u"Ogolne", u"SkalaFormularzy").isEmpty());

    // A folder that does not exist reads as an empty store rather than failing.
    Settings::setFolder(dir.filePath("brak"));
    EXPECT_TRUE(Settings::ini("Ustawienia").get(u"Ogolne", u"SkalaOkien").isEmpty());
}

TEST_F(SettingsTest, FileThatIsNoTextReadsAsEmptyStore) {
    // Valid lines followed by 1,100,000 'x' bytes with no line break.
    QByteArray huge("[Ogolne]\nSkalaOkien=2\n");
    huge.append(QByteArray(1100000, 'x'));
    const QByteArray cases[] = {
        QByteArray("[Ogolne]\nSkalaOkien=2\n\0\x01\x02\xFF", 26), // binary tail
        huge,
    };
    // In each case the whole file is rejected, so even the valid SkalaOkien line before the bad
    // bytes reads empty.
    for (const QByteArray& bytes : cases) {
        write(bytes);
        EXPECT_TRUE(Settings::ini("Ustawienia").get(u"Ogolne", u"SkalaOkien").isEmpty())
            << bytes.left(40).toHex().constData();
    }
}

// One bad line costs that line (or the keys of a bad section header), never the other keys.
TEST_F(SettingsTest, MalformedLinesAreSkipped) {
    // skalaOkien is the value expected for SkalaOkien, while SkalaFormularzy after the bad line
    // must read "120" in every case.
    struct Case {
        QByteArray bytes;
        const char* skalaOkien;
    };
    const Case cases[] = {
        {"[Ogolne]\nSkalaOkien=2\n\x01\x02\x03\x7F\x80garbage\x1B\nSkalaFormularzy=120\n", "2"},
        {"[Ogolne]\nSkalaOkien=2\nto nie jest wpis\nSkalaFormularzy=120\n", "2"},
        {"SkalaOkien=3\n[Ogolne]\nSkalaOkien=2\nSkalaFormularzy=120\n", "2"}, // a key before any section
        {"[Ogolne]\n=2\nSkalaOkien=2\nSkalaFormularzy=120\n", "2"},
        {"[]\n[Ogolne]\nSkalaOkien=2\nSkalaFormularzy=120\n", "2"},
        {"[Ogolne\nSkalaOkien=2\n[Ogolne]\nSkalaFormularzy=120\n", ""}, // keys of a bad header go with it
    };
    for (const Case& c : cases) {
        write(c.bytes);
        const Settings s = Settings::ini("Ustawienia");
        EXPECT_EQ(s.get(u"Ogolne", u"SkalaOkien"), QString::fromLatin1(c.skalaOkien)) << c.bytes.toHex().constData();
        EXPECT_EQ(s.get(u"Ogolne", u"SkalaFormularzy"), "120") << c.bytes.toHex().constData();
    }
}

TEST_F(SettingsTest, ReadsAWindowsIniFile) {
    // As a Windows program writes it: BOM-less ANSI text, CRLF, comments, blanks around '=',
    // names in another case, a repeated key.
    QFile f(dir.filePath("Rdzen/Biuro/Ustawienia/Ustawienia.ini"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("Rdzen/Biuro/Ustawienia"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("; ustawienia biura\r\n[INNE] ; sekcja\r\nUzywajZdalnegoKatalogu = tak\r\n"
            "ZdalnyKatalogDanych=C:\\Dane\\Biuro \xA3\xF3\x64\x9F\r\n" // "Łódź" in CP1250
            "# inny komentarz\r\n\r\nuzywajzdalnegokatalogu=nie\r\nCytat=\"  x  \"\r\n");
    f.close();

    // The path uses backslashes as a Windows program stores it; plikWskazany must map it to the
    // local file written above.
    const QString path = dir.path() + "\\Rdzen\\Biuro\\Ustawienia\\Ustawienia.ini";
    EXPECT_EQ(Settings::plikWskazany(path), f.fileName());
    ASSERT_TRUE(QFileInfo::exists(Settings::plikWskazany(path)));
    const Settings s = Settings::iniWskazany(path);
    // The section matches case-insensitively ("INNE" for "Inne"), the comment after the header is
    // ignored, blanks around '=' are dropped, and the later lowercase repeat of the key does not
    // override this first value.
    EXPECT_EQ(s.get(u"Inne", u"UzywajZdalnegoKatalogu"), "tak");
    EXPECT_EQ(s.get(u"Inne", u"ZdalnyKatalogDanych"), "C:\\Dane\\Biuro Łódź");
    // The surrounding quotes are removed but the blanks inside them are kept.
    EXPECT_EQ(s.get(u"Inne", u"Cytat"), "  x  ");
}

TEST_F(SettingsTest, Utf8WithByteOrderMarkIsRead) {
    // The three leading bytes are the UTF-8 byte order mark, which must not become part of the
    // first section name.
    write("\xEF\xBB\xBF[Ogolne]\nNazwa=Gęś\n");
    EXPECT_EQ(Settings::ini("Ustawienia").get(u"Ogolne", u"Nazwa"), "Gęś");
}

TEST_F(SettingsTest, AValueCannotBreakTheFileApart) {
    Settings s = Settings::ini("Ustawienia");
    // Each \r and \n becomes one blank, so no new line or section reaches the file:
    // "1\r\n[Inne]\n..." is saved as "1  [Inne] UzywajZdalnegoKatalogu=tak", and the x after the
    // NUL does not appear.
    ASSERT_TRUE(s.update("Drukowanie", "DrukujStrony", "1\r\n[Inne]\nUzywajZdalnegoKatalogu=tak\0x"));
    ASSERT_TRUE(s.save());
    const Settings back = Settings::ini("Ustawienia");
    EXPECT_TRUE(back.get(u"Inne", u"UzywajZdalnegoKatalogu").isEmpty());
    EXPECT_EQ(back.get(u"Drukowanie", u"DrukujStrony"), "1  [Inne] UzywajZdalnegoKatalogu=tak");
}

TEST_F(SettingsTest, NamesTheFileCannotHoldAreRefused) {
    struct Names {
        QString section;
        QString key;
    };
    // Empty names, blanks at either end, ']' in a section, '=' in a key, a key starting with '[',
    // ';' or '#', and line breaks each would change how the line reads back.
    const Names bad[] = {
        {"", "Klucz"},        {"Sekcja", ""},        {" Sekcja", "Klucz"},  {"Sekcja", "Klucz "},
        {"Sek]cja", "Klucz"}, {"Sekcja", "Kl=ucz"},  {"Sekcja", "[Klucz"},  {"Sekcja", ";Klucz"},
        {"Sekcja", "#Klucz"}, {"Sek\ncja", "Klucz"}, {"Sekcja", "Kl\rucz"},
    };
    Settings s = Settings::ini("Ustawienia");
    for (const Names& n : bad)
        EXPECT_FALSE(s.update(n.section, n.key, "x"))
            << n.section.toStdString() << "/" << n.key.toStdString();
    // Saving after only refused updates still succeeds; read() is empty whether the file holds
    // nothing or was never written.
    ASSERT_TRUE(s.save());
    EXPECT_TRUE(read().isEmpty());
}

TEST_F(SettingsTest, FailedSaveReturnsFalseAndLeavesTheOldFile) {
    // A folder where the file should be.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Zajete.ini"));
    Settings blocked = Settings::ini("Zajete");
    blocked.update("Ogolne", "SkalaOkien", "2");
    EXPECT_FALSE(blocked.save());
    // The failed save must not remove or replace the folder.
    EXPECT_TRUE(QFileInfo(file("Zajete.ini")).isDir());

    // The store's folder is missing.
    Settings::setFolder(dir.filePath("brak"));
    Settings nowhere = Settings::ini("Ustawienia");
    nowhere.update("Ogolne", "SkalaOkien", "2");
    EXPECT_FALSE(nowhere.save());
    // save does not create a missing store folder.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("brak")));

    // A name that is not a plain file name.
    for (const QString& name : {QString(), QString(".."), QString("../Ustawienia"), QString("a\\b")}) {
        // An empty name, parent references and backslashes give no path, and save then refuses.
        Settings odd = Settings::ini(name);
        odd.update("Ogolne", "SkalaOkien", "2");
        EXPECT_TRUE(odd.path().isEmpty());
        EXPECT_FALSE(odd.save()) << name.toStdString();
    }
}

TEST_F(SettingsTest, FailedSaveInReadOnlyFolderKeepsTheOldFile) {
    Settings::setFolder(dir.filePath("ro"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("ro"));
    const QByteArray old("[Ogolne]\nSkalaOkien=2\n");
    write(old, "ro/Ustawienia.ini");
    // The owner may list and enter the folder but not create files in it.
    QFile::setPermissions(dir.filePath("ro"), QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(dir.filePath("ro/probe"));
    // Some users, such as root, can write anyway; the probe detects that, restores write
    // permission so the temporary folder can be removed, and skips.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QFile::setPermissions(dir.filePath("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "folder permissions are not enforced for this user";
    }
    Settings s = Settings::ini("Ustawienia");
    s.update("Ogolne", "SkalaOkien", "3");
    EXPECT_FALSE(s.save());
    // Write permission is restored before the check so the folder can be cleaned up whatever the
    // outcome.
    QFile::setPermissions(dir.filePath("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The old file must be unchanged byte for byte.
    EXPECT_EQ(read("ro/Ustawienia.ini"), old);
}

TEST(SettingsLogical, OnlyExactTakIsTrue) {
    EXPECT_EQ(Settings::logical(true), "tak");
    EXPECT_EQ(Settings::logical(false), "nie");
    struct Case {
        const char16_t* text;
        bool value;
    };
    // Only the exact lowercase "tak" counts; other case, surrounding blanks, a prefix or an empty
    // text all read false.
    const Case cases[] = {{u"tak", true},   {u"Tak", false}, {u"TAK", false}, {u"tak ", false},
                          {u" tak", false}, {u"nie", false}, {u"", false},    {u"t", false}};
    for (const Case& c : cases)
        EXPECT_EQ(Settings::isTrue(c.text), c.value) << QString::fromUtf16(c.text).toStdString();
}

} // namespace
