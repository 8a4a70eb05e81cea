// PESEL and NIP checks and the birth date from a PESEL: the texts alone, table-driven, and
// the form-data calls with the one message they show.
#include "editions/2018/Edition2018.h"
#include "editions/2019/Edition2019.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/sections/data/IdentifierChecks.h"
#include "suite/Dialogs.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>

using namespace sections;

namespace {

// The kinds of result a PESEL case can expect. expectedPesel turns each kind into the exact text
// problemPesel returns, so a wrong kind of fault fails as surely as a missed one.
enum class Expect { Ok, Digits, Date, NoSuchDate, Checksum };

// Ok maps to an empty string, which problemPesel returns when it finds nothing. Only the
// digit-count text comes from the edition's texts, here 2019's, to match the texts passed in the
// table's loop. The date and checksum texts come from free functions.
QString expectedPesel(Expect e) {
    switch (e) {
    case Expect::Ok: return {};
    case Expect::Digits:
        return editions::edition2019().texts.peselDigitCount;
    case Expect::Date: return komunikatPeselData();
    case Expect::NoSuchDate: return komunikatPeselNieistniejacaData();
    case Expect::Checksum: return komunikatPeselSuma();
    }
    // Reached only for a value outside the five enumerators, so that every path returns.
    return {};
}

struct PeselCase {
    const char* pesel;
    const char* birth;
    Expect expect;
};

// The month field carries the century: 80 is added for the 1800s, 20 for the 2000s, 40 for the
// 2100s and 60 for the 2200s. Month 83 in 85831512348 is March 1885. The check digit is ten minus
// the last digit of the sum weighted 1,3,7,9,1,3,7,9,1,3. For 44051401359 the sum is 101, so the
// check digit is 10 - 1 = 9. The birth date is written DDMMYYYY, and spaces around either text are
// ignored.
TEST(PeselCheck, EveryCenturyAndEveryFault) {
    const PeselCase cases[] = {
        // each century offset, with and without the matching birth date
        {"85831512348", "15031885", Expect::Ok},
        {"85031512344", "15031985", Expect::Ok},
        {"05323112340", "31122005", Expect::Ok}, // month field 32; weighted sum ends in 0
        {"01410112347", "01012101", Expect::Ok},
        {"50663012346", "30062250", Expect::Ok},
        {"44051401359", "", Expect::Ok},
        {"  44051401359 ", " 14051944 ", Expect::Ok},
        {"00222912349", "29022000", Expect::Ok}, // leap day of 2000
        // the entered date differs: a day later, another century, same two-digit year
        {"05323112340", "01012006", Expect::Date},
        {"85831512348", "15031985", Expect::Date},
        {"85031512344", "15031885", Expect::Date},
        {"01410112347", "01012001", Expect::Date},
        // a birth date that is not 8 characters is not compared, the check digit still is
        {"05323112340", "3112200", Expect::Ok},
        {"05323112341", "3112200", Expect::Checksum},
        // a changed last digit
        {"05323112341", "31122005", Expect::Checksum},
        {"85831512340", "", Expect::Checksum},
        {"50663012345", "30062250", Expect::Checksum},
        // not eleven digits
        {"0532311234", "", Expect::Digits},
        {"053231123400", "", Expect::Digits},
        {"O5323112340", "", Expect::Digits},
        {"0532311234O", "", Expect::Digits},
        {"05323 12340", "", Expect::Digits},
        // the checksum holds but the date does not exist
        {"00023100006", "31021900", Expect::NoSuchDate},
        {"01022900000", "", Expect::NoSuchDate},
        {"99130112347", "", Expect::NoSuchDate},
        // nothing entered: nothing checked, whatever the birth date
        {"", "31122005", Expect::Ok},
        {"   ", "", Expect::Ok},
    };
    // The failure message names both inputs, because a bad birth date and a bad PESEL can give the
    // same text.
    for (const PeselCase& c : cases)
        EXPECT_EQ(problemPesel(QString::fromLatin1(c.pesel), QString::fromLatin1(c.birth),
                               editions::edition2019().texts),
                  expectedPesel(c.expect))
            << c.pesel << " / " << c.birth;
}

// The codes are mapped to message texts inside the loop below. Any code other than 4 or 5 expects
// no message.
struct NipCase {
    const char* nip;
    int message; // 0 none, 4 ten digits required, 5 checksum
};

// Dashes and outer spaces are dropped before the check, but an inner space makes the number fail
// the ten-digit test. The check digit is the weighted sum of the first nine digits, taken modulo
// 11, with weights 6,5,7,2,3,4,5,6,7. For 1234563218 that sum is 118, and 118 mod 11 = 8. Empty or
// dash-only input is not checked at all.
TEST(NipCheck, DigitsDashesAndChecksum) {
    const NipCase cases[] = {
        {"1234563218", 0},
        {"123-456-32-18", 0},
        {" 123-45-63-218 ", 0},
        {"000-000-00-00", 0},
        {"", 0},
        {"---", 0},
        {"0000000001", 5},
        {"1234563217", 5},
        {"1234567890", 5}, // the first nine digits leave remainder 10: no digit matches
        {"1234567899", 5},
        {"1234567891", 5},
        {"000 000 00 00", 4},
        {"123456321", 4},
        {"12345632180", 4},
        {"PL1234563218", 4},
        {"12345632I8", 4},
    };
    for (const NipCase& c : cases) {
        const QString expected = c.message == 4 ? komunikatNip10Cyfr() : c.message == 5 ? komunikatNipSuma() : QString();
        EXPECT_EQ(problemNip(QString::fromLatin1(c.nip)), expected) << c.nip;
    }
}

// The texts split their two lines with a blank CRLF line. The two editions' digit-count texts
// differ in their first word, and the per-edition test below depends on that difference.
TEST(IdentifierMessages, ExactTexts) {
    EXPECT_EQ(komunikatNipSuma(),
              QStringLiteral("Wprowadzony numer NIP jest nieprawidłowy.\r\n\r\nNieprawidłowa suma kontrolna."));
    EXPECT_EQ(komunikatNip10Cyfr(), QStringLiteral("Wprowadzony NIP jest nieprawidłowy.\r\n\r\nWymagane 10 cyfr."));
    EXPECT_EQ(editions::edition2019().texts.peselDigitCount,
              QStringLiteral("Wprowadzony numer PESEL jest nieprawidłowy.\r\n\r\nWymagane 11 cyfr."));
    EXPECT_EQ(editions::edition2018().texts.peselDigitCount,
              QStringLiteral("Wprowadzonony numer PESEL jest nieprawidłowy.\r\n\r\nWymagane 11 cyfr."));
    EXPECT_EQ(komunikatPeselData(),
              QStringLiteral("Wprowadzony numer PESEL jest nieprawidłowy.\r\n\r\nWprowadzona data urodzenia "
                             "różni się od daty wynikającej z numeru PESEL."));
    EXPECT_EQ(komunikatPeselSuma(),
              QStringLiteral("Wprowadzony numer PESEL jest nieprawidłowy.\r\n\r\nNieprawidłowa suma kontrolna."));
}

// The conversion checks nothing. Day 52 is copied as it stands, non-digits and missing characters
// read as zero ("44" gives 00001944), and only empty input gives an empty result.
TEST(BirthDateFromPesel, CenturyFromTheMonthField) {
    const std::pair<const char*, const char*> cases[] = {
        {"85831512348", "15031885"}, {"85031512344", "15031985"}, {"05323112340", "31122005"},
        {"01410112347", "01012101"}, {"50663012346", "30062250"}, {"00815200000", "52011800"},
        {"99522800000", "28122199"}, {"99722800000", "28122299"}, {"abcdefghijk", "00001900"},
        {"44", "00001944"},          {"", ""},
    };
    for (const auto& [pesel, date] : cases)
        EXPECT_EQ(ZROBDATEZPESELU(QString::fromLatin1(pesel)), QString::fromLatin1(date)) << pesel;
}

// A record with the PESEL and NIP as sub-fields 3 and 2 of position 1 and the birth date in
// position 4, as the returns hold them.
struct RecordWithIdentifiers {
    suite::Edition edition;
    engine::FormRegistry registry;
    std::unique_ptr<engine::FormularzZestawienie> set;
    std::unique_ptr<engine::FormularzDane> fd;
    // A plain pointer into the scripted dialogs, taken before their ownership passes to the suite
    // in the constructor.
    suite::ScriptedDialogs* dialogs = nullptr;
    // The dialogs that were installed before, kept here so the destructor can put them back.
    std::unique_ptr<suite::Dialogs> previous;

