// The PIT-28 computation: revenue by rate, shares, deductions shared out over the columns, the
// lump sum, its deductions, the result, part L and the 1%; the annex counts, the PIT-28/B
// transfer, and the identification of the filing person kept in step with the set.
#include "Pit28Fixture.h"

#include "returns/pit28/2019/Pit28Rok.h"
#include "returns/pit28/Pit28Compute.h"
#include "returns/pit28/Pit28Rates.h"
#include "returns/pito/PitOFigures.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using engine::FormularzZestawienie;
using pit28test::Env;
using pit28test::pit28Of;
using pit28test::type;
using suite::D;
using suite::Decimal;

namespace pit28_compute_test {

using testsupport::Entry;
using testsupport::Expect;
using testsupport::check;
using testsupport::enter;

struct Figures {
    const char* name;
    std::vector<Entry> entries;
    std::vector<Expect> expected;
    Decimal pitoFromRevenue, pitoFromLumpSum;
};

// Second case traced: 19 and 23 give 40000 in 25, so the shares are 25% and 75%. The 4000 of 73
// splits 1000 and 3000 across the columns, which leaves bases of 9000 and 27000. Those bases give
// lump sums of 270 and 4590, and 109 holds their total of 4860.
TEST(Pit28Compute, WorkedFigures) {
    const Figures cases[] = {
        {"rental at 8.5% only",
         {{33, "100000.00"}},
         {{35, "100000.00"}, {41, "100000.00"}, {46, "100000.00"}, {55, "0.00"},   {56, "0.00%"},
          {57, "0.00%"},     {58, "0.00%"},     {59, "100.00%"},   {60, "0.00%"},  {63, "0.00%"},
          {64, "0.00%"},     {71, "0.00%"},     {80, "0.00"},      {93, "100000.00"}, {99, "100000.00"},
          {103, "8500.00"},  {109, "8500.00"},  {112, "8500.00"},  {118, "8500.00"}, {123, "8500.00"}},
         0,
         0},
        {"two columns of own business with social contributions",
         {{19, "10000.00"}, {23, "30000.00"}, {73, "4000.00"}},
         {{25, "40000.00"}, {39, "10000.00"}, {44, "30000.00"}, {57, "25.00%"}, {62, "75.00%"},
          {76, "36000.00"}, {80, "4000.00"},  {82, "1000.00"},  {87, "3000.00"}, {91, "9000.00"},
          {96, "27000.00"}, {99, "36000.00"}, {101, "270.00"},  {106, "4590.00"}, {109, "4860.00"}},
         0,
         0},
        {"revenue at the office's rate shares the deductions",
         {{19, "10000.00"}, {53, "10000.00"}, {73, "2000.00"}},
         {{55, "10000.00"}, {57, "50.00%"}, {70, "50.00%"}, {82, "1000.00"}, {87, "0.00"}, {89, "1000.00"},
          {91, "9000.00"},  {98, "9000.00"}, {99, "18000.00"}, {101, "270.00"}, {108, "1530.00"},
          {109, "1800.00"}},
         0,
         0},
        {"each column's base in whole złoty, the lump sum in grosze",
         {{20, "1000.49"}, {22, "999.50"}, {26, "0.01"}, {36, "10.00"}, {34, "20.00"}},
         {{32, "0.01"}, {37, "10.00"}, {38, "10.00"}, {39, "0.01"}, {43, "20.00"}, {90, "10.00"}, {91, "0.00"},
          {92, "1000.00"}, {94, "1000.00"}, {95, "20.00"}, {100, "0.20"}, {102, "55.00"}, {104, "100.00"},
          {105, "2.50"}, {109, "157.70"}, {118, "158.00"}},
         0,
         0},
        {"deductions from the annexes",
         {{21, "50000.00"}, {110, "100.00"}},
         {{75, "1000.00"}, {76, "49000.00"}, {84, "1000.00"}, {93, "49000.00"}, {103, "4165.00"},
          {112, "4265.00"}, {115, "265.00"}, {116, "4000.00"}, {118, "4000.00"}},
         D("1000"),
         D("265")},
    };
    for (const Figures& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        // Last case traced: 1000 from revenue takes 50000 down to 49000 in 76 and 93, which gives
        // 4165 at 8.5%. Adding the 100 of 110 makes 4265 in 112, and the 265 from the lump sum
        // leaves 4000 in 116 and 118.
        env.pito->odliczenia[{1, 0}] = c.pitoFromRevenue;
        env.pito->odliczenia[{1, 1}] = c.pitoFromLumpSum;
        auto z = env.set(1);
        FormularzDane& fd = pit28Of(*z);
        // The entries go in first, and only then is every expected position compared as text.
        enter(fd, c.entries);
        check(fd, c.expected);
    }
}

// Every deduction counts only up to what is left, so nothing after it goes below zero. The
// figures are the values that count (capped), not the texts typed; PIT/D gives 100 of each
// kind.
TEST(Pit28Compute, CapsKeepTheResultsFromGoingNegative) {
    // First case traced: of the 10000 revenue, 72 takes 4000, so 73 counts 6000 and not the 8000
    // typed. PIT/O's 500 from revenue then finds nothing left, and 75 through 79 and 91 end at 0.
    const Figures cases[] = {
        {"deductions above the revenue",
         {{19, "10000.00"}, {72, "4000.00"}, {73, "8000.00"}, {74, "9000.00"}},
         {{72, "4000"}, {73, "6000"}, {74, "6000"}, {75, "0"}, {76, "0"}, {77, "0"}, {78, "0"}, {79, "0"},
          {80, "10000"}, {82, "10000"}, {91, "0"}, {109, "0"}},
         D("500"),
         0},
        {"health contribution above the lump sum",
         {{24, "10000.00"}, {113, "3000.00"}, {114, "2500.00"}},
         {{107, "1960"}, {112, "1960"}, {113, "1960"}, {114, "1960"}, {115, "0"}, {116, "0"}, {117, "0"},
          {118, "0"}, {123, "0"}},
         0,
         D("300")},
        {"tax paid abroad above the lump sum",
         {{24, "10000.00"}, {110, "100.00"}, {111, "5000.00"}},
         {{109, "1960"}, {112, "0"}, {116, "0"}, {118, "0"}},
         0,
         0},
    };
    for (const Figures& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        env.pito->odliczenia[{1, 0}] = c.pitoFromRevenue;
        env.pito->odliczenia[{1, 1}] = c.pitoFromLumpSum;
        // The caps apply to PIT/D's amounts too, so each kind is set to 100 here, above what the
        // first case leaves after its own deductions.
        env.pitd->odliczenia = {{0, D("100")}, {1, D("100")}, {2, D("100")}};
        auto z = env.set(1);
        FormularzDane& fd = pit28Of(*z);
        enter(fd, c.entries);
        // W compares decimals, so an expected "4000" matches a stored "4000.00".
        for (const Expect& e : c.expected)
            EXPECT_EQ(fd.W(e.position), D(e.text)) << "position " << e.position;
    }
}

// Shares of a return whose revenue is gone are 0, not the percentages of an earlier run.
TEST(Pit28Compute, WithoutRevenueEveryShareIsZero) {
    // Single-person set (mode 1), taxpayer's return only.
    Env env;
    auto z = env.set(1);
    FormularzDane& fd = pit28Of(*z);
    // Two equal revenues put 50.00% into 57 first. This proves the shares were computed before
    // they are cleared.
    type(fd, 19, "10000.00");
    type(fd, 53, "10000.00");
    ASSERT_EQ(fd.Pole(57), QStringLiteral("50.00%"));
    type(fd, 19, "");
    type(fd, 53, "");
    // All of 56 to 71 must drop to 0.00%, with no share left over from the earlier run.
    for (int n = 56; n <= 71; ++n)
        EXPECT_EQ(fd.Pole(n), QStringLiteral("0.00%")) << n;
    EXPECT_EQ(fd.Pole(80), QStringLiteral("0.00"));
    EXPECT_EQ(fd.Pole(109), QStringLiteral("0.00"));
}

// 1% of 118 (1,235 from 6,175.00 at 20%), rounded down to tens of grosze; a typed amount
// counts up to that.
TEST(Pit28Compute, OnePercentCappedAndRoundedDown) {
    // Cases traced: 1% of 1235 is 12.35, which rounds down to 12.30. A typed 50.00 is capped at
    // 12.30, and a typed 5.55 rounds down to 5.50. An empty KRS, or one of only spaces, gives 0.00
    // even when an amount is typed.
    struct Case {
        const char* krs;
        const char* typed;
        const char* amount;
    };
    const Case cases[] = {{"0000012345", "", "12.30"},
                          {"0000012345", "50.00", "12.30"},
                          {"0000012345", "5.55", "5.50"},
                          {"", "", "0.00"},
                          {"  ", "5.00", "0.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.krs) + " / " + c.typed);
        Env env;
        auto z = env.set(1);
        FormularzDane& fd = pit28Of(*z);
        // The typed 1% goes into sub-field 2 of 139, and position 139 itself shows the amount that
        // counts.
        enter(fd, {{24, "6175.00"}, {138, c.krs}, {139, c.typed, 2}});
        ASSERT_EQ(fd.Pole(118), QStringLiteral("1235.00"));
        EXPECT_EQ(fd.Pole(139), QString::fromLatin1(c.amount));
    }
}

// To pay or overpaid, and part L by the exemption in 121.
TEST(Pit28Compute, ResultAndMonthlyLumpSums) {
    // locked: whether part L is expected to be closed once the entries are in.
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        std::vector<Expect> expected;
        bool locked;
    };
    // Traced: 10000 at 20% is 2000. To pay is 2000 + 150 − 1000 = 1150 in 123. Paying 2500 instead
    // leaves 500 overpaid in 124. Months round to whole złoty (100.40→100, 100.50→101, 99.49→99),
    // and 136 sums them to 300. An empty or unknown 121 becomes 3.
    const Case cases[] = {
        {"to pay",
         {{24, "10000.00"}, {120, "150.00"}, {122, "1000.00"}},
         {{121, "3"}, {123, "1150.00"}, {124, "0.00"}},
         false},
        {"overpaid",
         {{24, "10000.00"}, {122, "2500.00"}},
         {{123, "0.00"}, {124, "500.00"}},
         false},
        {"months in whole złoty and their sum",
         {{24, "10000.00"}, {121, "2"}, {125, "100.40"}, {126, "100.50"}, {135, "99.49"}, {137, "10.50"}},
         {{121, "2"}, {125, "100.00"}, {126, "101.00"}, {127, "0.00"}, {135, "99.00"}, {136, "300.00"},
          {137, "11.00"}},
         false},
        {"exempt from all revenue",
         {{24, "10000.00"}, {121, "1"}, {122, "2500.00"}, {125, "100.00"}, {136, "100.00"}, {137, "5.00"}},
         {{121, "1"}, {118, "2000.00"}, {123, "0.00"}, {124, "0.00"}, {125, ""}, {130, ""}, {136, ""}, {137, ""}},
         true},
        {"an unknown exemption choice",
         {{24, "10000.00"}, {121, "7"}},
         {{121, "3"}, {123, "2000.00"}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        auto z = env.set(1);
        FormularzDane& fd = pit28Of(*z);
        enter(fd, c.entries);
        check(fd, c.expected);
        // Of these cases, only exemption choice 1 locks part L. The same case also clears 125,
        // 130, 136 and 137 and zeroes both results.
        EXPECT_EQ(pit28::czescLZablokowana(fd), c.locked);
    }
}

// 143 counts the PIT/O copies (both persons' in a joint set, where one annex serves both);
// 146 the filing person's own PIT-28/B copies; 144 and 145 only when PIT/D goes with this
// PIT-28 (nPitDGdzie 1, nPitDKogo the filing person).
TEST(Pit28Compute, AnnexCounts) {
    // Cases traced: in mode 2, person 1's 143 is 1+1 = 2, while in mode 3 person 2 counts only
    // their own 1. With nPitDKogo 2, only person 2's return shows 144 and 145. With nPitDGdzie 3,
    // neither shows.
    struct Case {
        int mode, person;
        int pitO1, pitO2, b1, b2;
        int gdzie, kogo;
        const char *pitO, *pitD, *pit2K, *pit28B;
    };
    const Case cases[] = {
        {1, 1, 2, 0, 3, 0, 1, 1, "2", "1", "1", "3"},
        {1, 1, 0, 0, 0, 0, 3, 1, "0", "0", "0", "0"},
        {2, 1, 1, 1, 2, 1, 1, 2, "2", "0", "0", "2"},
        {2, 2, 1, 1, 2, 1, 1, 2, "2", "1", "1", "1"},
        {3, 2, 1, 1, 2, 1, 1, 1, "1", "0", "0", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " person " << c.person << " gdzie " << c.gdzie
                                        << " kogo " << c.kogo);
        Env env;
        auto z = env.set(c.mode, [&](FormularzZestawienie& s) {
            // The counts are set inside the callback, so they are in place before StworzFormularze
            // makes the forms.
            s.nPit28PitO = {c.pitO1, c.pitO2};
            s.nPit28Pit28B = {c.b1, c.b2};
            s.lPitD = s.lPit2K = true;
            s.nPitDGdzie = c.gdzie;
            s.nPitDKogo = c.kogo;
        });
        FormularzDane& fd = pit28Of(*z, c.person);
        fd.Oblicz();
        EXPECT_EQ(fd.Pole(143), QString::fromLatin1(c.pitO));
        EXPECT_EQ(fd.Pole(144), QString::fromLatin1(c.pitD));
        EXPECT_EQ(fd.Pole(145), QString::fromLatin1(c.pit2K));
        EXPECT_EQ(fd.Pole(146), QString::fromLatin1(c.pit28B));
        EXPECT_EQ(env.pitd->dolaczenia, 1);
    }
}

// The PIT-28/B totals replace rows 2 and 6 on a full recompute; a typed edit leaves them.
TEST(Pit28Compute, Pit28BTotalsOnAFullRecompute) {
    struct Copy {
        std::vector<Entry> entries;
    };
    // expert: set-wide expert mode, which must leave the typed rows untouched on the recompute.
    struct Case {
        const char* name;
        std::vector<Copy> copies;
        bool expert;
        std::vector<Expect> expected;
    };
    // Typed values in rows 2 and 6 that a full recompute either replaces or keeps.
    const std::vector<Entry> typed = {{26, "5.00"}, {27, "6.00"}, {47, "7.00"}, {52, "8.00"}, {53, "9.00"}};
    const Case cases[] = {
        {"one copy",
         {{{{36, "1000.00"}, {46, "250.50"}}}},
         false,
         {{26, "1000.00"}, {27, "0.00"}, {31, "0.00"}, {47, "0.00"}, {48, "0.00"}, {52, "0.00"}, {53, "250.50"},
          {54, "0.00"}, {32, "1000.00"}, {55, "250.50"}}},
        {"two copies add up",
         {{{{36, "1000.00"}, {41, "1.00"}, {42, "2.00"}, {45, "3.00"}}},
          {{{36, "500.00"}, {41, "10.00"}, {43, "20.00"}, {47, "30.00"}}}},
         false,
         {{26, "1500.00"}, {31, "11.00"}, {48, "2.00"}, {49, "20.00"}, {51, "3.00"}, {54, "30.00"}, {47, "0.00"},
          {52, "0.00"}}},
        {"no copy keeps what was typed", {}, false, {{26, "5.00"}, {27, "6.00"}, {47, "7.00"}, {52, "8.00"}, {53, "9.00"}}},
        {"expert mode keeps what was typed",
         {{{{36, "1000.00"}}}},
         true,
         {{26, "5.00"}, {27, "6.00"}, {47, "7.00"}, {52, "8.00"}, {53, "9.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        // The copy count must be set before the forms are made; otherwise ZnajdzFormularz finds no
        // PIT28B copy to fill.
        auto z = env.set(1, [&](FormularzZestawienie& s) { s.nPit28Pit28B[1] = int(c.copies.size()); });
        z->lTrybEksperta = c.expert;
        for (std::size_t j = 0; j < c.copies.size(); ++j) {
            FormularzDane* b = z->ZnajdzFormularz(1, QStringLiteral("PIT28B"), int(j) + 1);
            ASSERT_NE(b, nullptr);
            for (const Entry& e : c.copies[j].entries)
                b->T(e.position, QString::fromLatin1(e.value));
        }
        FormularzDane& fd = pit28Of(*z);
        for (const Entry& e : typed)
            type(fd, e.position, e.value);
        EXPECT_EQ(fd.Pole(26), QStringLiteral("5.00")) << "a typed edit pulls no totals";
        // Only Oblicz asks the PIT-28/B service. With no copies the service returns nullopt, and
        // the typed rows stay.
        fd.Oblicz();
        check(fd, c.expected);
    }
}

// PIT/O and PIT/D run the transfer through the registry before they recompute the PIT-28;
// each person's copies go into that person's own PIT-28.
TEST(Pit28Compute, TheAnnexesRunTheTransferForTheSetAndPersonTheyName) {
    // Mode 3 with one copy per person. The transfer named for person 2 fills only person 2's 26
    // with 200.00, and the taxpayer's 26 stays empty.
    Env env;
    auto z = env.set(3, [](FormularzZestawienie& s) { s.nPit28Pit28B = {1, 1}; });
    z->ZnajdzFormularz(1, QStringLiteral("PIT28B"), 1)->T(36, QStringLiteral("100.00"));
    z->ZnajdzFormularz(2, QStringLiteral("PIT28B"), 1)->T(36, QStringLiteral("200.00"));
    auto* uslugi = env.registry.service<pito::UslugiPit28DlaPitO>();
    ASSERT_NE(uslugi, nullptr);
    uslugi->UZUPELNIJPIT28ZZALACZNIKOW(*z, 2);
    EXPECT_EQ(pit28Of(*z, 2).Pole(26), QStringLiteral("200.00"));
    EXPECT_EQ(pit28Of(*z, 1).Pole(26), QString());
}

// Eight rate labels in column order. The list comes back by value, so editing the returned copy
// leaves the next call's list unchanged.
TEST(Pit28Compute, RateColumns) {
    const QStringList stawki = {"2,0%", "3,0%", "5,5%", "8,5%", "10%", "12,5%", "17%", "20%"};
    QStringList pierwsze = pit28::RYCZALTSTAWKI();
    EXPECT_EQ(pierwsze, stawki);
    pierwsze[0] = QStringLiteral("x");
    EXPECT_EQ(pit28::RYCZALTSTAWKI(), stawki);
}

// The filing person's identification: the spouse's PIT-28 in a joint set shows and writes
// back the taxpayer's tax office and the spouse's own data.
TEST(Pit28Compute, IdentificationOfTheFilingPerson) {
    // Joint set (mode 2), and the spouse's return is checked.
    Env env;
    auto z = env.set(2);
    z->cRok = QStringLiteral("2019");
    // Row 1 is the taxpayer and row 2 the spouse. The spouse's form must show row 1's tax office
    // (0271), not the 9999 held in its own row.
    z->aDaneOsobowe[1][2] = QStringLiteral("0271");
    z->aDaneOsobowe[2][2] = QStringLiteral("9999");
    z->aDaneOsobowe[1][3] = QStringLiteral("Nowak");
    z->aDaneOsobowe[2][3] = QStringLiteral("Nowakowa");
    z->aDaneOsobowe[2][4] = QStringLiteral("Anna");
    z->aDaneOsobowe[2][22] = QStringLiteral("00-950");
    z->aDaneOsobowe[2][26] = QStringLiteral("Jan Pełnomocnik");
    // The spouse's NIP from the set is expected in sub-field 2 of position 1.
    z->aDaneOsobowe[2][1] = QStringLiteral("1234563218");
    FormularzDane& fd = pit28Of(*z, 2);
    fd.Oblicz(); // full recompute: the set is the source
    EXPECT_EQ(fd.Pole(4), QStringLiteral("2019"));
    EXPECT_EQ(fd.Pole(5), QStringLiteral("0271"));
    EXPECT_EQ(fd.Pole(7), QStringLiteral("Nowakowa"));
    EXPECT_EQ(fd.Pole(8), QStringLiteral("Anna"));
    EXPECT_EQ(fd.Pole(18), QStringLiteral("00-950"));
    EXPECT_EQ(fd.Pole(157), QStringLiteral("Jan Pełnomocnik"));
    EXPECT_EQ(fd.Pole(1, 2), QStringLiteral("1234563218"));

    // Typing the office writes back to the taxpayer's row only. Surname and proxy go to the
    // spouse's row, and the year goes to cRok.
    type(fd, 5, "1471");
    EXPECT_EQ(z->aDaneOsobowe[1][2], QStringLiteral("1471"));
    EXPECT_EQ(z->aDaneOsobowe[2][2], QStringLiteral("9999"));
    type(fd, 7, "Kowalska");
    EXPECT_EQ(z->aDaneOsobowe[2][3], QStringLiteral("Kowalska"));
    EXPECT_EQ(z->aDaneOsobowe[1][3], QStringLiteral("Nowak"));
    type(fd, 157, "Ewa Pełnomocniczka");
    EXPECT_EQ(z->aDaneOsobowe[2][26], QStringLiteral("Ewa Pełnomocniczka"));
    type(fd, 4, "2020");
    EXPECT_EQ(z->cRok, QStringLiteral("2020"));
    // An edit elsewhere takes the set's data back into the form.
    z->aDaneOsobowe[2][4] = QStringLiteral("Ewa");
    // Typing in 19 recomputes, which reads the set again, so the first name now set to Ewa reaches
    // 8.
    type(fd, 19, "1.00");
    EXPECT_EQ(fd.Pole(8), QStringLiteral("Ewa"));
}

// A PESEL typed with the PESEL kind fills 9 as DDMMYYYY and the set's birth date; so does
// switching the kind to PESEL with one already there.
TEST(Pit28Compute, BirthDateFromThePesel) {
    // kindFirst: the kind goes in before the PESEL is typed, or the PESEL is stored first and the
    // kind typed after it.
    struct Case {
        const char* name;
        bool kindFirst;
    };
    for (const Case& c : {Case{"PESEL typed", true}, Case{"kind switched", false}}) {
        SCOPED_TRACE(c.name);
        Env env;
        auto z = env.set(1);
        FormularzDane& fd = pit28Of(*z);
        if (c.kindFirst) {
            // Sub-field 1 of position 1 holds the identifier kind, and sub-field 3 holds the
            // PESEL.
            fd.TSub(1, 1, QStringLiteral("1"));
            type(fd, 1, "02320312346", 3);
        } else {
            fd.TSub(1, 3, QStringLiteral("02320312346"));
            type(fd, 1, "1", 1);
        }
        // The PESEL 02320312346 carries year 02 and month 32, which under the PESEL scheme means
        // December of 2002, and day 03. This gives 03122002, which is also copied into the set's
        // row 1 with the PESEL.
        EXPECT_EQ(fd.Pole(9), QStringLiteral("03122002"));
        EXPECT_EQ(z->aDaneOsobowe[1][8], QStringLiteral("03122002"));
        EXPECT_EQ(z->aDaneOsobowe[1][13], QStringLiteral("02320312346"));
    }
}

TEST(Pit28Compute, PurposeOfFilingAndTheCorrectionAnnex) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    // An empty or unknown purpose (7) becomes 1, and 2 is kept.
    for (const Case& c : {Case{"", "1"}, Case{"2", "2"}, Case{"7", "1"}}) {
        Env env;
        auto z = env.set(1);
        FormularzDane& fd = pit28Of(*z);
        type(fd, 6, c.typed);
        EXPECT_EQ(fd.Pole(6), QString::fromLatin1(c.kept));
        ASSERT_EQ(env.ordzu->wywolania.size(), 1);
        EXPECT_EQ(env.ordzu->wywolania[0], QString::fromLatin1(c.typed));
    }
}

// In expert mode an amount changes nothing else, the annex positions stay, and the
// identification still follows the set.
TEST(Pit28Compute, ExpertModeComputesNoAmount) {
    // The annex counts and PIT/D are set so that a normal recompute would rewrite 143 onward; in
    // expert mode it must not.
    Env env;
    auto z = env.set(1, [](FormularzZestawienie& s) {
        s.nPit28PitO[1] = 1;
        s.lPitD = true;
        s.nPitDGdzie = 1;
    });
    z->lTrybEksperta = true;
    z->aDaneOsobowe[1][3] = QStringLiteral("Nowak");
    FormularzDane& fd = pit28Of(*z);
    for (int n = 143; n <= 149; ++n)
        fd.T(n, QStringLiteral("x"));
    // 25 is stored as 5.00 before 19 is typed. In normal mode typing 10000 would replace it, but
    // here it must stay.
    fd.T(25, QStringLiteral("5.00"));
    type(fd, 19, "1000.00");
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(25), QStringLiteral("5.00"));
    EXPECT_EQ(fd.Pole(39), QString());
    for (int n = 143; n <= 149; ++n)
        EXPECT_EQ(fd.Pole(n), QStringLiteral("x")) << n;
    // In expert mode PIT/D is never asked, so its counter stays 0. The surname and the purpose
    // default are still applied.
    EXPECT_EQ(env.pitd->dolaczenia, 0);
    EXPECT_EQ(fd.Pole(7), QStringLiteral("Nowak"));
    EXPECT_EQ(fd.Pole(6), QStringLiteral("1"));
}

} // namespace pit28_compute_test
