// The PIT/D computation: the three deduction blocks split between the kinds of return and the
// spouses' columns, the savings cap, the identification exchange, and the share each main
// return is handed.
#include "returns/pitd/PitDCompute.h"
#include "tests/returns/pitd/PitDFixture.h"
#include "forms/sections/data/IdentifierChecks.h"
#include "tests/support/MainReturnTests.h"

#include <gtest/gtest.h>

namespace {

using namespace pitdtest;
using testsupport::Entry;
using testsupport::Expect;
using testsupport::type;

// Compares displayed text, so the two-decimal format is checked too, unlike W, which compares
// amounts.
void expectTexts(const FormularzDane& fd, std::initializer_list<Expect> expected) {
    for (const Expect& e : expected)
        EXPECT_EQ(fd.Pole(e.position), QString::fromUtf8(e.text)) << "position " << e.position;
}

// In ODLICZENIAPITD the arguments after the set are the person, the block (0 for 10 to 16, 1 for
// 18 to 26, 2 for 27 to 35) and the side, where 2 reads the PIT-28 side.
TEST(PitDCompute, AloneOnPit37TheWholeInterestGoesToIt) {
    Env env;
    auto z = env.open(1, {.t37 = true});
    FormularzDane& fd = pitD(*z);
    type(fd, 10, "1000.00");
    // Alone there are no spouse columns, so 13 to 16 stay zero and 12 takes the whole 1000.
    expectTexts(fd, {{11, "0.00"}, {12, "1000.00"}, {13, "0.00"}, {14, "0.00"}, {15, "0.00"}, {16, "0.00"}});
    EXPECT_EQ(pitd::ODLICZENIAPITD(*z, 1, 0, 1), D("1000"));
    EXPECT_EQ(pitd::ODLICZENIAPITD(*z, 1, 0, 2), D("0")) << "no PIT-28 side";
}

// PIT-28 and PIT-36 of one taxpayer: the user types either part, the other takes the rest.
TEST(PitDCompute, BothKindsTheTypedPartIsCappedByTheTotal) {
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        const char *w21, *w22;
    };
    // In the second case 22 is typed at 1500, so 21 takes 5000 − 1500 = 3500; in the fourth, 22 at
    // 1000 is kept and 21 becomes 8000 − 1000 = 7000 once 18 grows.
    const Case cases[] = {
        {"part for PIT-28 above the total", {{18, "5000.00"}, {21, "6000.00"}}, "5000", "0"},
        {"part for PIT-36 typed", {{18, "5000.00"}, {22, "1500.00"}}, "3500", "1500"},
        // The cap the first split left must not cut the part once the total grows.
        {"the total grows after a capped part", {{18, "5000.00"}, {21, "6000.00"}, {18, "8000.00"}}, "8000", "0"},
        {"a part typed for PIT-28, then the total grows",
         {{18, "5000.00"}, {21, "2000.00"}, {22, "1000.00"}, {18, "8000.00"}}, "7000", "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        auto z = env.open(1, {.t28 = true, .t36 = true}, 1, 1);
        FormularzDane& fd = pitD(*z);
        for (const Entry& e : c.entries)
            type(fd, e.position, e.value, e.sub);
        // 20 follows 18 in every case.
        EXPECT_EQ(fd.W(20), fd.W(18));
        EXPECT_EQ(fd.W(21), D(c.w21));
        EXPECT_EQ(fd.W(22), D(c.w22));
        // For this block, side 2 reads 21 and side 0 reads 22.
        EXPECT_EQ(pitd::ODLICZENIAPITD(*z, 1, 1, 2), D(c.w21));
        EXPECT_EQ(pitd::ODLICZENIAPITD(*z, 1, 1, 0), D(c.w22));
    }
}

// Separately, both on PIT-37: the typed first column leaves the rest to the second; the
// columns belong to the PIT/D's person first.
TEST(PitDCompute, SeparateSpousesEachReturnTakesItsColumn) {
    struct Case {
        int kogo;
        const char *podatnik, *malzonek; // what each person's PIT-37 receives from C
    };
    // The first column of the PIT-37 block (34) holds 800 and its second takes 2000 − 800 = 1200;
    // with kogo 2 the same columns go to the swapped persons.
    for (const Case& c : {Case{1, "800", "1200"}, Case{2, "1200", "800"}}) {
        SCOPED_TRACE(c.kogo);
        Env env;
        auto z = env.open(3, {.t37 = true, .s37 = true}, c.kogo);
        FormularzDane& fd = pitD(*z);
        type(fd, 27, "2000.00");
        type(fd, 34, "800.00");
        expectTexts(fd, {{29, "2000.00"}, {30, "0.00"}, {31, "2000.00"}, {32, "0.00"}, {33, "0.00"}, {35, "1200.00"}});
        EXPECT_EQ(pitd::ODLICZENIAPITD(*z, 1, 2, 1), D(c.podatnik));
        EXPECT_EQ(pitd::ODLICZENIAPITD(*z, 2, 2, 1), D(c.malzonek));
    }
}

// Taxpayer on PIT-28, spouse on PIT-37: each side goes whole to its person's column.
TEST(PitDCompute, SeparateOnDifferentKindsEachSideInItsPersonsColumn) {
    Env env;
    auto z = env.open(3, {.t28 = true, .s37 = true}, 1, 1);
    FormularzDane& fd = pitD(*z);
    type(fd, 10, "900.00");
    type(fd, 11, "300.00");
    // 12 = 900 − 300; 13 holds the taxpayer's PIT-28 column and 16 the spouse's PIT-37 column, so
    // 14 and 15 stay zero.
    expectTexts(fd, {{11, "300.00"}, {12, "600.00"}, {13, "300.00"}, {14, "0.00"}, {15, "0.00"}, {16, "600.00"}});
    EXPECT_EQ(pitd::ODLICZENIAPITD(*z, 1, 0, 2), D("300"));
    EXPECT_EQ(pitd::ODLICZENIAPITD(*z, 2, 0, 1), D("600"));
    EXPECT_EQ(pitd::ODLICZENIAPITD(*z, 1, 0, 1), D("0")) << "the taxpayer's column of the PIT-37 side is empty";
}

TEST(PitDCompute, SavingsDeductionIsCappedByTheYearsLimit) {
    Env env;
    // Set so the limit note is shown as a dialog that the test can count.
    engine::session().POKAZUJ_INFORMACJE = true;
    auto z = env.open(1, {.t37 = true});
    FormularzDane& fd = pitD(*z);
    type(fd, 27, "12000.00");
    type(fd, 28, "500.00");
    // 12000 is read down to the limit of 11340, and 29 adds 28 to it: 11340 + 500 = 11840.
    EXPECT_EQ(fd.W(27), D("11340"));
    EXPECT_EQ(fd.W(29), D("11840"));
    EXPECT_EQ(pitd::ODLICZENIAPITD(*z, 1, 2, 1), D("11840"));
    ASSERT_EQ(env.dialogs->shown.size(), 1u);
    EXPECT_TRUE(env.dialogs->shown[0].text.contains(QStringLiteral("nie więcej niż 11 340 zł w ramach")));
    fd.Oblicz();
    // A second run shows nothing more, because the stored amount now equals the limit.
    EXPECT_EQ(env.dialogs->shown.size(), 1u) << "read through its cap, the amount is no longer above it";
}

TEST(PitDCompute, JointAfterSeparateClearsTheApplications) {
    Env env;
    auto z = env.open(3, {.t37 = true, .s37 = true});
    FormularzDane& fd = pitD(*z);
    for (const Entry& e : {Entry{10, "1000.00"}, Entry{15, "400.00"}, Entry{18, "2000.00"}, Entry{25, "500.00"},
                           Entry{27, "3000.00"}, Entry{34, "800.00"}})
        type(fd, e.position, e.value);
    // 16 = 1000 − 400, showing the separate split was in place before the switch.
    ASSERT_EQ(fd.Pole(16), QStringLiteral("600.00"));
    // Mode 2 is joint; the next run zeroes each spouse column of all three blocks, and block 0
    // then hands the whole 1000 to the taxpayer.
    z->nSklada = 2;
    fd.Oblicz();
    for (int n : {13, 14, 15, 16, 23, 24, 25, 26, 32, 33, 34, 35})
        EXPECT_EQ(fd.Pole(n), QStringLiteral("0.00")) << n;
    EXPECT_EQ(pitd::ODLICZENIAPITD(*z, 1, 0, 1), D("1000"));
}

TEST(PitDCompute, ExpertModeKeepsTheDerivedPositions) {
    Env env;
    auto z = env.open(1, {.t37 = true});
    FormularzDane& fd = pitD(*z);
    type(fd, 10, "1000.00");
    // In expert mode typing no longer recomputes derived positions, so 12 keeps the 1000 from the
    // first run.
    z->lTrybEksperta = true;
    type(fd, 10, "3000.00");
    EXPECT_EQ(fd.Pole(12), QStringLiteral("1000.00"));
    z->cRok = QStringLiteral("2019");
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(3), QStringLiteral("2019")) << "the identification still follows the set";
}

