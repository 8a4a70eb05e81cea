// The PIT-36L record: the sub-fields of each position in their declared order (the file
// format), the pages' field counts, the hooks it installs, and a set that saves and reopens
// unchanged.
#include "Pit36LFixture.h"

#include "tests/support/RecordTests.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using pit36ltest::Env;
using pit36ltest::pit36lOf;
using suite::D;

namespace pit36l_record_test {

TEST(Pit36LRecord, SubFieldsPagesAndWindows) {
    Env env;
    auto z = env.set();
    testsupport::sprawdzUklad(
        pit36lOf(*z),
        {.pozycje = 167,
         .liczbySubPol = {{3, 0}, {6, 10}, {7, 2}, {12, 2}, {50, 6}, {114, 3}, {115, 13}, {147, 2}, {164, 2}},
         .razem = 198,
         .naStronie = {{1, 35}, {2, 25}, {3, 85}, {4, 24}},
         .wOknie = {{-1, 10}, {1, 5}, {97, 2}, {99, 12}}});
}

TEST(Pit36LRecord, FieldsAndDecimals) {
    const testsupport::MiejscePola cases[] = {
        {1, 1, 1, 1, 0, 2},    {4, 1, 1, 3, 0, 2},    {7, 2, 1, 7, 0, 2},    {12, 1, 1, 12, 0, 2},
        {12, 2, 1, 20, 0, 2},  {20, 1, 1, 21, 0, 2},  {34, 1, 1, 35, 0, 2},  {6, 10, 1, 1, -1, 2},
        {35, 1, 2, 1, 0, 2},   {50, 1, 2, 16, 0, 2},  {50, 6, 1, 5, 1, 2},   {59, 1, 2, 25, 0, 2},
        {60, 1, 3, 1, 0, 0},   {113, 1, 3, 54, 0, 0}, {114, 1, 3, 55, 0, 2}, {114, 3, 1, 2, 97, 2},
        {115, 13, 1, 12, 99, 2}, {118, 1, 3, 59, 0, 0}, {120, 1, 3, 61, 0, 2}, {144, 1, 3, 85, 0, 0},
        {145, 1, 4, 1, 0, 2},  {147, 2, 1, 1, -1, 2}, {164, 2, 4, 21, 0, 2}, {165, 1, 4, 22, 0, 2},
        {167, 1, 4, 24, 0, 2},
    };
    Env env;
    auto z = env.set();
    testsupport::sprawdzMiejsca(pit36lOf(*z), cases);
}

// The compute and open hooks are installed; no additional-totals hook.
TEST(Pit36LRecord, InstallsTheComputeAndOpenHooks) {
    testsupport::sprawdzHakiObliczeniaIOtwarcia<Env>(QStringLiteral("PIT36L"));
}

// Every sub-field of a computed PIT-36L, the worksheet rows and hidden stores included, comes
// back from the saved stream at its own position and sub-field.
TEST(Pit36LRecord, SavedSetReopensWithEveryPositionEqual) {
    Env env;
    env.annexes->zg[1] = {D("1000"), D("0"), D("300")};
    auto z = env.set();
    FormularzDane& fd = pit36lOf(*z);
    fd.T(20, QStringLiteral("10000"));
    fd.TSub(6, 5, QStringLiteral("uzasadnienie"));
    fd.TSub(115, 4, QStringLiteral("12.00"));
    fd.T(146, QStringLiteral("0000012345"));
    fd.TSub(147, 2, QStringLiteral("10"));
    fd.TSub(164, 2, QStringLiteral("BREXPLPW"));
    fd.Oblicz();
    ASSERT_EQ(fd.Pole(50), QStringLiteral("190.00"));

    std::unique_ptr<engine::FormularzZestawienie> copy;
    ASSERT_NO_FATAL_FAILURE(testsupport::zapiszIOtworz(env, *z, copy));
    const FormularzDane& back = pit36lOf(*copy);
    ASSERT_NO_FATAL_FAILURE(testsupport::sprawdzTeSamePola(back, fd));
    EXPECT_EQ(back.Pole(50, 5), QStringLiteral("190.00"));
    EXPECT_EQ(back.Pole(147, 2), QStringLiteral("10"));
}

} // namespace pit36l_record_test