    // Positions 2 and 3 are left undeclared on purpose. The tests aim checks and copies at them
    // and expect nothing to happen.
    explicit RecordWithIdentifiers(const suite::Edition& e = editions::edition2019()) : edition(e) {
        engine::registerFormTables(registry, edition);
        set = std::make_unique<engine::FormularzZestawienie>(edition, registry);
        fd = std::make_unique<engine::FormularzDane>(set.get(), 1, QStringLiteral("TEST"), std::nullopt, std::nullopt);
        fd->UstalLiczbePol(4);
        fd->DodajPole(1, 1, 1).DodajPole(1, 1, 2).DodajPole(1, 1, 3);
        fd->DodajPole(4, 1, 4);
        // The scripted dialogs record each message instead of showing it. The pointer is taken
        // before the move, because the move leaves the local unique_ptr empty.
        auto d = std::make_unique<suite::ScriptedDialogs>();
        dialogs = d.get();
        previous = suite::setDialogs(std::move(d));
    }
    ~RecordWithIdentifiers() { suite::setDialogs(std::move(previous)); }

    // Collects the recorded texts and fails the test if any of them came from a dialog other than
    // Information.
    QStringList shown() const {
        QStringList out;
        for (const auto& s : dialogs->shown) {
            EXPECT_EQ(s.kind, suite::ScriptedDialogs::Shown::Information);
            out << s.text;
        }
        return out;
    }
};

// Joins the gtest fixture with the record, so that TEST_F bodies reach fd, set and dialogs
// directly on the 2019 edition.
struct IdentifiersInRecord : ::testing::Test, RecordWithIdentifiers {};

// A NIP with a bad checksum and a birth date that differs from the PESEL's 31122005 each produce
// one message, in the order of the calls. Neither check rewrites the field it read.
TEST_F(IdentifiersInRecord, ChecksShowOneMessageAndChangeNothing) {
    fd->TSub(1, 2, QStringLiteral("123-456-78-90"));
    fd->TSub(1, 3, QStringLiteral("05323112340"));
    fd->T(4, QStringLiteral("01012006"));
    FORMULARZDANESPRAWDZNIP(*fd, 1, 2);
    FORMULARZDANESPRAWDZPESEL(*fd, 4, 1, 1, 3);
    EXPECT_EQ(shown(), QStringList({komunikatNipSuma(), komunikatPeselData()}));
    EXPECT_EQ(fd->Pole(1, 2), QStringLiteral("123-456-78-90"));
    EXPECT_EQ(fd->Pole(1, 3), QStringLiteral("05323112340"));
    EXPECT_EQ(fd->Pole(4), QStringLiteral("01012006"));

    // The records are cleared so the second half counts only its own messages. There, every valid,
    // empty or undeclared target must stay silent.
    dialogs->shown.clear();
    fd->T(4, QStringLiteral("31122005"));
    fd->TSub(1, 2, QStringLiteral("1234563218"));
    FORMULARZDANESPRAWDZNIP(*fd, 1, 2);
    FORMULARZDANESPRAWDZPESEL(*fd, 4, 1, 1, 3);
    FORMULARZDANESPRAWDZNIP(*fd, 1);   // sub-field 1 holds nothing
    FORMULARZDANESPRAWDZNIP(*fd, 3);   // position not declared
    FORMULARZDANESPRAWDZPESEL(*fd, 4, 9, 1, 1);
    EXPECT_TRUE(shown().isEmpty());
}

// The PESEL is trimmed, its date is written over the one entered, and then bad PESELs are tried.
// The conversion alone turns "abcdefghijk" into 00001900, but the copy must refuse it along with
// month 13.
TEST_F(IdentifiersInRecord, BirthDateCopiedFromPesel) {
    fd->T(4, QStringLiteral("01011980"));
    fd->TSub(1, 3, QStringLiteral(" 05323112340 "));
    PRZEPISZDATEZPESELU(*fd, 1, 3, 4);
    EXPECT_EQ(fd->Pole(4), QStringLiteral("31122005"));

    // Nothing that names no day is written over the entered date.
    for (const char* bad : {"", "abcdefghijk", "053", "99130112347"}) {
        fd->T(4, QStringLiteral("01011980"));
        fd->TSub(1, 3, QString::fromLatin1(bad));
        PRZEPISZDATEZPESELU(*fd, 1, 3, 4);
        EXPECT_EQ(fd->Pole(4), QStringLiteral("01011980")) << bad;
    }
    PRZEPISZDATEZPESELU(*fd, 1, 3, 2); // undeclared target: left alone
    EXPECT_TRUE(dialogs->shown.empty());
}

} // namespace

