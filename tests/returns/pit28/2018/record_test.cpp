// The 2018 PIT-28 record as registerForms2018 declares it: 156 positions, the sub-fields of
// each in the order the 2018 set file keeps, the hooks, and a set that saves and reopens.
#include "Pit28_2018Fixture.h"

#include "tests/support/RecordTests.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using pit28test::Env2018;
using pit28test::pit28Of;

namespace pit28_2018_record_test {

// Pages of 73, 27, 26 and 31 fields; 3 and 154 hold nothing; the nine justification lines of
// 6 and the typed 1% of 140 are kept in the record only.
TEST(Pit28_2018Record, Layout) {
    Env2018 env;
    auto z = env.set();
    const FormularzDane& fd = pit28Of(*z);
    testsupport::sprawdzUklad(fd, {.pozycje = 156,
                                   .liczbySubPol = {{1, 3}, {3, 0}, {6, 10}, {140, 2}, {151, 2}, {154, 0}},
                                   .razem = 167,
                                   .naStronie = {{1, 73}, {2, 27}, {3, 26}, {4, 31}},
                                   .wOknie = {{-1, 10}},
                                   .dwaMiejsca = true});
    const testsupport::MiejscePola miejsca[] = {
        {1, 1, 1, 1, 0},    {1, 3, 1, 3, 0},    {2, 1, 1, 4, 0},   {4, 1, 1, 5, 0},    {6, 1, 1, 7, 0},
        {6, 2, 1, 1, -1},   {6, 10, 1, 1, -1},  {19, 1, 1, 20, 0}, {72, 1, 1, 73, 0},  {73, 1, 2, 1, 0},
        {99, 1, 2, 27, 0},  {100, 1, 3, 1, 0},  {125, 1, 3, 26, 0}, {126, 1, 4, 1, 0}, {140, 1, 4, 15, 0},
        {140, 2, 1, 1, -1}, {151, 2, 4, 27, 0}, {153, 1, 4, 29, 0}, {155, 1, 4, 30, 0}, {156, 1, 4, 31, 0},
    };
    testsupport::sprawdzMiejsca(fd, miejsca);
    // Page 1, field 1 is the identifier kind, never one of the hidden stores naming it too.
    EXPECT_EQ(fd.ZnajdzNrPola(1, 1), 1);
    EXPECT_EQ(fd.ZnajdzNrSubPola(1, 1), 1);
}

TEST(Pit28_2018Record, NumbersAreStoredWithTwoDecimals) {
    Env2018 env;
    auto z = env.set();
    FormularzDane& fd = pit28Of(*z);
    fd.P(123, suite::D("1234.5"));
    EXPECT_EQ(fd.Pole(123), QStringLiteral("1234.50"));
}

TEST(Pit28_2018Record, InstallsTheComputeAndOpenHooks) {
    testsupport::sprawdzHakiObliczeniaIOtwarcia<Env2018>(QStringLiteral("PIT28"));
}

// Every sub-field, the hidden ones included, comes back from a saved 2018 set at its own
// position and sub-field.
TEST(Pit28_2018Record, SavedSetReloadsEverySubField) {
    testsupport::sprawdzZapisKazdegoPola<Env2018>(QStringLiteral("PIT28"), 156, 73, {3, 154});
}

} // namespace pit28_2018_record_test