// A.1 is the PIT/D's person and A.2 the other one; a typed identification goes to the set,
// every other run brings the set's back.
TEST(PitDCompute, IdentificationIsExchangedWithThePersonsOfTheColumns) {
    Env env;
    // With kogo 2, column A.1 (4, 5, 6) is the spouse's and A.2 (7) the taxpayer's.
    auto z = env.open(3, {.t37 = true, .s37 = true}, 2);
    z->aDaneOsobowe[1][3] = QStringLiteral("Kowalski");
    z->aDaneOsobowe[2][3] = QStringLiteral("Kowalska");
    z->aDaneOsobowe[2][14] = QStringLiteral("1");
    FormularzDane& fd = pitD(*z);
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(4), QStringLiteral("Kowalska"));
    EXPECT_EQ(fd.Pole(7), QStringLiteral("Kowalski"));
    // Sub-field 1 of position 1 mirrors the person's entry 14.
    EXPECT_EQ(fd.Pole(1, 1), QStringLiteral("1"));
    type(fd, 5, "Anna");
    EXPECT_EQ(z->aDaneOsobowe[2][4], QStringLiteral("Anna"));
    // A PESEL starting 850101 gives the birth date 01011985 in position 6 and in the set's entry
    // 8.
    type(fd, 1, "85010112345", 3);
    EXPECT_EQ(fd.Pole(6), QStringLiteral("01011985")) << "the birth date of the PESEL";
    EXPECT_EQ(z->aDaneOsobowe[2][8], QStringLiteral("01011985"));
    z->aDaneOsobowe[2][3] = QStringLiteral("Nowak");
    // Typing outside the identification makes the set the source, so the new surname comes back
    // into 4.
    type(fd, 30, "0.00"); // outside the identification the set is the source
    EXPECT_EQ(fd.Pole(4), QStringLiteral("Nowak"));

    auto sam = env.open(1, {.t37 = true});
    FormularzDane& jeden = pitD(*sam);
    jeden.T(7, QStringLiteral("zostaje"));
    sam->aDaneOsobowe[2][3] = QStringLiteral("Kowalska");
    jeden.Oblicz();
    // Alone, position 7 is neither filled nor cleared by a run.
    EXPECT_EQ(jeden.Pole(7), QStringLiteral("zostaje")) << "alone there is no spouse column";
}

