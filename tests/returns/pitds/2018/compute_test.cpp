// The 2018 PIT/DS as registerForms2018 ships it: its record of 31 positions, the computation of
// both years with part E on copy 1, and the totals the 2018 PIT-36 and PIT-36L take.
#include "PitDS2018Fixture.h"

#include "returns/common/UslugiDzialalnosci.h"
#include "returns/pitds/2018/PitDSRok.h"
#include "returns/pitds/2019/PitDSRok.h"
#include "returns/pitds/PitDSRecord.h"
#include "tests/support/RecordTests.h"

namespace pitds2018_compute_test {

using namespace ds2018;

struct Wpis {
    int pozycja, sub;
    const char* tekst;
};

TEST(PitDS2018Record, ThirtyOnePositionsWithPartEOnPageThree) {
    Env env;
    FormularzDane& fd = env.attach();
    std::map<int, int> subPola{{31, 0}};
    for (int p = 7; p <= 24; ++p)
        subPola[p] = 3;
    testsupport::sprawdzUklad(fd, {.pozycje = 31,
                                   .liczbySubPol = subPola,
                                   .razem = 6 + 21 + 33 + 4 + 2,
                                   .naStronie = {{1, 27}, {2, 37}, {3, 2}},
                                   .wOknie = {},
                                   .dwaMiejsca = true});
    const testsupport::MiejscePola miejsca[] = {{29, 1, 3, 1, 0, 2}, {30, 1, 3, 2, 0, 2}, {25, 1, 2, 34, 0, 2}};
    testsupport::sprawdzMiejsca(fd, miejsca);
}

// Cases of the computation worked from the form: one copy each unless said.
TEST(PitDS2018Compute, RowsSharesAndPartE) {
    struct Case {
        const char* name;
        std::vector<Wpis> wpisane;  // typed one after another, each computed
        std::vector<Wpis> oczekiwane;
    };
    const Case cases[] = {
        {"section number 5", {{9, 2, "5"}}, {{9, 2, "05"}}},
        {"section number 0", {{16, 1, "0"}}, {{16, 1, ""}}},
        {"section number empty", {{9, 3, ""}}, {{9, 3, ""}}},
        // 50% of 1000 = 500.00, whichever of the two is typed last.
        {"share then revenue", {{18, 1, "50"}, {19, 1, "1000"}}, {{20, 1, "500.00"}}},
        {"revenue then share", {{19, 2, "1000"}, {18, 2, "50"}}, {{20, 2, "500.00"}}},
        // Costs 400 at 50%: 22 = 200.00, 20 stays as typed; 23 = 1000 - 400, 24 = 123 - 200.
        {"costs alone",
         {{18, 1, "50"}, {19, 1, "1000"}, {20, 1, "123"}, {21, 1, "400"}},
         {{20, 1, "123"}, {22, 1, "200.00"}, {23, 1, "600.00"}, {24, 1, "-77.00"}}},
        // Costs 1500 above revenue 1000: the row's loss and part D's.
        {"part B loss",
         {{11, 1, "1000"}, {12, 1, "1500"}},
         {{13, 1, "-500.00"}, {25, 1, "1000.00"}, {26, 1, "1500.00"}, {27, 1, "0.00"}, {28, 1, "500.00"}}},
        {"one copy is numbered with a blank first", {{11, 1, "1"}}, {{3, 1, " 1"}}},
        {"copy 1's unanswered questions are no", {{11, 1, "1"}}, {{29, 1, "2.00"}, {30, 1, "2.00"}}},
        {"an answer yes stays", {{29, 1, "1"}}, {{29, 1, "1"}, {30, 1, "2.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        FormularzDane& fd = env.attach();
        for (const Wpis& w : c.wpisane)
            type(fd, w.pozycja, w.tekst, w.sub);
        for (const Wpis& w : c.oczekiwane)
            EXPECT_EQ(fd.Pole(w.pozycja, w.sub), QString::fromUtf8(w.tekst)) << w.pozycja << "/" << w.sub;
    }
}

// A full recomputation keeps the attributable amounts typed over the share's.
TEST(PitDS2018Compute, AFullRecomputationKeepsTwentyAndTwentyTwo) {
    Env env;
    FormularzDane& fd = env.attach();
    for (const Wpis& w : {Wpis{18, 1, "50"}, Wpis{19, 1, "1000"}, Wpis{21, 1, "400"}})
        type(fd, w.pozycja, w.tekst, w.sub);
    fd.TSub(20, 1, QStringLiteral("123"));
    fd.TSub(22, 1, QStringLiteral("45"));
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(20, 1), QStringLiteral("123"));
    EXPECT_EQ(fd.Pole(22, 1), QStringLiteral("45"));
    EXPECT_EQ(fd.Pole(24, 1), QStringLiteral("78.00"));
}

// Two copies: revenue 600 (copy 1, part B) + 400 (copy 2, 50% of 800 in part C) = 1000, costs
// 1500 (copy 1): copy 1 shows the totals and answers part E no; copy 2 holds zeros in 25 to 30,
// and the returns' service gives the same four figures.
TEST(PitDS2018Compute, PartsDAndEOnCopyOneZerosOnCopyTwo) {
    Env env;
    FormularzDane& first = env.attach();
    FormularzDane& second = env.attach();
    type(first, 11, "600");
    type(first, 12, "1500");
    type(second, 19, "800", 2);
    type(second, 18, "50", 2);
    second.TSub(29, 1, QStringLiteral("1"));
    second.Oblicz();
    first.Oblicz();
    const char* pierwsza[] = {"1000.00", "1500.00", "0.00", "500.00", "2.00", "2.00"};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(first.Pole(25 + k), QString::fromLatin1(pierwsza[k])) << 25 + k;
        EXPECT_EQ(second.Pole(25 + k), QStringLiteral("0.00")) << 25 + k;
    }
    EXPECT_EQ(first.Pole(3), QStringLiteral(" 2"));
    auto* uslugi = env.registry.service<zeznania::UslugiPitDS>();
    ASSERT_NE(uslugi, nullptr) << "the 2018 returns take the totals through the registry";
    EXPECT_EQ(uslugi->OBLICZSUMYPITDS(*env.z, 1, QStringLiteral("PIT36")), suite::Ds({"1000", "1500", "0", "500"}));
    EXPECT_EQ(uslugi->OBLICZSUMYPITDS(*env.z, 1, QStringLiteral("PIT36L")), suite::Ds({"0", "0", "0", "0"}));
}

// In expert mode only the identification follows the set: every computed position, part E's
// included, keeps what it holds.
TEST(PitDS2018Compute, ExpertModeKeepsTheComputedPositions) {
    Env env;
    FormularzDane& fd = env.attach();
    env.z->lTrybEksperta = true;
    env.z->aDaneOsobowe[1][3] = QStringLiteral("Nowak");
    const Wpis trzymane[] = {{3, 1, " 7"}, {9, 1, "5"},   {13, 1, "9"},  {16, 1, "0"},  {20, 1, "1"},
                             {22, 1, "2"}, {23, 1, "3"},  {24, 1, "4"},  {25, 1, "5"},  {26, 1, "6"},
                             {27, 1, "7"}, {28, 1, "8"},  {29, 1, "3"},  {30, 1, ""}};
    for (const Wpis& w : trzymane)
        fd.TSub(w.pozycja, w.sub, QString::fromLatin1(w.tekst));
    type(fd, 11, "100");
    type(fd, 19, "100");
    type(fd, 18, "50");
    for (const Wpis& w : trzymane)
        EXPECT_EQ(fd.Pole(w.pozycja, w.sub), QString::fromLatin1(w.tekst)) << w.pozycja;
    EXPECT_EQ(fd.Pole(4), QStringLiteral("Nowak"));
}

// One computation and one record for both years: the same typing gives the same figures, and
// only the 2018 table adds part E.
TEST(PitDSBothYears, TheTablesRunThroughOneComputation) {
    struct Rok {
        const char* name;
        const suite::Edition* edycja;
        const pitds::TabelaPitDS* tabela;
        int pozycji;
        const char* pytanie29;
    };
    const Rok lata[] = {{"2019", &editions::edition2019(), &pitds::kPitDS2019, 28, ""},
                        {"2018", &editions::edition2018(), &pitds::kPitDS2018, 31, "2.00"}};
    for (const Rok& r : lata) {
        SCOPED_TRACE(r.name);
        testsupport::ScriptedEnv env(*r.edycja);
        pitds::registerPitDS(env.registry, *r.tabela);
        env.start();
        auto z = env.set();
        z->nSklada = 1;
        FormularzDane& fd = *z->DodajFormularz(1, QStringLiteral("PITDS"), QStringLiteral("PIT36"));
        EXPECT_EQ(fd.LiczbaPol(), r.pozycji);
        type(fd, 19, "1000", 3);
        type(fd, 18, "25", 3);
        type(fd, 21, "200", 3);
        // 25% of 1000 and of 200; 23 = 800, 24 = 250 - 50.
        const Wpis oczekiwane[] = {{20, 3, "250.00"}, {22, 3, "50.00"}, {23, 3, "800.00"}, {24, 3, "200.00"},
                                   {25, 1, "250.00"}, {26, 1, "50.00"}, {27, 1, "200.00"}, {28, 1, "0.00"},
                                   {29, 1, r.pytanie29}};
        for (const Wpis& w : oczekiwane)
            EXPECT_EQ(fd.Pole(w.pozycja, w.sub), QString::fromLatin1(w.tekst)) << w.pozycja << "/" << w.sub;
    }
}

// Part E and the row figures come back from a saved 2018 set where they were.
TEST(PitDS2018Record, ASavedSetReadsBackThePositions) {
    Env env;
    FormularzDane& fd = env.attach();
    type(fd, 29, "1");
    type(fd, 14, "Wieś 1", 3);
    type(fd, 11, "700", 2);
    std::unique_ptr<FormularzZestawienie> kopia;
    testsupport::zapiszIOtworz(env, *env.z, kopia);
    ASSERT_TRUE(kopia);
    const FormularzDane* back = kopia->ZnajdzFormularz(1, QStringLiteral("PITDS"), 1, QStringLiteral("PIT36"));
    ASSERT_NE(back, nullptr);
    testsupport::sprawdzTeSamePola(*back, fd);
    EXPECT_EQ(back->Pole(29), QStringLiteral("1"));
}

} // namespace pitds2018_compute_test
