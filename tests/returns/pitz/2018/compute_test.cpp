// The 2018 PIT/Z as registerForms2018 ships it: its 36-position record, the annex's one
// computation walking the 2018 table, and the totals the 2018 PIT-36 and PIT-36L take.
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/UslugiDzialalnosci.h"
#include "tests/support/RecordTests.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>
#include <map>

namespace pitz2018_compute_test {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;

// A set of the edition's forms as its program registers them.
struct Env : testsupport::ScriptedEnv {
    explicit Env(const suite::Edition& e = editions::edition2018(),
                 void (*rejestruj)(engine::FormRegistry&) = editions::registerForms2018)
        : ScriptedEnv(e) {
        rejestruj(registry);
        start();
    }
    // The person's PIT/Z on the return, in a new open set where the person's PIT-36 (option
    // `opcja`) or PIT-36L carries it.
    FormularzDane& annex(const char* zeznanie = "PIT36", int opcja = 0) {
        z = set();
        z->nSklada = 1;
        z->lPit36[1] = true;
        z->lPit36L[1] = true;
        z->StworzFormularze();
        z->nPit36Opcja[1] = opcja;
        engine::session().oAktywneZestawienie = z;
        FormularzDane* f = z->DodajFormularz(1, QStringLiteral("PITZ"), QString::fromLatin1(zeznanie));
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // A PIT/B copy of the taxpayer on the return with its part B.1 revenue and costs (at the
    // edition's positions): the totals a main return hands to PIT/Z.
    void pitB(const char* zeznanie, int pozycja, const char* przychod, const char* koszty) {
        FormularzDane* b = z->DodajFormularz(1, QStringLiteral("PITB"), QString::fromLatin1(zeznanie));
        ASSERT_NE(b, nullptr);
        testsupport::type(*b, pozycja, przychod);
        testsupport::type(*b, pozycja + 1, koszty);
    }
    QList<Decimal> totals(int person = 1, const char* zeznanie = "PIT36") {
        auto* pz = registry.service<zeznania::UslugiPitZ>();
        EXPECT_NE(pz, nullptr) << "the edition's forms provide the PIT/Z totals";
        return pz ? pz->OBLICZSUMYPITZ(*z, person, QString::fromLatin1(zeznanie)) : QList<Decimal>{};
    }
    std::shared_ptr<FormularzZestawienie> z;
};

// Writes the values as typed, then runs the computation as after a change of `changed`.
void enter(FormularzDane& f, const std::map<int, const char*>& values, int changed) {
    for (const auto& [n, v] : values)
        f.T(n, QString::fromLatin1(v));
    f.Oblicz(changed);
}

TEST(PitZ2018Record, ThirtySixPositionsTheLastWithoutAField) {
    Env env;
    const FormularzDane& f = env.annex();
    ASSERT_NO_FATAL_FAILURE(testsupport::sprawdzUklad(f, {.pozycje = 36,
                                                          .liczbySubPol = {{36, 0}},
                                                          .razem = 35,
                                                          .naStronie = {{1, 22}, {2, 13}},
                                                          .wOknie = {},
                                                          .dwaMiejsca = true}));
    const testsupport::MiejscePola miejsca[] = {{1, 1, 1, 1, 0}, {22, 1, 1, 22, 0}, {23, 1, 2, 1, 0}, {35, 1, 2, 13, 0}};
    testsupport::sprawdzMiejsca(f, miejsca);
    EXPECT_EQ(f.Pole(36), QString());
    EXPECT_EQ(f.W(36), Decimal());
    EXPECT_EQ(env.registry.find(QStringLiteral("PITZ"))->positions, f.LiczbaPol()) << "the edition's count";
}

// Figures worked by hand from the 2018 form: part B splits 6 and 7 between 10/14 and 11/15, nets
// each pair into 12/13 and 16/17, and gives 18 = 6, 19 = 7, 20 = 12, 21 = 13 + 17, 22 = 16;
// part C nets the loss 26 against the 20 % amount 28 into 29/30, 31 = 25 + 30, then 32 = 23,
// 33 = 24, 34 = 31, 35 = 29.
TEST(PitZ2018Compute, PartsBAndC) {
    struct Case {
        const char* name;
        const char* zeznanie;
        int opcja;
        std::map<int, const char*> values;
        int changed;
        std::map<int, const char*> positions; // W as read, capped
        QList<Decimal> totals;
    };
    const Case cases[] = {
        {"B: 10 typed 40000 of 100000", "PIT36", 0, {{6, "100000"}, {10, "40000"}}, 10,
         {{10, "40000"}, {14, "60000"}, {18, "100000"}, {22, "60000"}}, {100000, 0, 40000, 0, 60000}},
        {"B: 10 typed 120000 counts 100000", "PIT36", 0, {{6, "100000"}, {10, "120000"}}, 10,
         {{10, "100000"}, {14, "0"}}, {100000, 0, 100000, 0, 0}},
        {"B: 14 typed 30000", "PIT36", 0, {{6, "100000"}, {14, "30000"}}, 14, {{10, "70000"}, {16, "30000"}},
         {100000, 0, 70000, 0, 30000}},
        {"B: the exempt activity at a loss", "PIT36", 0,
         {{6, "20000"}, {7, "40000"}, {14, "10000"}, {15, "25000"}}, 15,
         {{10, "10000"}, {11, "15000"}, {13, "5000"}, {16, "0"}, {17, "15000"}, {21, "20000"}},
         {20000, 40000, 0, 20000, 0}},
        {"B: part C held at zero, its year emptied", "PIT36", 0, {{6, "10"}, {23, "500"}, {27, "2015"}, {28, "7"}}, 6,
         {{23, "0"}, {28, "0"}, {35, "0"}}, {10, 0, 10, 0, 0}},
        {"C: loss 5000 below the 20 % amount 8000", "PIT36", 1,
         {{23, "10000"}, {24, "15000"}, {26, "5000"}, {28, "8000"}}, 28,
         {{29, "0"}, {30, "3000"}, {31, "3000"}, {34, "3000"}}, {10000, 15000, 3000, 0, 0}},
        {"C: loss 8000 above the 20 % amount 5000", "PIT36", 1,
         {{23, "2000"}, {24, "10000"}, {26, "8000"}, {28, "5000"}}, 28, {{29, "3000"}, {30, "0"}, {31, "0"}},
         {2000, 10000, 0, 3000, 0}},
        {"PIT-36L annex with option 0: part C, part B held at zero", "PIT36L", 0,
         {{6, "999"}, {23, "500"}, {25, "500"}}, 25, {{6, "0"}, {32, "500"}, {34, "500"}}, {500, 0, 500, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        FormularzDane& f = env.annex(c.zeznanie, c.opcja);
        enter(f, c.values, c.changed);
        for (const auto& [n, v] : c.positions)
            EXPECT_EQ(f.W(n), suite::D(v)) << "position " << n;
        // The return takes the totals from PIT/B: a copy of the revenue and costs typed into the
        // part in use (6 and 7, or 23 and 24) leaves every figure as it is.
        const int pierwsza = QLatin1String(c.zeznanie) == QLatin1String("PIT36") && c.opcja == 0 ? 6 : 23;
        const auto wpisana = [&c](int n) { return c.values.count(n) ? c.values.at(n) : "0"; };
        env.pitB(c.zeznanie, 10, wpisana(pierwsza), wpisana(pierwsza + 1));
        EXPECT_EQ(env.totals(1, c.zeznanie), c.totals);
    }
}

// Every run limits both members of each pair by the current total: once 6 grows, 10 written
// as 6 − 14 reads in full.
TEST(PitZ2018Compute, TheSplitFollowsAGrownTotal) {
    Env env;
    FormularzDane& f = env.annex();
    enter(f, {{6, "100000"}, {10, "40000"}}, 10);
    ASSERT_EQ(f.W(14), Decimal(60000));
    enter(f, {{6, "150000"}}, 6);
    EXPECT_EQ(f.W(10), Decimal(90000));
    EXPECT_EQ(f.W(14), Decimal(60000));
}

// The 2018 PIT/B totals go into 6 to 9 when the totals are asked for, not when the annex is typed.
TEST(PitZ2018Compute, ThePitBTotalsComeWhenAsked) {
    Env env;
    FormularzDane& f = env.annex();
    FormularzDane* b = env.z->DodajFormularz(1, QStringLiteral("PITB"), QStringLiteral("PIT36"));
    ASSERT_NE(b, nullptr);
    testsupport::type(*b, 10, "5000");
    testsupport::type(*b, 11, "2000");
    enter(f, {{6, "1"}}, 6);
    EXPECT_EQ(f.W(6), Decimal(1));
    EXPECT_EQ(env.totals(), (QList<Decimal>{5000, 2000, 3000, 0, 0}));
    EXPECT_EQ(f.W(8), Decimal(3000));
}

TEST(PitZ2018Compute, WithoutTheAnnexTheTotalsAreZeros) {
    Env env;
    env.annex("PIT36L");
    EXPECT_EQ(env.totals(1, "PIT36"), (QList<Decimal>{0, 0, 0, 0, 0}));
    ASSERT_FALSE(env.dialogs->shown.empty());
    EXPECT_EQ(env.dialogs->shown.back().text, QStringLiteral("Nie ma PITZ 1 -> PIT36"));
}

// The same part B through both editions' tables: equal totals, each at its year's positions;
// 2019 nets the intellectual-property section (none here) in between.
TEST(PitZ2018Compute, BothEditionsShareTheComputation) {
    const struct {
        const char* name;
        const suite::Edition& edition;
        void (*rejestruj)(engine::FormRegistry&);
        int wyniki;       // first result position
        int rok;          // part C's year
        int pitBPrzychod; // PIT/B's part B.1 revenue, its costs next
    } cases[] = {
        {"2018", editions::edition2018(), editions::registerForms2018, 18, 27, 10},
        {"2019", editions::edition2019(), editions::registerForms2019, 22, 31, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Env env(c.edition, c.rejestruj);
        FormularzDane& f = env.annex();
        f.T(c.rok, QStringLiteral("2015"));
        enter(f, {{6, "1000"}, {7, "400"}, {14, "300"}}, 14);
        env.pitB("PIT36", c.pitBPrzychod, "1000", "400");
        EXPECT_EQ(env.totals(), (QList<Decimal>{1000, 400, 300, 0, 300}));
        EXPECT_EQ(f.W(c.wyniki), Decimal(1000));
        EXPECT_EQ(f.W(c.wyniki + 2), Decimal(300));
        EXPECT_EQ(f.Pole(c.rok), QString()) << "part C's year emptied";
    }
}

} // namespace pitz2018_compute_test
