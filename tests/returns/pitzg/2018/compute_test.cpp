// The 2018 PIT/ZG as registerForms2018 ships it: its record, the computation and the copy
// queries driven by the 2018 table, and the PIT-36 that takes the copy.
#include "PitZG2018Fixture.h"

#include "editions/2019/Edition2019.h"
#include "returns/pitzg/PitZGKopie.h"
#include "returns/pitzg/2019/PitZGRecord.h"
#include "returns/pitzg/PitZGRecord.h"
#include "tests/support/RecordTests.h"

#include <gtest/gtest.h>

using namespace zg2018;

namespace pitzg2018_compute_test {

// One typed entry: the position, the sub-field it goes to, and the text.
struct Input {
    int position, sub;
    const char* text;
};

// Copies without a number count as 0, so lists compare as plain integers in the order the query
// gives.
std::vector<int> copyNumbers(const QList<FormularzDane*>& copies) {
    std::vector<int> out;
    for (const FormularzDane* f : copies)
        out.push_back(f->nZalacznikNr.value_or(0));
    return out;
}

TEST(PitZG2018Record, ThirtyFivePositionsOnOnePageWithTheCalculatorBehindTheIncomes) {
    Env env;
    auto z = env.open();
    const FormularzDane& f = newCopy(*z);
    // Position 1 and positions 30, 32 and 34 have three sub-fields each: 35 + 4 × 2 = 43 fields in
    // all. Page 1 holds 37 of them, the other 6 sit in window 96.
    ASSERT_NO_FATAL_FAILURE(testsupport::sprawdzUklad(f, {.pozycje = 35,
                                                          .liczbySubPol = {{1, 3}, {30, 3}, {32, 3}, {34, 3}},
                                                          .razem = 43,
                                                          .naStronie = {{1, 37}},
                                                          .wOknie = {{96, 6}},
                                                          .dwaMiejsca = true}));
    // Position 1 takes fields 1 to 3, which moves position 2 to field 4 and position n to n + 2 up
    // to 35 at 37. Sub-fields 2 and 3 of 30, 32 and 34 sit at fields 1 and 2 of window 96.
    const testsupport::MiejscePola miejsca[] = {
        {1, 1, 1, 1, 0},  {1, 3, 1, 3, 0},  {2, 1, 1, 4, 0},  {7, 1, 1, 9, 0},   {29, 1, 1, 31, 0},
        {30, 1, 1, 32, 0}, {30, 2, 1, 1, 96}, {30, 3, 1, 2, 96}, {32, 3, 1, 2, 96}, {34, 1, 1, 36, 0},
        {34, 2, 1, 1, 96}, {34, 3, 1, 2, 96}, {35, 1, 1, 37, 0},
    };
    testsupport::sprawdzMiejsca(f, miejsca);
    // The count the edition registers must match what the record declares.
    EXPECT_EQ(env.registry.find(QStringLiteral("PITZG"))->positions, f.LiczbaPol()) << "the edition's count";
}

TEST(PitZG2018Compute, SectionsDeriveTheirFiguresAndTheReturnOfTheCopy) {
    struct Check {
        int position;
        const char* value; // as W reads it, capped
    };
    struct Case {
        const char* name;
        std::vector<Input> inputs;
        std::vector<Check> checks;
        const char* info;
    };
    // Row 1's tax 2000 reads as 1500, its revenue plus costs. In row 2 the 3500 reads as the row's
    // revenue 3000, which goes into 29 but not 27.
    const Case cases[] = {
        {"row 1: the tax reads its row's 1500",
         {{8, 1, "1000.00"}, {9, 1, "500.00"}, {10, 1, "2000.00"}},
         {{10, "1500"}, {27, "1000"}, {28, "500"}, {29, "1500"}},
         "PIT36"},
        {"a tax in a row of no amounts reads 0 and names no return",
         {{17, 1, "300.00"}},
         {{17, "0"}, {29, "0"}},
         ""},
        {"row 2's revenue caps its tax but is not summed",
         {{11, 1, "3000.00"}, {14, 1, "3500.00"}},
         {{14, "3000"}, {27, "0"}, {29, "3000"}},
         "PIT36"},
        // A loss still goes with its return, which takes the revenue and the costs.
        {"PIT-38's income below its costs is 0 and names PIT-38",
         {{32, 2, "800.00"}, {32, 3, "1000.00"}},
         {{32, "0"}},
         "PIT38"},
        {"a PIT-36L loss", {{30, 2, "1000.00"}, {30, 3, "1500.00"}}, {{30, "0"}}, "PIT36L"},
        {"PIT-39 costs alone at 34", {{34, 3, "10.00"}}, {{34, "0"}}, "PIT39"},
        {"PIT-38's income below its costs, a tax: PIT-38",
         {{32, 2, "800.00"}, {32, 3, "1000.00"}, {33, 1, "50.00"}},
         {{32, "0"}, {33, "50"}},
         "PIT38"},
        {"C.1 and C.2: PIT-36", {{31, 1, "10.00"}, {18, 1, "100.00"}}, {{27, "100"}}, "PIT36"},
        {"PIT-36L", {{30, 2, "1000.00"}, {30, 3, "400.00"}}, {{30, "600"}}, "PIT36L"},
        {"PIT-39 at 34 and 35", {{34, 2, "900.00"}, {34, 3, "100.00"}}, {{34, "800"}}, "PIT39"},
        {"PIT-38 over PIT-39", {{35, 1, "5.00"}, {33, 1, "7.00"}}, {}, "PIT38"},
    };
    Env env;
    // Each case gets a new set and a new copy, so no case sees another's entries.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto z = env.open();
        FormularzDane& f = newCopy(*z);
        for (const Input& in : c.inputs)
            type(f, in.position, in.text, in.sub);
        for (const Check& k : c.checks)
            EXPECT_EQ(f.W(k.position), D(k.value)) << k.position;
        // cInfo is the return the copy goes with: empty when nothing counts, and PIT-38 when both
        // PIT-38 and PIT-39 positions are filled.
        EXPECT_EQ(f.cInfo, QString::fromLatin1(c.info));
    }
}