namespace {

// When the PESEL is empty, a selector at position 14 holding "" or "0" yields the NIP from
// position 1, and "1" or "2" yield nothing. Once a PESEL is at 13, the selector still left at "2"
// yields the PESEL. Person 3 was given nothing.
TEST_F(IdentifiersInRecord, IdentifierInUseFromPersonalData) {
    struct Case {
        const char* inUse;
        const char* expected;
    };
    // A reference, so the edits land in the set's data, which NIPLUBPESEL reads through fd.
    engine::DaneOsobowe& taxpayer = set->aDaneOsobowe[1];
    taxpayer[1] = QStringLiteral("1234563218");
    const Case cases[] = {{"", "1234563218"}, {"0", "1234563218"}, {"1", ""}, {"2", ""}};
    for (const Case& c : cases) {
        taxpayer[14] = QString::fromLatin1(c.inUse);
        EXPECT_EQ(NIPLUBPESEL(*fd, 1), QString::fromLatin1(c.expected)) << c.inUse;
    }
    taxpayer[13] = QStringLiteral("44051401359");
    EXPECT_EQ(NIPLUBPESEL(*fd, 1), QStringLiteral("44051401359"));
    set->aDaneOsobowe[2][1] = QStringLiteral("9999999999");
    set->aDaneOsobowe[2][14] = QStringLiteral("0");
    EXPECT_EQ(NIPLUBPESEL(*fd, 2), QStringLiteral("9999999999"));
    EXPECT_EQ(NIPLUBPESEL(*fd, 3), QString());
}

} // namespace

