// The PIT-39 record: the sub-fields of each position in their declared order (the file
// format), the pages' field counts, the hooks it installs, and a set that saves and reopens
// unchanged.
#include "Pit39Fixture.h"

#include "tests/support/RecordTests.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using pit39test::Env;
using pit39test::pit39Of;

namespace pit39_record_test {

TEST(Pit39Record, SubFieldsPagesAndWindows) {
    Env env;
    auto z = env.set();
    const FormularzDane& fd = pit39Of(*z);
    ASSERT_NO_FATAL_FAILURE(testsupport::sprawdzUklad(
        fd, {.pozycje = 55,
             .liczbySubPol = {{1, 3}, {3, 0}, {6, 10}, {7, 2}, {20, 3}, {21, 3}, {28, 6}, {30, 3}, {31, 13},
                              {49, 2}, {54, 0}},
             .razem = 89,
             .naStronie = {{1, 31}, {2, 25}},
             .wOknie = {{-1, 10}, {1, 5}, {2, 4}, {97, 2}, {99, 12}},
             .dwaMiejsca = true}));
    for (int n : {3, 54}) {
        EXPECT_EQ(fd.Pole(n), QString()) << n;
        EXPECT_EQ(fd.W(n), 0) << n;
    }
}

TEST(Pit39Record, FieldsAndWindows) {
    const testsupport::MiejscePola cases[] = {
        {1, 1, 1, 1, 0},    {1, 3, 1, 3, 0},    {2, 1, 1, 4, 0},    {4, 1, 1, 5, 0},    {5, 1, 1, 6, 0},
        {6, 1, 1, 7, 0},    {7, 2, 1, 9, 0},    {8, 1, 1, 10, 0},   {19, 1, 1, 21, 0},  {20, 1, 1, 22, 0},
        {20, 2, 1, 1, 2},   {20, 3, 1, 2, 2},   {21, 2, 1, 1, 2},   {21, 3, 1, 2, 2},   {29, 1, 1, 31, 0},
        {6, 2, 1, 1, -1},   {6, 10, 1, 1, -1},  {28, 2, 1, 1, 1},   {28, 6, 1, 5, 1},   {30, 1, 2, 1, 0},
        {30, 3, 1, 2, 97},  {31, 2, 1, 1, 99},  {31, 13, 1, 12, 99}, {49, 1, 2, 20, 0}, {49, 2, 1, 1, -1},
        {53, 1, 2, 24, 0},  {55, 1, 2, 25, 0},
    };
    Env env;
    auto z = env.set();
    testsupport::sprawdzMiejsca(pit39Of(*z), cases);
}

// The compute and open hooks are installed; no additional-totals hook.
TEST(Pit39Record, InstallsTheComputeAndOpenHooks) {
    testsupport::sprawdzHakiObliczeniaIOtwarcia<Env>(QStringLiteral("PIT39"));
}

// Every sub-field, window rows and hidden stores included, comes back from the saved stream at
// its own position and sub-field; caps are not saved.
TEST(Pit39Record, SavedSetReopensWithEveryPositionEqual) {
    testsupport::sprawdzZapisKazdegoPola<Env>(QStringLiteral("PIT39"), 55, 25, {3, 54});
}

} // namespace pit39_record_test
