// The PIT-38 record: the sub-fields of each position in their declared order (the file
// format), the pages' field counts, the hooks it installs, and a set that saves and reopens
// unchanged.
#include "Pit38Fixture.h"

#include "tests/support/RecordTests.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using pit38test::Env;
using pit38test::pit38Of;

namespace pit38_record_test {

TEST(Pit38Record, SubFieldsPagesAndWindows) {
    Env env;
    auto z = env.set();
    const FormularzDane& fd = pit38Of(*z);
    ASSERT_NO_FATAL_FAILURE(testsupport::sprawdzUklad(
        fd, {.pozycje = 69,
             .liczbySubPol =
                 {{1, 3}, {3, 0}, {6, 10}, {7, 2}, {22, 3}, {23, 3}, {32, 6}, {44, 3}, {45, 13}, {63, 2}},
             .razem = 104,
             .naStronie = {{1, 35}, {2, 33}, {3, 3}},
             .wOknie = {{-1, 10}, {1, 5}, {2, 4}, {97, 2}, {99, 12}},
             .dwaMiejsca = true}));
    EXPECT_EQ(fd.Pole(3), QString());
    EXPECT_EQ(fd.W(3), 0);
}

TEST(Pit38Record, FieldsAndWindows) {
    const testsupport::MiejscePola cases[] = {
        {1, 1, 1, 1, 0},   {1, 3, 1, 3, 0},   {2, 1, 1, 4, 0},     {4, 1, 1, 5, 0},   {6, 1, 1, 7, 0},
        {7, 2, 1, 9, 0},   {8, 1, 1, 10, 0},  {19, 1, 1, 21, 0},   {22, 1, 1, 24, 0}, {22, 2, 1, 1, 2},
        {22, 3, 1, 2, 2},  {23, 2, 1, 1, 2},  {23, 3, 1, 2, 2},    {33, 1, 1, 35, 0}, {6, 2, 1, 1, -1},
        {6, 10, 1, 1, -1}, {32, 2, 1, 1, 1},  {32, 6, 1, 5, 1},    {34, 1, 2, 1, 0},  {44, 1, 2, 11, 0},
        {44, 3, 1, 2, 97}, {45, 2, 1, 1, 99}, {45, 13, 1, 12, 99}, {63, 1, 2, 30, 0}, {63, 2, 1, 1, -1},
        {66, 1, 2, 33, 0}, {67, 1, 3, 1, 0},  {69, 1, 3, 3, 0},
    };
    Env env;
    auto z = env.set();
    testsupport::sprawdzMiejsca(pit38Of(*z), cases);
}

// The compute and open hooks are installed; no additional-totals hook.
TEST(Pit38Record, InstallsTheComputeAndOpenHooks) {
    testsupport::sprawdzHakiObliczeniaIOtwarcia<Env>(QStringLiteral("PIT38"));
}

// Every sub-field, window rows and hidden stores included, comes back from the saved stream at
// its own position and sub-field; caps are not saved.
TEST(Pit38Record, SavedSetReopensWithEveryPositionEqual) {
    testsupport::sprawdzZapisKazdegoPola<Env>(QStringLiteral("PIT38"), 69, 28, {3});
}

} // namespace pit38_record_test
