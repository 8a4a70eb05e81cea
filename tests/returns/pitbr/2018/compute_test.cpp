// The 2018 PIT/BR as registerForms2018 ships it: the record of 74 positions with the post office
// in 73, and the one computation of both years driven by the 2018 table, capped at the income
// of the 2018 PIT/B.
#include "PitBR2018Fixture.h"

#include "returns/pitbr/2018/PitBRRok.h"
#include "returns/pitbr/2019/PitBRRok.h"
#include "returns/pitbr/PitBRRecord.h"
#include "tests/support/RecordTests.h"

namespace pitbr2018_compute_test {

using namespace br2018;

TEST(PitBR2018Record, SeventyFourPositionsWithTheUnitsOnPagesThreeAndFour) {
    Env env;
    FormularzDane& fd = env.attach("PITBR");
    // Positions 3 and 74 have no sub-fields, and 63 to 73 have three each, post office included.
    std::map<int, int> subPola{{3, 0}, {74, 0}};
    for (int p = 63; p <= 73; ++p)
        subPola[p] = 3;
    // 94 fields in all: 31, 19, 22 and 22 on the four pages, each with two decimal places.
    testsupport::sprawdzUklad(fd, {.pozycje = 74,
                                   .liczbySubPol = subPola,
                                   .razem = 31 + 19 + 22 + 22,
                                   .naStronie = {{1, 31}, {2, 19}, {3, 22}, {4, 22}},
                                   .wOknie = {},
                                   .dwaMiejsca = true});
    // The sub-field 1 of 73 closes page three at field 22, and sub-field 3 of 73 closes page four
    // at field 22.
    const testsupport::MiejscePola miejsca[] = {{4, 1, 1, 3, 0}, {32, 1, 1, 31, 0}, {49, 1, 2, 17, 0},
                                                {62, 1, 3, 11, 0}, {73, 1, 3, 22, 0}, {63, 2, 4, 1, 0},
                                                {73, 3, 4, 22, 0}};
    testsupport::sprawdzMiejsca(fd, miejsca);
}

// The one record of both years: the 2019 table ends the units at 72 and has nothing in 73.
TEST(PitBR2018Record, EachYearsTableEndsTheUnitsWhereItsFormDoes) {
    const struct {
        const pitbr::TabelaPitBR& tabela;
        int ostatnia, subPol73, polStrony4;
    } cases[] = {{pitbr::kPitBR2019, 72, 0, 20}, {pitbr::kPitBR2018, 73, 3, 22}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ostatnia);
        // Built directly with no set and initialised from the table alone, so only the table
        // decides the layout.
        FormularzDane fd(nullptr, 1, QStringLiteral("PITBR"), 1, QStringLiteral("PIT36"));
        pitbr::InicjalizujFormularzDanePITBR(fd, c.tabela);
        EXPECT_EQ(fd.LiczbaPol(), 74);
        EXPECT_EQ(fd.LiczbaSubPol(c.ostatnia), 3);
        EXPECT_EQ(fd.LiczbaSubPol(73), c.subPol73);
        ASSERT_NE(fd.Sub(c.ostatnia, 3), nullptr);
        EXPECT_EQ(fd.Sub(c.ostatnia, 3)->nPole, c.polStrony4);
    }
}

