// The PIT/Z record and computation, and the totals PIT-36 and PIT-36L take: part B's splits
// and results, part C, the PIT/B totals, the missing annex.
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/UslugiDzialalnosci.h"
#include "returns/pit36/2019/Pit36Rok.h"
#include "returns/pitb/PitBRecord.h"
#include "returns/pit36/Pit36Record.h"
#include "returns/pitb/2019/PitBRecord.h"
#include "returns/pitz/PitZCompute.h"
#include "returns/pitz/2019/PitZRecord.h"
#include "returns/pitz/PitZRecord.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace pitz_compute_test {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::D;
using suite::Decimal;
using testsupport::type;

// The registries of positions, PIT-36, PIT/B and PIT/Z are filled before start(), so each test
// begins with all four forms in place.
struct Env : testsupport::ScriptedEnv {
    Env() {
        testsupport::declarePositions(registry);
        pit36::registerPit36(registry);
        pitb::registerPitB(registry);
        pitz::registerPitZ(registry);
        start();
    }
    // The person's PIT/Z on the return, in a new open set where the person's PIT-36 (option
    // `opcja`) or PIT-36L carries it.
    FormularzDane& annex(const char* zeznanie = "PIT36", int opcja = 0, int person = 1) {
        // A new set on every call, so values typed in one test case never reach the next one, and
        // any PIT/B copy added earlier is gone.
        z = set();
        // Person 1 files alone (1); for person 2 the set is built as separate filing (3), so the
        // spouse has a PIT-36 of her own.
        z->nSklada = person == 1 ? 1 : 3; // the spouse files a return of her own
        z->lPit36[person] = true;
        z->lPit36L[person] = true;
        // Both PIT-36 and PIT-36L are switched on before the forms are made, so one set can take
        // an annex for either return; the option is set only after the forms exist.
        z->StworzFormularze();
        z->nPit36Opcja[person] = opcja;
        // The set becomes the session's open set, the one the annex and the totals service work
        // on.
        engine::session().oAktywneZestawienie = z;
        FormularzDane* f = z->DodajFormularz(person, QStringLiteral("PITZ"), QString::fromLatin1(zeznanie));
        // EXPECT rather than ASSERT, because gtest's fatal assertions only work in functions that
        // return void.
        EXPECT_NE(f, nullptr);
        return *f;
    }
    QList<Decimal> totals(int person = 1, const char* zeznanie = "PIT36") {
        // Five amounts per call, as traced in the tests below: revenue, costs, income, a fourth
        // figure that is 0 in every case here, and the exempt income.
        return registry.service<zeznania::UslugiPitZ>()->OBLICZSUMYPITZ(*z, person, QString::fromLatin1(zeznanie));
    }
    // A PIT/B copy of the taxpayer on the return with its part B.1 revenue and costs: the totals
    // a main return hands to PIT/Z.
    void pitB(const char* zeznanie, const char* przychod, const char* koszty) {
        // Always added to person 1, whatever person the annex was made for.
        FormularzDane* b = z->DodajFormularz(1, QStringLiteral("PITB"), QString::fromLatin1(zeznanie));
        ASSERT_NE(b, nullptr);
        type(*b, 7, przychod);
        type(*b, 8, koszty);
    }
    // The set made by the latest annex() call; pitB() and totals() work on it, so they must come
    // after annex().
    std::shared_ptr<FormularzZestawienie> z;
};

// Writes the values as typed, then runs the computation as after a change of `changed`.
void enter(FormularzDane& f, const std::map<int, const char*>& values, int changed) {
    // Values go in ascending position order, and none of them runs the computation; the single run
    // below sees them all at once.
    for (const auto& [n, v] : values)
        f.T(n, QString::fromLatin1(v));
    f.Oblicz(changed);
}

// Builds the expected lists for totals() from decimal texts.
inline QList<Decimal> dec(std::initializer_list<const char*> texts) { return suite::Ds(texts); }