// The copy's own figures come first, then the PIT-36 is recomputed: it takes the edit at once.
// In expert mode it is left as the user typed it.
TEST(PitZG2018Compute, ThePitThirtySixTakesTheEditAtOnceOutsideExpertMode) {
    Env env;
    auto z = env.open();
    FormularzDane& pit36 = *z->ZnajdzFormularz(1, QStringLiteral("PIT36"));
    FormularzDane& copy = newCopy(*z);
    // Typing at 8 runs the copy and then the PIT-36, so 199 follows at once: 1000, then 1000 + 250
    // after 12.
    type(copy, 8, "1000.00");
    EXPECT_EQ(pit36.W(kPit36ZG), D("1000.00"));
    type(copy, 12, "250.00");
    EXPECT_EQ(pit36.W(kPit36ZG), D("1250.00")) << "27 as it now stands, not before the edit";

    z->lTrybEksperta = true;
    // Under expert mode the typed 7.00 must survive, and the run counter shows no PIT-36
    // computation happens at all.
    pit36.T(kPit36ZG, QStringLiteral("7.00"));
    const int runs = *env.pit36Runs;
    type(copy, 8, "2000.00");
    EXPECT_EQ(pit36.Pole(kPit36ZG), QStringLiteral("7.00"));
    EXPECT_EQ(*env.pit36Runs, runs) << "no computation of the PIT-36 runs over what the expert typed";
    EXPECT_EQ(copy.W(27), D("1250.00")) << "nor of the copy's own totals";
}

// A foreign business loss goes with PIT-36L as an income does: both copies' revenue and costs
// make PIT-36L's business row, netted once, and both count as its annexes.
TEST(PitZG2018Compute, AForeignLossGoesWithPitThirtySixL) {
    Env env;
    // A set with PIT-36L alone, so both copies can only go with PIT-36L.
    std::shared_ptr<FormularzZestawienie> z = env.set();
    z->lPit36L[1] = true;
    z->StworzFormularze();
    engine::session().oAktywneZestawienie = z;
    FormularzDane& income = newCopy(*z);
    type(income, 30, "3000.00", 2);
    type(income, 30, "1000.00", 3);
    FormularzDane& loss = newCopy(*z);
    type(loss, 30, "1000.00", 2);
    // Costs 1500 above revenue 1000 still name PIT-36L.
    type(loss, 30, "1500.00", 3);
    EXPECT_EQ(loss.cInfo, QStringLiteral("PIT36L"));
    z->ObliczWszystko();
    // 3000 - 1000 + 1000 - 1500 = 1500, tax 1500 x 19 % = 285.
    const FormularzDane& pit36l = *z->ZnajdzFormularz(1, QStringLiteral("PIT36L"));
    // Revenue 3000 + 1000 = 4000, costs 1000 + 1500 = 2500, net 1500 with no loss at 16, tax 285;
    // 148 counts the two copies.
    const std::pair<int, const char*> figures[] = {{13, "4000.00"}, {14, "2500.00"}, {15, "1500.00"},
                                                   {16, "0.00"},    {43, "285.00"},  {148, "2"}};
    for (const auto& [n, v] : figures)
        EXPECT_EQ(pit36l.Pole(n), QString::fromLatin1(v)) << n;
    // The open set is cleared so it does not reach later tests.
    engine::session().oAktywneZestawienie.reset();
}

