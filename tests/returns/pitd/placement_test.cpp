// Where the PIT/D has sides and how the spouses' application splits them, from the set alone.
#include "returns/pitd/PitDPlacement.h"
#include "tests/returns/pitd/PitDFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace pitdtest;

// Each case sets up a fresh set from the scripted environment, with no forms opened, and checks
// all eight placement answers against it. The column numbers follow the filer: with the taxpayer
// on PIT-28 and the spouse on PIT-37, filing as the taxpayer gives 1 and 2, and filing as the
// spouse swaps them to 2 and 1.
TEST(PitDPlacement, SidesApplicationsAndColumnsFollowTheSet) {
    struct Case {
        const char* name;
        int mode;
        Sklada sklada;
        int kogo;
        bool aktywny28, aktywny3637, osobno28, osobno3637, wniosek28, wniosek3637;
        int kolumny28, kolumny3637;
    };
    // The first case shows that mode 1 reads only the taxpayer's flags: the spouse's PIT-28 and
    // PIT-37 flags are left set, yet nothing opens for PIT-36/37 and no application is made.
    const Case cases[] = {
        {"alone on PIT-28, a stale spouse flag", 1, {.t28 = true, .s28 = true, .s37 = true}, 1,
         true, false, false, false, false, false, 0, 0},
        {"alone on PIT-28 and PIT-37", 1, {.t28 = true, .t37 = true}, 1, true, true, false, false, false, false, 0, 0},
        {"joint, both on PIT-37", 2, {.t37 = true, .s37 = true}, 1, false, true, false, false, false, false, 0, 0},
        {"joint, only the spouse on PIT-28", 2, {.t37 = true, .s28 = true}, 1, true, true, false, false, false, false,
         0, 0},
        {"separate, both on PIT-37", 3, {.t37 = true, .s37 = true}, 1, false, true, false, true, false, true, 0, 3},
        {"separate, only the spouse on PIT-36, filed by the spouse", 3, {.s36 = true}, 2,
         false, true, false, false, false, true, 0, 1},
        {"separate, only the spouse on PIT-36, filed by the taxpayer", 3, {.s36 = true}, 1,
         false, true, false, false, false, true, 0, 2},
        {"separate, taxpayer PIT-28, spouse PIT-37", 3, {.t28 = true, .s37 = true}, 1,
         true, true, false, false, true, true, 1, 2},
        {"separate, taxpayer PIT-28, spouse PIT-37, filed by the spouse", 3, {.t28 = true, .s37 = true}, 2,
         true, true, false, false, true, true, 2, 1},
        {"separate, both on PIT-28", 3, {.t28 = true, .s28 = true}, 2, true, false, true, false, true, false, 3, 0},
    };
    testsupport::ScriptedEnv env;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto z = env.set();
        // The mode goes in before the return flags and the filer, so ustawSklada and the
        // predicates all see the case's mode.
        z->nSklada = c.mode;
        ustawSklada(*z, c.sklada);
        z->nPitDKogo = c.kogo;
        EXPECT_EQ(pitd::AKTYWNYPITDDLAPIT28(*z), c.aktywny28);
        EXPECT_EQ(pitd::AKTYWNYPITDDLAPIT3637(*z), c.aktywny3637);
        EXPECT_EQ(pitd::OSOBNOPITDDLAPIT28(*z), c.osobno28);
        EXPECT_EQ(pitd::OSOBNOPITDDLAPIT3637(*z), c.osobno3637);
        EXPECT_EQ(pitd::WNIOSEKMALZONKOWPITDDLAPIT28(*z), c.wniosek28);
        EXPECT_EQ(pitd::WNIOSEKMALZONKOWPITDDLAPIT3637(*z), c.wniosek3637);
        EXPECT_EQ(pitd::KTOWNIOSEKMALZONKOWPITDDLAPIT28(*z), c.kolumny28);
        EXPECT_EQ(pitd::KTOWNIOSEKMALZONKOWPITDDLAPIT3637(*z), c.kolumny3637);
    }
}

TEST(PitDRecord, PositionsSubFieldsAndTheirPlaces) {
    Env env;
    auto z = env.open(1, {.t37 = true});
    FormularzDane& fd = pitD(*z);
    ASSERT_EQ(fd.LiczbaPol(), 35);
    for (int n = 1; n <= 35; ++n) {
        // The expected sub-field counts: position 10 has 4, positions 1 and 2 have 3, position 17
        // has 2, and every other position has 1.
        const int oczekiwane = n == 10 ? 4 : (n == 1 || n == 2) ? 3 : n == 17 ? 2 : 1;
        EXPECT_EQ(fd.LiczbaSubPol(n), oczekiwane) << n;
    }
    struct Miejsce {
        int pozycja, sub, strona, pole, okno;
    };
    // Each entry is position, sub-field, page, page field and window. Position 10's first
    // sub-field sits on page 1 field 14, while its second and fourth sub-fields sit in worksheet
    // window 1, fields 1 and 3. Positions 23 to 35 fill page 2 fields 1 to 13.
    const Miejsce miejsca[] = {{1, 3, 1, 3, 0},  {2, 1, 1, 4, 0},  {9, 1, 1, 13, 0}, {10, 1, 1, 14, 0},
                               {10, 2, 1, 1, 1}, {10, 4, 1, 3, 1}, {16, 1, 1, 20, 0}, {17, 2, 1, 22, 0},
                               {22, 1, 1, 27, 0}, {23, 1, 2, 1, 0}, {35, 1, 2, 13, 0}};
    for (const Miejsce& m : miejsca) {
        const engine::FormularzDanePole* p = fd.Sub(m.pozycja, m.sub);
        ASSERT_NE(p, nullptr) << m.pozycja << "/" << m.sub;
        EXPECT_EQ(p->nStrona, m.strona) << m.pozycja << "/" << m.sub;
        EXPECT_EQ(p->nPole, m.pole) << m.pozycja << "/" << m.sub;
        EXPECT_EQ(p->nSumator, m.okno) << m.pozycja << "/" << m.sub;
    }
}

// The PIT/D's person is the set's, whatever person the record itself was made for.
TEST(PitDRecord, ItsPersonIsTheSets) {
    Env env;
    auto z = env.open(3, {.t37 = true, .s37 = true}, 2);
    FormularzDane& fd = pitD(*z);
    // The record's own person is forced to 1 after opening, yet KtoSklada still gives the set's
    // filer, 2.
    fd.nSklada = 1;
    EXPECT_EQ(fd.KtoSklada(), 2);
}

} // namespace