// Positions 1 to 26 keep their numbers on page 1; 27 to 39 move to page 2 as n − 26. For example,
// position 30 is field 4 of page 2.
TEST(PitZRecord, PartBOnPageOnePartCOnPageTwo) {
    Env env;
    const FormularzDane& f = env.annex();
    EXPECT_EQ(f.LiczbaPol(), 39);
    for (int n = 1; n <= 39; ++n) {
        ASSERT_EQ(f.LiczbaSubPol(n), 1) << n;
        EXPECT_EQ(f.Sub(n)->nStrona, n <= 26 ? 1 : 2) << n;
        EXPECT_EQ(f.Sub(n)->nPole, n <= 26 ? n : n - 26) << n;
    }
}

// The callback records what Uruchom passes. Person 1's PIT-36L gives (0, 1) and person 2's PIT-36
// gives (1, 0), so the person arrives zero-based and the return as 1 for PIT-36L, 0 for PIT-36.
TEST(PitZRecord, OpenBlockPassesThePersonAndTheReturn) {
    Env env;
    std::vector<std::pair<int, int>> opened;
    auto opener = std::make_shared<pitz::OtwieraniePitZ>();
    opener->UruchomPitZ = [&opened](int person, int zeznanie) {
        opened.emplace_back(person, zeznanie);
        return true;
    };
    // The opener must be provided before Uruchom runs, or the block has nothing to call.
    env.registry.provide<pitz::OtwieraniePitZ>(opener);
    env.annex("PIT36L").Uruchom();
    env.annex("PIT36", 0, 2).Uruchom();
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}}));
}

TEST(PitZCompute, PartBSplitsRevenueAndCostsAndAddsBackIntellectualPropertyIncome) {
    struct Case {
        const char* name;
        std::map<int, const char*> values;
        int changed;
        std::map<int, const char*> expected;
    };
    // Case 1: exempt revenue 1200 is capped at the total 1000, leaving 10 = 0. Costs 400 − 100 =
    // 300 go to 11, so the taxed part is a loss of 300 (13) and the exempt part an income of 1000
    // − 100 = 900 (16).
    const Case cases[] = {
        {"the exempt share kept, capped at the total",
         {{6, "1000.00"}, {7, "400.00"}, {14, "1200.00"}, {15, "100.00"}},
         0,
         {{10, "0.00"}, {11, "300.00"}, {12, "0.00"}, {13, "300.00"}, {16, "900.00"}, {17, "0.00"},
          {22, "1000.00"}, {23, "400.00"}, {24, "0.00"}, {25, "900.00"}, {26, "300.00"}}},
        {"the share just typed kept, the other the rest",
         {{6, "1000.00"}, {10, "250.00"}},
         10,
         {{10, "250.00"}, {14, "750.00"}, {12, "250.00"}, {16, "750.00"}}},
        {"a typed cost share kept",
         {{7, "500.00"}, {11, "200.00"}},
         11,
         {{11, "200.00"}, {15, "300.00"}, {13, "200.00"}, {17, "300.00"}}},
        {"intellectual property income above the exempt loss",
         {{7, "200.00"}, {15, "200.00"}, {18, "500.00"}},
         0,
         {{17, "200.00"}, {19, "0.00"}, {20, "300.00"}, {21, "300.00"}, {26, "0.00"}, {25, "300.00"}}},
        {"intellectual property income below the exempt loss",
         {{7, "200.00"}, {15, "200.00"}, {18, "50.00"}},
         0,
         {{19, "150.00"}, {20, "0.00"}, {21, "0.00"}, {26, "150.00"}}},
    };
    // One environment for all cases; each annex() call makes a fresh set.
    Env env;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormularzDane& f = env.annex();
        enter(f, c.values, c.changed);
        for (const auto& [n, v] : c.expected)
            EXPECT_EQ(f.W(n), D(v)) << n;
        // With only part B typed, part C reads 0.00 throughout except the year at 31, which stays
        // empty.
        for (int n = 27; n <= 39; ++n)
            EXPECT_EQ(f.Pole(n), n == 31 ? QString() : QStringLiteral("0.00")) << n;
    }
}

