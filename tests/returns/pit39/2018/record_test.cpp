// The 2018 PIT-39 record as the 2018 program declares it: the sub-fields of each position in
// their declared order (the 2018 file format), bound by explicit field numbers, the hooks, and
// a set that saves and reopens unchanged.
#include "Pit39Fixture2018.h"

#include "tests/support/RecordTests.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using pit39test::Env2018;
using pit39test::pit39Of;

namespace pit39_2018_record_test {

TEST(Pit39Record2018, SubFieldsPagesAndWindows) {
    Env2018 env;
    auto z = env.set();
    const FormularzDane& fd = pit39Of(*z);
    ASSERT_NO_FATAL_FAILURE(testsupport::sprawdzUklad(
        fd, {.pozycje = 55,
             .liczbySubPol = {{1, 3}, {3, 0}, {6, 10}, {20, 3}, {21, 3}, {28, 6}, {30, 3}, {31, 13}, {49, 2},
                              {54, 0}},
             .razem = 88,
             .naStronie = {{1, 30}, {2, 25}},
             .wOknie = {{-1, 10}, {1, 5}, {2, 4}, {97, 2}, {99, 12}},
             .dwaMiejsca = true}));
    for (int n : {3, 54})
        EXPECT_EQ(fd.Pole(n), QString()) << n;
}

// Page 1's field n is position n from 4 to 29 and field 30 the document number; page 2's field
// 25 is the proxy, 55. A lookup by page and field finds the page field's own position.
TEST(Pit39Record2018, FieldsWindowsAndLookups) {
    const testsupport::MiejscePola cases[] = {
        {1, 1, 1, 1, 0},   {1, 3, 1, 3, 0},   {2, 1, 1, 30, 0},  {4, 1, 1, 4, 0},   {6, 1, 1, 6, 0},
        {7, 1, 1, 7, 0},   {19, 1, 1, 19, 0}, {20, 1, 1, 20, 0}, {20, 2, 1, 1, 2},  {20, 3, 1, 2, 2},
        {21, 2, 1, 1, 2},  {21, 3, 1, 2, 2},  {28, 1, 1, 28, 0}, {28, 2, 1, 1, 1},  {28, 6, 1, 5, 1},
        {29, 1, 1, 29, 0}, {6, 2, 1, 1, -1},  {6, 10, 1, 1, -1}, {30, 1, 2, 1, 0},  {30, 3, 1, 2, 97},
        {31, 13, 1, 12, 99}, {49, 1, 2, 20, 0}, {49, 2, 1, 1, -1}, {53, 1, 2, 24, 0}, {55, 1, 2, 25, 0},
    };
    Env2018 env;
    auto z = env.set();
    const FormularzDane& fd = pit39Of(*z);
    testsupport::sprawdzMiejsca(fd, cases);
    for (int pole = 4; pole <= 29; ++pole)
        EXPECT_EQ(fd.ZnajdzNrPola(1, pole), pole) << pole;
    EXPECT_EQ(fd.ZnajdzNrPola(1, 30), 2);
    EXPECT_EQ(fd.ZnajdzNrPola(2, 25), 55);
}

TEST(Pit39Record2018, InstallsTheComputeAndOpenHooks) {
    testsupport::sprawdzHakiObliczeniaIOtwarcia<Env2018>(QStringLiteral("PIT39"));
}

TEST(Pit39Record2018, SavedSetReopensWithEveryPositionEqual) {
    testsupport::sprawdzZapisKazdegoPola<Env2018>(QStringLiteral("PIT39"), 55, 25, {3, 54});
}

} // namespace pit39_2018_record_test