// Figures worked from the form: 31 = 100 + 200, 32 = 300, 37 = 50, 38 = 31, 39 = 32 + 37,
// 42 = 300 + 350; 43 = 42 capped at the PIT/B income (revenue 10 less costs 11).
TEST(PitBR2018Compute, SumsAndTheCapAtTheIncomeOfThe2018PitB) {
    struct Case {
        const char* name;
        const char* revenue; // the PIT/B's position 10; no PIT/B when null
        const char* costs;
        const char* reads;
    };
    // Worked figures: 42 is 650. An income of 1000 - 350 = 650 allows all 650, 1000 - 600 = 400
    // caps it at 400, and a loss or no PIT/B gives 0.
    const Case cases[] = {
        {"income above 42", "1000", "350", "650"},
        {"income 400", "1000", "600", "400"},
        {"a loss", "100", "600", "0"},
        {"no PIT/B", nullptr, nullptr, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        if (c.revenue) {
            FormularzDane& b = env.attach("PITB");
            type(b, 10, c.revenue);
            type(b, 11, c.costs);
        }
        FormularzDane& r = env.attach("PITBR");
        const std::pair<int, const char*> wpisy[] = {{13, "100"}, {15, "200"}, {14, "300"}, {33, "50"}};
        for (auto [n, v] : wpisy)
            type(r, n, v);
        const std::pair<int, const char*> sumy[] = {{31, "300.00"}, {32, "300.00"}, {37, "50.00"},
                                                    {38, "300.00"}, {39, "350.00"}, {42, "650.00"}};
        for (auto [n, v] : sumy)
            EXPECT_EQ(r.Pole(n), QString::fromLatin1(v)) << n;
        EXPECT_EQ(r.W(43), D(c.reads));
        // The registry's deduction must give the same figure as position 43.
        EXPECT_EQ(env.deduction(), D(c.reads));
    }
}

// The allowance 37 + 41 - 47 shared by 48 to 51 and 55 to 58, never below 0.
TEST(PitBR2018Compute, DeductionsByActivityShareTheAllowance) {
    struct Case {
        const char* name;
        const char* p33, *p41, *p47;
        const char* expected48, *expected49, *expected50;
    };
    const Case cases[] = {
        // 1000 + 500 - 200 = 1300: 800 fits, 700 gets 500, 100 gets 0.
        {"allowance 1300", "1000", "500", "200", "800.00", "500.00", "0.00"},
        // 100 + 0 - 300 is below 0: nothing is allowed.
        {"47 above 37 and 41", "100", "0", "300", "0.00", "0.00", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        FormularzDane& r = env.attach("PITBR");
        // The status is set first, so the person's own deductions 48 to 51 are allowed.
        type(r, 9, "1");
        const std::pair<int, const char*> wpisy[] = {{33, c.p33}, {41, c.p41}, {47, c.p47}, {48, "800"},
                                                     {49, "700"}, {50, "100"}, {55, "10"}, {58, "10"}};
        for (auto [n, v] : wpisy)
            type(r, n, v);
        EXPECT_EQ(r.Pole(48), QString::fromLatin1(c.expected48));
        EXPECT_EQ(r.Pole(49), QString::fromLatin1(c.expected49));
        EXPECT_EQ(r.Pole(50), QString::fromLatin1(c.expected50));
        // The allowance is spent on 48 to 50, so 51 and the typed 55 and 58 read 0.
        for (int n : {51, 55, 56, 57, 58})
            EXPECT_EQ(r.W(n), D("0")) << n;
    }
}

// Without the status only the person's own deductions (48 to 51) go; a partner keeps part D.
TEST(PitBR2018Compute, APartnerWithoutTheStatusKeepsPartD) {
    Env env;
    FormularzDane& r = env.attach("PITBR");
    // The status goes back to 2 last, after 48, 52 and 55 are filled; only 48 is cleared.
    const std::pair<int, const char*> wpisy[] = {{9, "1"}, {33, "1000"}, {48, "200"}, {52, "Spółka BR"},
                                                 {55, "300"}, {9, "2"}};
    for (auto [n, v] : wpisy)
        type(r, n, v);
    EXPECT_EQ(r.W(48), D("0"));
    EXPECT_EQ(r.Pole(52), QStringLiteral("Spółka BR"));
    EXPECT_EQ(r.Pole(55), QStringLiteral("300.00"));
}

// The research units run to the post office: 73 of every unit goes with 61.
TEST(PitBR2018Compute, PostOfficeOfEveryUnitFollowsPosition61) {
    for (const char* ticked : {"1", "0"}) {
        SCOPED_TRACE(ticked);
        Env env;
        FormularzDane& r1 = env.attach("PITBR");
        env.attach("PITBR");
        type(r1, 9, "2");
        // Unit 1 of copy 1 and unit 3 of copy 2 get a post office before 61 is typed.
        r1.TSub(73, 1, QStringLiteral("Warszawa 1"));
        env.copy(2).TSub(73, 3, QStringLiteral("Kraków 2"));
        type(r1, 61, ticked);
        const bool kept = *ticked == '1';
        EXPECT_EQ(r1.Pole(73, 1), kept ? QStringLiteral("Warszawa 1") : QString());
        EXPECT_EQ(env.copy(2).Pole(73, 3), kept ? QStringLiteral("Kraków 2") : QString());
    }
}

TEST(PitBR2018Compute, CopyOneEmptiesTheLaterCopiesAndCountsThem) {
    Env env;
    FormularzDane& r1 = env.attach("PITBR");
    env.attach("PITBR");
    env.attach("PITBR");
    for (int nr : {2, 3}) {
        // Stored with T, so the later copies are filled without running any computation.
        env.copy(nr).T(9, QStringLiteral("1"));
        env.copy(nr).T(44, QStringLiteral("5"));
        env.copy(nr).T(62, QStringLiteral("1"));
    }
    // Typing in copy 1 runs the computation, which empties positions 9 to 62 of copies 2 and 3 and
    // writes the copy count into position 5.
    type(r1, 13, "1");
    EXPECT_EQ(r1.Pole(5), QStringLiteral(" 3"));
    for (int nr : {2, 3})
        for (int n = 9; n <= 62; ++n)
            EXPECT_EQ(env.copy(nr).Pole(n), QString()) << nr << " " << n;
}

} // namespace pitbr2018_compute_test