// A typed identifier is checked in its own column; the spouse's only where there is one.
TEST(PitDCompute, IdentifierChecksPerColumn) {
    struct Case {
        const char* name;
        int mode;
        int pozycja, sub;
        const char *rodzaj, *tekst;
        bool komunikat;
    };
    // Sub-field 1 of the identifier position holds its kind: "0" goes with a NIP in sub-field 2,
    // "1" with a PESEL in sub-field 3.
    const Case cases[] = {
        {"the taxpayer's NIP, too short", 1, 1, 2, "0", "123", true},
        {"the taxpayer's valid NIP", 1, 1, 2, "0", "1234563218", false},
        {"the spouse's NIP, too short", 3, 2, 2, "0", "123", true},
        {"a spouse's NIP with no spouse", 1, 2, 2, "0", "123", false},
        {"the taxpayer's PESEL, bad checksum", 1, 1, 3, "1", "85010112346", true},
        {"the spouse's valid PESEL", 3, 2, 3, "1", "85010112345", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        auto z = env.open(c.mode, {.t37 = true, .s37 = c.mode == 3});
        FormularzDane& fd = pitD(*z);
        fd.TSub(c.pozycja, 1, QString::fromLatin1(c.rodzaj));
        type(fd, c.pozycja, c.tekst, c.sub);
        const QString tekst = QString::fromLatin1(c.tekst);
        // The expected message is computed by the same checks; the PESEL check also reads the
        // birth date of its column, 6 for the first and 9 for the second.
        const QString problem = c.sub == 2 ? sections::problemNip(tekst)
                                           : sections::problemPesel(tekst, fd.Pole(c.pozycja == 1 ? 6 : 9), z->edition().texts);
        if (c.komunikat) {
            ASSERT_EQ(env.dialogs->shown.size(), 1u);
            EXPECT_FALSE(problem.isEmpty());
            EXPECT_EQ(env.dialogs->shown[0].text, problem);
        } else {
            EXPECT_TRUE(env.dialogs->shown.empty());
        }
        EXPECT_EQ(fd.Pole(c.pozycja, c.sub), tekst) << "the typed identifier stays";
    }
}

TEST(PitDCompute, WithoutThePitDNoReturnGetsADeduction) {
    Env env;
    auto z = env.open(1, {.t37 = true});
    type(pitD(*z), 10, "1000.00");
    // The record still holds 1000, yet clearing the flag alone brings the deduction to zero.
    z->lPitD = false;
    EXPECT_EQ(pitd::ODLICZENIAPITD(*z, 1, 0, 1), D("0"));
    // StworzFormularze is never called, so this set has no PIT/D record despite its flag.
    auto bez = env.set();
    bez->lPit37[1] = true;
    bez->lPitD = true; // flagged, but holding no record
    EXPECT_EQ(pitd::ODLICZENIAPITD(*bez, 1, 0, 1), D("0"));
}

} // namespace