// A limit left by an earlier total must not clamp a share typed against a later one.
TEST(PitZCompute, EveryRunRenewsTheLimitsOfBothSharesOfASplit) {
    // First run: totals 1000 and 100. Second run: totals 2000 and 300 with 500 typed at 10, so 14
    // = 2000 − 500 = 1500, above the old 1000. Then 15 = 300 − 50 = 250.
    Env env;
    FormularzDane& f = env.annex();
    enter(f, {{6, "1000.00"}, {7, "100.00"}}, 0);
    enter(f, {{6, "2000.00"}, {7, "300.00"}, {10, "500.00"}, {11, "50.00"}}, 10);
    EXPECT_EQ(f.W(14), D("1500.00"));
    enter(f, {{11, "50.00"}}, 11);
    EXPECT_EQ(f.W(15), D("250.00"));
    // The return takes the totals from PIT/B, here the same 2000 and 300: the shares stay.
    env.pitB("PIT36", "2000", "300");
    // Taxed income (2000 − 1500) − (300 − 250) = 450, exempt income 1500 − 250 = 1250.
    EXPECT_EQ(env.totals(), dec({"2000.00", "300.00", "450.00", "0", "1250.00"}));
}

TEST(PitZCompute, PartCAddsBackAndClearsPartB) {
    struct Case {
        const char* name;
        const char* zeznanie;
        int opcja;
    };
    // PIT-36 needs option 1 to use part C; PIT-36L uses it with option 0.
    const Case cases[] = {{"PIT-36, adding back", "PIT36", 1}, {"PIT-36L, whatever the option", "PIT36L", 0}};
    Env env;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormularzDane& f = env.annex(c.zeznanie, c.opcja);
        enter(f, {{6, "99.00"}, {14, "5.00"}}, 0);
        // 34 comes out as 400 − 100 = 300 and 35 as 2000 + 300 = 2300; 36 to 38 repeat 27, 28 and
        // 35.
        enter(f, {{27, "5000.00"}, {28, "3000.00"}, {29, "2000.00"}, {30, "100.00"}, {31, "2016"}, {32, "400.00"}}, 32);
        const std::map<int, const char*> expected = {{33, "0.00"}, {34, "300.00"}, {35, "2300.00"}, {36, "5000.00"},
                                                     {37, "3000.00"}, {38, "2300.00"}, {39, "0.00"}};
        for (const auto& [n, v] : expected)
            EXPECT_EQ(f.Pole(n), QString::fromLatin1(v)) << n;
        EXPECT_EQ(f.Pole(31), QStringLiteral("2016"));
        // Entering part C wipes the part B values typed at 287.
        for (int n = 6; n <= 26; ++n)
            EXPECT_EQ(f.Pole(n), QStringLiteral("0.00")) << n;
        // The return takes PIT/B's revenue 5000 and costs 3000: income 2000, no loss, so the
        // 20 % amount 400 is added whole: 2000 + 400 = 2400.
        env.pitB(c.zeznanie, "5000", "3000");
        EXPECT_EQ(env.totals(1, c.zeznanie), dec({"5000.00", "3000.00", "2400.00", "0", "0"}));
        // The run made for the return leaves 30 at 0.00, which is why the whole 400 is added to
        // the income.
        EXPECT_EQ(f.Pole(30), QStringLiteral("0.00"));
    }
}