TEST(PitZG2018Queries, CopiesByReturnAndTheirFigures) {
    Env env;
    auto z = env.open(3);
    // Mode 3 gives the spouse a PIT-36 as well, so the copy at 646 must stay out of person 1's
    // lists.
    newCopy(*z);                              // 1: nothing entered
    FormularzDane& l = newCopy(*z);           // 2: PIT-36L
    type(l, 30, "1000.00", 2);
    type(l, 30, "400.00", 3);
    type(l, 31, "20.00");
    type(newCopy(*z), 33, "5.00");            // 3: PIT-38
    type(newCopy(*z), 8, "300.00");           // 4: PIT-36
    type(newCopy(*z, 2), 8, "99.00");         // the spouse's

    const struct {
        int kind;
        std::vector<int> copies;
    } lists[] = {{0, {1, 2, 3, 4}}, {1, {1, 4}}, {2, {2}}, {3, {3}}, {4, {}}, {5, {}}};
    for (const auto& c : lists) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(copyNumbers(pitzg::WSZYSTKIEPITZG(*z, 1, c.kind)), c.copies);
        EXPECT_EQ(env.queries().ILEPITZG(*z, 1, c.kind), int(c.copies.size()));
    }
    EXPECT_EQ(env.queries().KWOTA26PITZG(*z, 1), D("300.00")) << "the empty copy adds nothing";

    const struct {
        const char* kod;
        std::array<const char*, 3> figures;
    } sums[] = {{"PIT36L", {"1000", "400", "20"}},
                {"PIT38", {"0", "0", "5"}},
                {"PIT39", {"0", "0", "0"}},
                {"PIT36", {"0", "0", "0"}}};
    for (const auto& c : sums) {
        SCOPED_TRACE(c.kod);
        // Each entry reads revenue, costs and tax: PIT-36L's 1000, 400 and 20 from copy 2, and
        // only PIT-38's tax 5 from copy 3.
        const auto got = env.queries().POBIERZPRZYCHODIKOSZTYIPODATEKZPITZG(*z, 1, QString::fromLatin1(c.kod));
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(got[k], D(c.figures[k])) << k;
    }
}

// One computation and one set of queries serve both years, each by its own table: the PIT-39
// income stands at 36 in 2019 and at 34 in 2018, where 2019 has PIT-38's second income.
TEST(PitZGEditions, EachYearsTableDrivesTheSharedComputationAndQueries) {
    struct Year {
        const suite::Edition& edition;
        void (*registerForms)(engine::FormRegistry&);
        int pit39Income;
        const char* infoOf34;
        std::array<const char*, 3> pit39; // revenue, costs, tax of both copies
    };
    const Year years[] = {
        {editions::edition2019(), pitzg::registerPitZG, 36, "PIT38", {"900", "0", "30"}},
        {editions::edition2018(), editions::registerForms2018, 34, "PIT39", {"1400", "200", "30"}},
    };
    for (const Year& y : years) {
        SCOPED_TRACE(y.edition.year);
        // Each year gets its own environment, with registration before start().
        testsupport::ScriptedEnv env(y.edition);
        y.registerForms(env.registry);
        env.start();
        std::shared_ptr<FormularzZestawienie> z = env.set();
        z->lPit38[1] = z->lPit39[1] = true;
        z->StworzFormularze();
        engine::session().oAktywneZestawienie = z;
        auto* queries = env.registry.service<zeznania::UslugiPitZG>();
        ASSERT_NE(queries, nullptr);

        FormularzDane& a = newCopy(*z);
        type(a, 34, "500.00", 2);
        type(a, 34, "200.00", 3);
        // 500 − 200 = 300 in both years, but position 34 names PIT-38 in 2019 and PIT-39 in 2018.
        EXPECT_EQ(a.W(34), D("300")) << "a calculator income in either year";
        EXPECT_EQ(a.cInfo, QString::fromLatin1(y.infoOf34));

        FormularzDane& b = newCopy(*z);
        type(b, y.pit39Income, "900.00", 2);
        type(b, y.pit39Income + 1, "30.00");
        EXPECT_EQ(b.cInfo, QStringLiteral("PIT39"));
        // In 2018 copy a counts for PIT-39 too: revenue 500 + 900 = 1400, costs 200. In 2019 only
        // copy b counts: 900 and 0. The tax is 30 in both years.
        const auto pit39 = queries->POBIERZPRZYCHODIKOSZTYIPODATEKZPITZG(*z, 1, QStringLiteral("PIT39"));
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(pit39[k], D(y.pit39[k])) << k;
        // Cleared so the next year's set is the only open one.
        engine::session().oAktywneZestawienie.reset();
    }
}

} // namespace pitzg2018_compute_test
