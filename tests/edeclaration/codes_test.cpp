// Identifiers, dates and codes as the e-declarations prepare and check them, and the code
// dictionaries built from the published code lists.
#include "EDeclarationFixture.h"

#include "edeclaration/EDeklaracjaSlownik.h"

#include <QTemporaryDir>

using edeclaration::EDeklaracja;
using edeclaration::EDeklaracjaSlownik;

namespace {

// Dashes and spaces are removed but letters stay, so "PL 123 456 78 90" gives "PL1234567890";
// blank input gives an empty string.
TEST(Codes, PreparedNip) {
    const std::pair<const char*, const char*> cases[] = {
        {"123-456-78-90", "1234567890"}, {"PL 123 456 78 90", "PL1234567890"}, {"", ""}, {"   ", ""}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(EDeklaracja::PrzygotujNIP(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

TEST(Codes, FormChecksOfNumbers) {
    // A plain function pointer per case lets all static checks share one table.
    struct Case {
        bool (*check)(const QString&);
        const char* text;
        bool ok;
    };
    // NIP tolerates surrounding spaces but not dashes or letters; PESEL needs eleven digits; REGON
    // takes nine or fourteen digits but not ten; the date check refuses year 3019, other
    // separators and a one-digit month, yet passes month 13 and day 45.
    const Case cases[] = {
        {EDeklaracja::SprawdzNIP, " 1234567890 ", true},   {EDeklaracja::SprawdzNIP, "123-456-78-90", false},
        {EDeklaracja::SprawdzNIP, "123456789A", false},    {EDeklaracja::SprawdzPESEL, "80031512345", true},
        {EDeklaracja::SprawdzPESEL, "8003151234", false},  {EDeklaracja::SprawdzREGON, "123456789", true},
        {EDeklaracja::SprawdzREGON, "12345678901234", true}, {EDeklaracja::SprawdzREGON, "1234567890", false},
        {EDeklaracja::SprawdzDate, "2019-03-15", true},    {EDeklaracja::SprawdzDate, "3019-03-15", false},
        {EDeklaracja::SprawdzDate, "2019/03/15", false},   {EDeklaracja::SprawdzDate, "2019-3-15", false},
        {EDeklaracja::SprawdzDate, "2019-13-45", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.check(QString::fromLatin1(c.text)), c.ok) << c.text;
}

TEST(Codes, PreparedDates) {
    // Day-month-year with ".", "/", "-" or no separator becomes year-month-day; "1.3.2019" keeps
    // its single digits, a year alone gives "", "03-2019" gives only the year, and a year-first
    // date is turned around to "15-03-2019".
    const std::pair<const char*, const char*> cases[] = {
        {"15.03.2019", "2019-03-15"}, {"15/03/2019", "2019-03-15"}, {"15-03-2019", "2019-03-15"},
        {"15032019", "2019-03-15"},   {"1.3.2019", "2019-3-1"},     {"2019", ""},
        {"15-03-", ""},               {"03-2019", "2019"},          {"2019-03-15", "15-03-2019"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(EDeklaracja::PrzygotujDate(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

TEST(Codes, CountriesFromThePublishedList) {
    EXPECT_EQ(EDeklaracja::PrzygotujKodKraju(QStringLiteral(" polska ")), QStringLiteral("PL"));
    // An empty name gives "PL", the same code as a padded, lower-case "polska".
    EXPECT_EQ(EDeklaracja::PrzygotujKodKraju(QString()), QStringLiteral("PL"));
    EXPECT_EQ(EDeklaracja::PrzygotujKodKraju(QStringLiteral("Niemcy")), QStringLiteral("DE"));
    EXPECT_EQ(EDeklaracja::PrzygotujKodKraju(QStringLiteral("Atlantyda")), QStringLiteral("??"));
    EXPECT_EQ(EDeklaracja::ZdekodujKodKraju(QStringLiteral("??")), QStringLiteral("Nie udało się rozpoznać kraju"));
    EXPECT_EQ(EDeklaracja::ZdekodujKodKraju(QStringLiteral("XX")), QStringLiteral("Nie udało się rozpoznać kraju"));
    EXPECT_FALSE(EDeklaracja::SprawdzKodKraju(QStringLiteral("??")));
    EXPECT_TRUE(EDeklaracja::SprawdzKodKraju(QStringLiteral("XX")));
}

TEST(Codes, CountriesOnlyByTheirNameOrAUniqueCandidate) {
    const struct {
        const char* name;
        const char* code;
    } cases[] = {
        {"Gwinea", "GN"},
        {"gwinea-bissau", "GW"},
        {"Gwinea Bissau", "GW"},
        {"Papua", "PG"},                          // the words the name starts with
        {"Nowa Gwinea", "??"},                    // words inside a name pick nothing
        {"Bissau", "??"},
        {"Zjednoczone Emiraty", "AE"},
        {"Emiraty", "??"},
        {"Wyspy Dziewicze", "??"},                // both lists' islands start so
        {"Wyspy Dziewicze-USA", "VI"},
        {"Kongo Demokratyczna Republika", "CD"},  // the list's words in another order
        {"Kongo", "CG"},
        {"Holandia", "NL"},                       // the name in the entry's parentheses
        {"Niderlandy", "NL"},
        {"Irlandia Północna", "??"},
        {"Republika", "??"},                      // many entries hold the word
        {"Irlandia", "IE"},
        {"Niem", "??"},
        // Names users type, before the list is asked.
        {"USA", "US"},
        {"u.s.a.", "US"},
        {"Stany Zjednoczone", "US"},
        {"Stany Zjednoczone Ameryki", "US"},
        {"UK", "GB"},
        {"Anglia", "GB"},
        {"Wielka Brytania", "GB"},
        {"Czechy", "CZ"},
        {"RFN", "DE"},
        {"Rosja", "RU"},
        {"Korea Południowa", "KR"},
        {"korea  północna", "KP"},
        {"Korea", "??"},
    };
    // Streaming the name identifies which case failed.
    for (const auto& c : cases)
        EXPECT_EQ(EDeklaracja::PrzygotujKodKraju(QString::fromUtf8(c.name)), QString::fromLatin1(c.code)) << c.name;
}

TEST(Codes, OfficesOnlyByExactName) {
    const struct {
        const char* name;
        const char* code;
    } cases[] = {
        {"URZĄD SKARBOWY W BOLESŁAWCU", "0202"},
        {"Urząd Skarbowy w Bolesławcu", "0202"},
        {"Bolesławcu", "0202"},
        {"Urząd Skarbowy w Bolesławcu Śląskim", "0"}, // more words: no longer this office
        {"Urząd Skarbowy w Bolesław", "0"},
        {"", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EDeklaracja::PrzygotujKodUrzedu(QString::fromUtf8(c.name)), QString::fromLatin1(c.code)) << c.name;
    EXPECT_EQ(EDeklaracja::ZdekodujKodUrzedu(QStringLiteral("0202")), QStringLiteral("URZĄD SKARBOWY W BOLESŁAWCU"));
    EXPECT_EQ(EDeklaracja::ZdekodujKodUrzedu(QStringLiteral("0")),
              QStringLiteral("Nie udało się rozpoznać urzędu skarbowego"));
    EXPECT_TRUE(EDeklaracja::SprawdzKodUrzedu(QStringLiteral("0202")));
    EXPECT_FALSE(EDeklaracja::SprawdzKodUrzedu(QStringLiteral("0")));
    // oSlownikUrzedow is a static dictionary; the test expects it to hold 400 entries.
    EXPECT_EQ(EDeklaracja::oSlownikUrzedow->krotki().size(), 400u);
}

// The static dictionary pointer read after the first object is still the same after a second one
// is built, and the country dictionary exists too.
TEST(Codes, DictionariesAreCreatedOnceAndShared) {
    EDeklaracja a;
    const auto urzedy = EDeklaracja::oSlownikUrzedow;
    EDeklaracja b;
    EXPECT_EQ(EDeklaracja::oSlownikUrzedow, urzedy);
    EXPECT_TRUE(EDeklaracja::oSlownikKrajow);
}

TEST(Codes, PurposeOfFiling) {
    EXPECT_EQ(EDeklaracja::ZdekodujCelZlozenia(QStringLiteral("1")), QStringLiteral("Złożenie deklaracji"));
    EXPECT_EQ(EDeklaracja::ZdekodujCelZlozenia(QStringLiteral("2")), QStringLiteral("Korekta deklaracji"));
    EXPECT_EQ(EDeklaracja::ZdekodujCelZlozenia(QString()), QStringLiteral("Nie podano"));
    // The purpose check refuses "3" but accepts "02" despite its leading zero; an empty code
    // decodes to its own text rather than failing.
    EXPECT_FALSE(EDeklaracja::SprawdzCelZlozenia(QStringLiteral("3")));
    EXPECT_TRUE(EDeklaracja::SprawdzCelZlozenia(QStringLiteral("02")));
}

// Each call rewrites the same s.xml inside the temporary directory, which is removed with the
// fixture; QFile closes the file when f leaves scope, before the caller reads it.
struct Dictionary : ::testing::Test {
    QTemporaryDir dir;
    QString file(const QByteArray& entries) {
        const QString path = dir.filePath(QStringLiteral("s.xml"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<Slownik>" + entries + "</Slownik>");
        return path;
    }
};

TEST_F(Dictionary, SearchByWords) {
    // Key "3" appears twice, so lookups by key and saving must cope with a duplicate.
    const QString path = file("<Wartosc klucz=\"1\">Urząd Skarbowy w Kole</Wartosc>"
                              "<Wartosc klucz=\"2\">Pierwszy Urząd Skarbowy w Kielcach</Wartosc>"
                              "<Wartosc klucz=\"3\">Urząd Skarbowy Warszawa-Bemowo</Wartosc>"
                              "<Wartosc klucz=\"3\">drugi wpis</Wartosc>");
    // The second argument lists filler words and separators that are skipped when names are
    // compared word by word.
    EDeklaracjaSlownik s(path, QStringList{QStringLiteral(" w "), QStringLiteral(" we "), QStringLiteral("Urząd"),
                                           QStringLiteral("Skarbowy"), QStringLiteral("-")});
    struct Case {
        const char* search;
        const char* exact;
    };
    const Case cases[] = {
        {"urząd skarbowy w kole", "1"},
        {"Kielcach", ""},              // fewer words: a near match picks nothing
        {"Kole Wielkopolskie", ""},    // more words likewise
        {"Warszawa Bemowo", "3"},      // "-" is a filler, so the parts are words
        {"Urząd Skarbowy", ""},        // nothing but fillers
        {"Gdańsk", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s.ZnajdzKluczDokladnie(QString::fromUtf8(c.search)), QString::fromLatin1(c.exact)) << c.search;
    }
    // A duplicated key returns its first entry's original text, and the key is not trimmed, so "
    // 3" finds nothing.
    EXPECT_EQ(s.ZnajdzWartosc(QStringLiteral("3")), QStringLiteral("Urząd Skarbowy Warszawa-Bemowo"));
    EXPECT_EQ(s.ZnajdzWartosc(QStringLiteral(" 3")), QString());

    const QString copy = dir.filePath(QStringLiteral("kopia.xml"));
    // Saving keeps every entry, the duplicate included, in order; the reloaded entry's words come
    // back split and upper-cased.
    s.Zapisz(copy);
    EDeklaracjaSlownik back(copy);
    ASSERT_EQ(back.krotki().size(), 4u);
    EXPECT_EQ(back.krotki()[3].cKlucz, QStringLiteral("3"));
    EXPECT_EQ(back.krotki()[3].aWartosci, (QStringList{"DRUGI", "WPIS"}));
}

// A missing file gives an empty dictionary whose lookups return empty strings, and saving it
// writes no file at all.
TEST_F(Dictionary, MissingOrBrokenFileGivesAnEmptyDictionaryAndSavesNothing) {
    EDeklaracjaSlownik s(dir.filePath(QStringLiteral("brak.xml")));
    EXPECT_TRUE(s.krotki().empty());
    EXPECT_EQ(s.ZnajdzKluczJednoznacznie(QStringLiteral("x")), QString());
    s.Zapisz(dir.filePath(QStringLiteral("nowy.xml")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("nowy.xml"))));
}

} // namespace