// When a main return asks, the PIT/B totals on that return replace the first four positions of
// the part in use, 0 without a PIT/B copy there; the annex's own run leaves them as they are.
TEST(PitZCompute, PitBTotalsReplaceTheTypedTotalsWhenAReturnAsks) {
    Env env;
    FormularzDane& f = env.annex();
    // Here 6 is the changed position, yet the typed 700 survives the annex's own run.
    enter(f, {{6, "700.00"}, {7, "200.00"}}, 6);
    EXPECT_EQ(f.Pole(6), QStringLiteral("700.00")) << "the annex's own run takes no PIT/B totals";
    // With no PIT/B copy on the PIT-36, the return's run zeroes 6 and 7 and every total.
    EXPECT_EQ(env.totals(), dec({"0", "0", "0", "0", "0"}));
    EXPECT_EQ(f.Pole(6), QStringLiteral("0.00"));
    EXPECT_EQ(f.Pole(7), QStringLiteral("0.00"));

    env.pitB("PIT36", "1500.00", "500.00");
    enter(f, {{14, "1000.00"}, {15, "300.00"}}, 14);
    EXPECT_EQ(f.Pole(6), QStringLiteral("0.00")) << "the annex's own run takes no PIT/B totals";
    // Taxed income (1500 − 1000) − (500 − 300) = 300, exempt income 1000 − 300 = 700.
    EXPECT_EQ(env.totals(), dec({"1500.00", "500.00", "300.00", "0", "700.00"}));
    EXPECT_EQ(f.Pole(6), QStringLiteral("1500.00"));
    EXPECT_EQ(f.Pole(8), QStringLiteral("1000.00"));

    // A new set, so the PIT/B copy of PIT-36 added at 315 is not in it and the PIT-36L totals
    // start at zero.
    FormularzDane& c = env.annex("PIT36L");
    enter(c, {{27, "300.00"}}, 27);
    EXPECT_EQ(env.totals(1, "PIT36L"), dec({"0", "0", "0", "0", "0"}));
    FormularzDane* bl = env.z->DodajFormularz(1, QStringLiteral("PITB"), QStringLiteral("PIT36L"));
    ASSERT_NE(bl, nullptr);
    // Only revenue is typed, so costs stay 0 and the income equals the 800 revenue, which also
    // lands at 27.
    type(*bl, 7, "800.00");
    EXPECT_EQ(env.totals(1, "PIT36L"), dec({"800.00", "0", "800.00", "0", "0"}));
    EXPECT_EQ(c.Pole(27), QStringLiteral("800.00"));
}

TEST(PitZCompute, WithoutTheAnnexTheTotalsAreZerosAndTheSetIsToldOff) {
    Env env;
    FormularzDane& f = env.annex("PIT36L");
    enter(f, {{27, "100.00"}}, 27);
    // The set holds only a PIT-36L annex, so asking for PIT-36 totals yields zeros and a dialog
    // naming the person and the return.
    EXPECT_EQ(env.totals(1, "PIT36"), dec({"0", "0", "0", "0", "0"}));
    ASSERT_FALSE(env.dialogs->shown.empty());
    EXPECT_EQ(env.dialogs->shown.back().text, QStringLiteral("Nie ma PITZ 1 -> PIT36"));
    // 36 repeats 27, as at 288.
    EXPECT_EQ(f.Pole(36), QStringLiteral("100.00")) << "the other return's annex is untouched";
}

TEST(PitZCompute, IdentificationFollowsThePersonAndExpertModeDerivesNothing) {
    Env env;
    FormularzDane& f = env.annex();
    // The NIP is read from the person's data at index 1 and the year from the set; both reach
    // positions 1 and 2 on the next Oblicz.
    env.z->aDaneOsobowe[1][1] = QStringLiteral("5250000007");
    env.z->cRok = QStringLiteral("2019");
    f.Oblicz();
    EXPECT_EQ(f.Pole(1), QStringLiteral("5250000007"));
    EXPECT_EQ(f.Pole(2), QStringLiteral("2019"));
    type(f, 3, "Nowak");
    // Typing the surname at 3 writes it back into the person's data at index 3.
    EXPECT_EQ(env.z->aDaneOsobowe[1][3], QStringLiteral("Nowak"));

    env.z->lTrybEksperta = true;
    enter(f, {{6, "1000.00"}, {14, "600.00"}}, 14);
    // In expert mode nothing is split: 10 and 16 keep the 0.00 from the run at 347.
    EXPECT_EQ(f.Pole(10), QStringLiteral("0.00")) << "as the last run left it";
    EXPECT_EQ(f.Pole(16), QStringLiteral("0.00"));
}

} // namespace pitz_compute_test