namespace {

// A PESEL born on the 15th of `month` in `year` (1900s or 2000s) with its check digit.
QString peselBorn(int year, int month) {
    // Builds year, month (plus 20 for the 2000s), day 15 and a fixed serial. For 2005 and March,
    // "0523150123" weighs to 92, so the check digit is 8 and the result is 05231501238.
    const int m = year >= 2000 ? month + 20 : month;
    QString p = QStringLiteral("%1%2").arg(year % 100, 2, 10, QChar(u'0')).arg(m, 2, 10, QChar(u'0')) +
                QStringLiteral("150123");
    static constexpr int weights[] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    int sum = 0;
    for (int i = 0; i < 10; ++i)
        sum += weights[i] * (p[i].unicode() - u'0');
    // The outer % 10 turns a sum ending in 0 into check digit 0 rather than 10.
    return p + QString::number((10 - sum % 10) % 10);
}

// The check as a form shows it: worded by the edition of the form's set.
TEST(PeselCheckInEachEdition, DigitCountWordedByTheSetsEdition) {
    struct Case {
        const suite::Edition& edition;
        const char* pesel;
        QStringList shown;
    };
    // Both texts are written out here rather than read from the edition under test, so a wording
    // taken from the wrong edition fails.
    const QString digits2018 =
        QStringLiteral("Wprowadzonony numer PESEL jest nieprawidłowy.\r\n\r\nWymagane 11 cyfr.");
    const QString digits2019 =
        QStringLiteral("Wprowadzony numer PESEL jest nieprawidłowy.\r\n\r\nWymagane 11 cyfr.");
    const Case cases[] = {
        {editions::edition2018(), "0532311234A", {digits2018}},
        {editions::edition2019(), "0532311234A", {digits2019}},
        {editions::edition2018(), "053231123", {digits2018}},
        {editions::edition2018(), "", {}},
        {editions::edition2019(), "", {}},
        {editions::edition2018(), "05323112341", {komunikatPeselSuma()}},
    };
    // A fresh record for each case, so one case's messages and edition never carry into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.edition.year << " " << c.pesel);
        RecordWithIdentifiers r(c.edition);
        r.fd->TSub(1, 3, QString::fromLatin1(c.pesel));
        FORMULARZDANESPRAWDZPESEL(*r.fd, 4, 1, 1, 3);
        EXPECT_EQ(r.shown(), c.shown);
    }
}

// For each month and edition, the 2005 date must pass. The same day and month in 1905 must then
// report a mismatch, which proves month fields 21 to 32 are read as the 2000s.
TEST(PeselCheckInEachEdition, MonthsTwentyOneToThirtyTwoAreTheTwoThousandsMonths) {
    for (const suite::Edition* e : {&editions::edition2018(), &editions::edition2019()})
        for (int month = 1; month <= 12; ++month) {
            SCOPED_TRACE(testing::Message() << e->year << " month " << month);
            RecordWithIdentifiers r(*e);
            r.fd->TSub(1, 3, peselBorn(2005, month));
            r.fd->T(4, QStringLiteral("15") + QStringLiteral("%1").arg(month, 2, 10, QChar(u'0')) +
                           QStringLiteral("2005"));
            FORMULARZDANESPRAWDZPESEL(*r.fd, 4, 1, 1, 3);
            EXPECT_TRUE(r.shown().isEmpty()) << r.fd->Pole(1, 3).toStdString();
            // The same month in the 1900s is another birth date.
            r.fd->T(4, QStringLiteral("15") + QStringLiteral("%1").arg(month, 2, 10, QChar(u'0')) +
                           QStringLiteral("1905"));
            FORMULARZDANESPRAWDZPESEL(*r.fd, 4, 1, 1, 3);
            EXPECT_EQ(r.shown(), QStringList{komunikatPeselData()});
        }
}

} // namespace
