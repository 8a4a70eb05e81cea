// The 2018 PIT-28 computation as registerForms2018 ships it: the eight lump-sum rates of 2018,
// the 2018 positions of parts C to O, the PIT-28/A and PIT-28/B totals, the annex counts and
// the identification of the filing person. Figures worked by hand from art. 12 ust. 1 of the
// lump-sum act (2018) and the form's instructions.
#include "Pit28_2018Fixture.h"

#include "returns/pit28/2018/Pit28_2018.h"
#include "returns/pit28/Pit28Compute.h"
#include "returns/pito/PitOFigures.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using engine::FormularzZestawienie;
using pit28test::Env2018;
using pit28test::pit28Of;
using suite::D;
using testsupport::check;
using testsupport::enter;
using testsupport::Entry;
using testsupport::Expect;
using testsupport::type;

namespace pit28_2018_compute_test {

struct Figures {
    const char* name;
    std::vector<Entry> entries;
    std::vector<Expect> expected;
};

void sprawdz(std::initializer_list<Figures> cases) {
    for (const Figures& c : cases) {
        SCOPED_TRACE(c.name);
        Env2018 env;
        auto z = env.set();
        FormularzDane& fd = pit28Of(*z);
        enter(fd, c.entries);
        check(fd, c.expected);
    }
}

TEST(Pit28_2018Compute, WorkedFigures) {
    sprawdz({
        // 10% of 1000 = 100; nothing paid during the year: 100 to pay.
        {"1000.00 of own business at 10% alone",
         {{23, "1000.00"}},
         {{26, "1000.00"}, {43, "1000.00"}, {47, "1000.00"}, {56, "0.00"}, {57, "0.00%"}, {60, "0.00%"},
          {61, "100.00%"}, {62, "0.00%"}, {64, "0.00%"}, {65, "0.00%"}, {69, "0.00%"}, {72, "0.00%"},
          {81, "0.00"}, {95, "1000.00"}, {100, "1000.00"}, {105, "100.00"}, {110, "100.00"}, {113, "100.00"},
          {117, "100.00"}, {119, "100.00"}, {122, "3"}, {124, "100.00"}, {125, "0.00"}}},
        // Shares 25% and 75% of 40000; the 4000 of contributions split 1000 / 3000; 9000 at 3% =
        // 270, 27000 at 17% = 4590.
        {"3% and 17% of own business with social contributions",
         {{20, "10000.00"}, {24, "30000.00"}, {74, "4000.00"}},
         {{26, "40000.00"}, {40, "10000.00"}, {45, "30000.00"}, {47, "40000.00"}, {58, "25.00%"},
          {63, "75.00%"}, {77, "36000.00"}, {81, "4000.00"}, {83, "1000.00"}, {88, "3000.00"}, {92, "9000.00"},
          {97, "27000.00"}, {100, "36000.00"}, {102, "270.00"}, {107, "4590.00"}, {110, "4860.00"},
          {119, "4860.00"}}},
        // Half the revenue at the office's 17%: half the 2000 of contributions is its, 9000 at
        // 17% = 1530 beside 9000 at 3% = 270.
        {"revenue at the office's rate shares the deductions",
         {{20, "10000.00"}, {54, "10000.00"}, {74, "2000.00"}},
         {{56, "10000.00"}, {58, "50.00%"}, {71, "50.00%"}, {83, "1000.00"}, {88, "0.00"}, {90, "1000.00"},
          {92, "9000.00"}, {99, "9000.00"}, {100, "18000.00"}, {102, "270.00"}, {109, "1530.00"},
          {110, "1800.00"}}},
        // Rental: 8.5% of 100000 = 8500 in the 8.5% column; 12.5% of 200 = 25 in its own.
        {"rental at 8.5% and at 12.5%",
         {{34, "100000.00"}, {35, "200.00"}},
         {{36, "100200.00"}, {42, "100000.00"}, {44, "200.00"}, {47, "100200.00"}, {94, "100000.00"},
          {96, "200.00"}, {104, "8500.00"}, {106, "25.00"}, {110, "8525.00"}, {119, "8525.00"}}},
        {"partnership revenue at 5.5% and 20%",
         {{28, "1000.00"}, {32, "1000.00"}},
         {{33, "2000.00"}, {41, "1000.00"}, {46, "1000.00"}, {59, "50.00%"}, {64, "50.00%"}, {103, "55.00"},
          {108, "200.00"}, {110, "255.00"}}},
        // 100 due plus 50 (20% of an exemption year's lump sum) less 20 paid.
        {"to pay", {{23, "1000.00"}, {121, "50.00"}, {123, "20.00"}}, {{124, "130.00"}, {125, "0.00"}}},
        {"overpaid", {{23, "1000.00"}, {121, "50.00"}, {123, "400.00"}}, {{124, "0.00"}, {125, "250.00"}}},
        {"months in whole złoty and their sum",
         {{23, "1000.00"}, {126, "100.40"}, {127, "100.50"}, {136, "99.49"}, {138, "10.50"}},
         {{126, "100.00"}, {127, "101.00"}, {128, "0.00"}, {136, "99.00"}, {137, "300.00"}, {138, "11.00"}}},
    });
}

// Every deduction counts only up to what is left: losses above all revenue read as that
// revenue, and the contributions and PIT/O after them read 0.
TEST(Pit28_2018Compute, LossesAboveTheRevenue) {
    Env2018 env;
    auto z = env.set();
    FormularzDane& fd = pit28Of(*z);
    enter(fd, {{23, "1000.00"}, {73, "1500.00"}, {74, "200.00"}, {75, "100.00"}});
    EXPECT_EQ(fd.Pole(73), QStringLiteral("1500.00")) << "what was typed stays";
    EXPECT_EQ(fd.W(73), D("1000"));
    EXPECT_EQ(fd.W(74), D("0"));
    EXPECT_EQ(fd.W(75), D("0"));
    EXPECT_EQ(fd.W(76), D("0"));
    check(fd, {{77, "0.00"}, {81, "1000.00"}, {86, "1000.00"}, {95, "0.00"}, {105, "0.00"}, {119, "0.00"}});
}

// Exempt from all revenue: nothing to pay or overpaid, part L emptied and locked; back to a
// partial exemption, part L opens again holding zero.
TEST(Pit28_2018Compute, ExemptionEmptiesAndLocksPartL) {
    Env2018 env;
    auto z = env.set();
    FormularzDane& fd = pit28Of(*z);
    enter(fd, {{23, "1000.00"}, {122, "1"}, {123, "50.00"}, {126, "10.00"}, {137, "10.00"}, {138, "5.00"}});
    check(fd, {{119, "100.00"}, {124, "0.00"}, {125, "0.00"}, {126, ""}, {131, ""}, {137, ""}, {138, ""}});
    EXPECT_TRUE(pit28::czescLZablokowana(fd, pit28::kPit28_2018));

    type(fd, 122, "2");
    check(fd, {{124, "50.00"}, {126, "0.00"}, {136, "0.00"}, {137, "0.00"}, {138, "0.00"}});
    EXPECT_FALSE(pit28::czescLZablokowana(fd, pit28::kPit28_2018));
}

// 1% of 119 = 1234 is 12.34, rounded down to ten groszy; a typed amount counts up to that;
// without a KRS number nothing.
TEST(Pit28_2018Compute, OnePercent) {
    struct Case {
        const char* krs;
        const char* typed; // or nothing
        const char* amount;
    };
    const Case cases[] = {{"0000012345", nullptr, "12.30"},
                          {"0000012345", "20.00", "12.30"},
                          {"0000012345", "5.55", "5.50"},
                          {"", "5.00", "0.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.krs) + " " + (c.typed ? c.typed : "-"));
        Env2018 env;
        auto z = env.set();
        FormularzDane& fd = pit28Of(*z);
        fd.T(139, QString::fromLatin1(c.krs));
        if (c.typed) fd.TSub(140, 2, QString::fromLatin1(c.typed));
        enter(fd, {{23, "12340.00"}});
        ASSERT_EQ(fd.Pole(119), QStringLiteral("1234.00"));
        EXPECT_EQ(fd.Pole(140), QString::fromLatin1(c.amount));
    }
}

// A no-revenue return shows 0% shares, not those of its earlier revenue.
TEST(Pit28_2018Compute, WithoutRevenueEveryShareIsZero) {
    Env2018 env;
    auto z = env.set();
    FormularzDane& fd = pit28Of(*z);
    type(fd, 20, "10000.00");
    type(fd, 54, "10000.00");
    ASSERT_EQ(fd.Pole(58), QStringLiteral("50.00%"));
    type(fd, 20, "");
    type(fd, 54, "");
    for (int n = 57; n <= 72; ++n)
        EXPECT_EQ(fd.Pole(n), QStringLiteral("0.00%")) << n;
}

// The annex revenue on a full recompute: PIT-28/A rows into 20 to 25, 34, 35, 37 and 48 to 55,
// PIT-28/B rows into 27 to 32 and its art. 17 columns (3, 5.5, 8.5, 10, 17, 20 per cent) into
// 49 to 52, 54, 55. Typed values stay where no annex brings them; 37, which no page opens,
// always follows the PIT-28/A.
TEST(Pit28_2018Compute, AnnexTotalsOnAFullRecompute) {
    struct Copy {
        const char* kod;
        std::vector<Entry> entries;
    };
    struct Case {
        const char* name;
        std::vector<Copy> copies;
        bool expert;
        std::vector<Expect> expected;
    };
    const std::vector<Entry> typed = {{20, "5.00"}, {27, "6.00"}, {34, "500.00"}, {37, "9.00"},
                                      {48, "7.00"}, {53, "8.00"}};
    const Case cases[] = {
        {"only a PIT-28/B",
         {{"PIT28B", {{65, "1000.00"}, {71, "100.00"}, {74, "200.00"}, {76, "300.00"}}}},
         false,
         {{20, "5.00"}, {27, "1000.00"}, {28, "0.00"}, {32, "0.00"}, {34, "500.00"}, {37, "0.00"}, {48, "0.00"},
          {49, "100.00"}, {50, "0.00"}, {52, "200.00"}, {53, "0.00"}, {55, "300.00"}, {56, "600.00"}}},
        {"two PIT-28/A and one PIT-28/B",
         {{"PIT28A", {{8, "10.00"}, {14, "1.00"}, {17, "3.00"}, {18, "100.00"}}},
          {"PIT28A", {{8, "20.00"}, {16, "2.00"}, {18, "200.00"}, {24, "4.00"}}},
          {"PIT28B", {{71, "50.00"}}}},
         false,
         {{20, "30.00"}, {21, "0.00"}, {27, "0.00"}, {34, "1.00"}, {35, "0.00"}, {37, "2.00"}, {48, "3.00"},
          {49, "350.00"}, {53, "0.00"}, {55, "4.00"}}},
        {"no annex keeps what was typed but 37",
         {},
         false,
         {{20, "5.00"}, {27, "6.00"}, {34, "500.00"}, {37, "0.00"}, {48, "7.00"}, {53, "8.00"}}},
        {"expert mode keeps what was typed",
         {{"PIT28A", {{8, "10.00"}}}, {"PIT28B", {{65, "1000.00"}}}},
         true,
         {{20, "5.00"}, {27, "6.00"}, {34, "500.00"}, {37, "9.00"}, {48, "7.00"}, {53, "8.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env2018 env;
        const auto ile = [&](const char* kod) {
            return int(std::ranges::count_if(c.copies, [&](const Copy& k) { return std::string(k.kod) == kod; }));
        };
        auto z = env.set(1, [&](FormularzZestawienie& s) {
            s.nPit28Pit28A[1] = ile("PIT28A");
            s.nPit28Pit28B[1] = ile("PIT28B");
        });
        z->lTrybEksperta = c.expert;
        std::map<std::string, int> numer;
        for (const Copy& k : c.copies) {
            FormularzDane* a = z->ZnajdzFormularz(1, QString::fromLatin1(k.kod), ++numer[k.kod]);
            ASSERT_NE(a, nullptr);
            for (const Entry& e : k.entries)
                a->T(e.position, QString::fromLatin1(e.value));
        }
        FormularzDane& fd = pit28Of(*z);
        for (const Entry& e : typed)
            fd.T(e.position, QString::fromLatin1(e.value));
        fd.Oblicz();
        check(fd, c.expected);
    }
}

// PIT/O and PIT/D run the transfer through the registry at the 2018 positions; each person's
// copies go into that person's own PIT-28.
TEST(Pit28_2018Compute, TheAnnexesRunTheTransferAtThe2018Positions) {
    Env2018 env;
    auto z = env.set(3, [](FormularzZestawienie& s) { s.nPit28Pit28B = {1, 1}; });
    z->ZnajdzFormularz(1, QStringLiteral("PIT28B"), 1)->T(65, QStringLiteral("100.00"));
    z->ZnajdzFormularz(2, QStringLiteral("PIT28B"), 1)->T(65, QStringLiteral("200.00"));
    auto* uslugi = env.registry.service<pito::UslugiPit28DlaPitO>();
    ASSERT_NE(uslugi, nullptr);
    uslugi->UZUPELNIJPIT28ZZALACZNIKOW(*z, 2);
    EXPECT_EQ(pit28Of(*z, 2).Pole(27), QStringLiteral("200.00"));
    EXPECT_EQ(pit28Of(*z, 2).Pole(26), QString());
    EXPECT_EQ(pit28Of(*z, 1).Pole(27), QString());
}

// 144 counts PIT/O copies, both persons' in a joint set; 147 PIT-28/A and 148 PIT-28/B copies
// are the filing person's own, in a joint set too (the ones its part C sums); 145
// and 146 count PIT/D and PIT-2K only where they go with this PIT-28 (nPitDGdzie 1) of its own
// person; else 149 and 150 tell to whose return and which form the PIT/D went.
TEST(Pit28_2018Compute, AnnexCountsAndWhereThePitDWent) {
    struct Case {
        int mode, person;
        std::array<int, 2> pitO, a, b;
        int gdzie, kogo;
        std::vector<Expect> expected;
    };
    const Case cases[] = {
        {1, 1, {2, 0}, {1, 0}, {3, 0}, 1, 1,
         {{144, "2"}, {145, "1"}, {146, "1"}, {147, "1"}, {148, "3"}, {149, ""}, {150, ""}}},
        {2, 1, {1, 1}, {1, 2}, {2, 1}, 1, 1,
         {{144, "2"}, {145, "1"}, {146, "1"}, {147, "1"}, {148, "2"}, {149, ""}, {150, ""}}},
        {2, 1, {1, 1}, {1, 2}, {2, 1}, 3, 1,
         {{144, "2"}, {145, "0"}, {146, "0"}, {147, "1"}, {148, "2"}, {149, "1"}, {150, "3"}}},
        {2, 2, {1, 1}, {1, 2}, {2, 1}, 1, 1,
         {{144, "2"}, {145, "0"}, {146, "0"}, {147, "2"}, {148, "1"}, {149, "2"}, {150, "1"}}},
        {3, 2, {1, 1}, {1, 1}, {2, 1}, 1, 2,
         {{144, "1"}, {145, "1"}, {146, "1"}, {147, "1"}, {148, "1"}, {149, ""}, {150, ""}}},
        {3, 1, {1, 1}, {1, 1}, {2, 1}, 1, 2,
         {{144, "1"}, {145, "0"}, {146, "0"}, {147, "1"}, {148, "2"}, {149, "2"}, {150, "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " person " << c.person << " gdzie " << c.gdzie
                                        << " kogo " << c.kogo);
        Env2018 env;
        auto z = env.set(c.mode, [&](FormularzZestawienie& s) {
            s.nPit28PitO = {c.pitO[0], c.pitO[1]};
            s.nPit28Pit28A = {c.a[0], c.a[1]};
            s.nPit28Pit28B = {c.b[0], c.b[1]};
            s.lPitD = s.lPit2K = true;
            s.nPitDGdzie = c.gdzie;
            s.nPitDKogo = c.kogo;
        });
        FormularzDane& fd = pit28Of(*z, c.person);
        fd.Oblicz();
        check(fd, c.expected);
    }
}

// The header follows the set: a joint set shows and edits the taxpayer's tax office on the
// spouse's return; the post office (19), the proxy (155) and the succession manager (156) go
// both ways; editing 4 changes the set's year.
TEST(Pit28_2018Compute, IdentificationOfTheFilingPerson) {
    Env2018 env;
    auto z = env.set(2);
    z->cRok = QStringLiteral("2018");
    z->aDaneOsobowe[1][2] = QStringLiteral("0271");
    z->aDaneOsobowe[2][2] = QStringLiteral("9999");
    z->aDaneOsobowe[2][3] = QStringLiteral("Nowakowa");
    z->aDaneOsobowe[2][23] = QStringLiteral("Warszawa 1");
    z->aDaneOsobowe[2][26] = QStringLiteral("Jan Pełnomocnik");
    z->aDaneOsobowe[2][30] = QStringLiteral("Anna Zarządca");
    FormularzDane& fd = pit28Of(*z, 2);
    fd.Oblicz();
    check(fd, {{4, "2018"}, {5, "0271"}, {7, "Nowakowa"}, {19, "Warszawa 1"}, {155, "Jan Pełnomocnik"},
               {156, "Anna Zarządca"}, {6, "1"}});

    type(fd, 5, "1471");
    EXPECT_EQ(z->aDaneOsobowe[1][2], QStringLiteral("1471"));
    EXPECT_EQ(z->aDaneOsobowe[2][2], QStringLiteral("9999"));
    type(fd, 19, "Kraków 5");
    EXPECT_EQ(z->aDaneOsobowe[2][23], QStringLiteral("Kraków 5"));
    type(fd, 156, "Ewa Zarządca");
    EXPECT_EQ(z->aDaneOsobowe[2][30], QStringLiteral("Ewa Zarządca"));
    type(fd, 155, "Ewa Pełnomocniczka");
    EXPECT_EQ(z->aDaneOsobowe[2][26], QStringLiteral("Ewa Pełnomocniczka"));
    type(fd, 4, "2019");
    EXPECT_EQ(z->cRok, QStringLiteral("2019"));
    // An amount edited takes the set's data back into the form.
    z->aDaneOsobowe[2][23] = QStringLiteral("Gdańsk");
    type(fd, 20, "1.00");
    EXPECT_EQ(fd.Pole(19), QStringLiteral("Gdańsk"));
}

// Expert mode: a full recompute refreshes the header and 6 only.
TEST(Pit28_2018Compute, ExpertModeComputesNoAmount) {
    Env2018 env;
    auto z = env.set(1, [](FormularzZestawienie& s) {
        s.nPit28PitO[1] = 1;
        s.lPitD = true;
        s.nPitDGdzie = 1;
    });
    z->lTrybEksperta = true;
    z->aDaneOsobowe[1][3] = QStringLiteral("Nowak");
    FormularzDane& fd = pit28Of(*z);
    for (int n = 144; n <= 150; ++n)
        fd.T(n, QStringLiteral("x"));
    fd.T(26, QStringLiteral("5.00"));
    fd.T(122, QStringLiteral(""));
    type(fd, 20, "1000.00");
    fd.Oblicz();
    check(fd, {{26, "5.00"}, {40, ""}, {122, ""}, {7, "Nowak"}, {6, "1"}});
    for (int n = 144; n <= 150; ++n)
        EXPECT_EQ(fd.Pole(n), QStringLiteral("x")) << n;
}

} // namespace pit28_2018_compute_test
