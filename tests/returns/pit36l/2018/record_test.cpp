// The 2018 PIT-36L record: its 156 positions bound to the four pages, the worksheet, the
// calculators and the hidden stores in the declared order (the file format), the hooks, and a
// set that saves and reopens unchanged.
#include "tests/returns/pit36l/Pit36LFixture.h"

#include "editions/2018/Edition2018.h"
#include "returns/pit36l/2018/Pit36LRok.h"
#include "tests/support/RecordTests.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using pit36ltest::pit36lOf;
using suite::D;

namespace pit36l_2018_record_test {

struct Env2018 : pit36ltest::Env {
    Env2018() : Env(editions::edition2018(), pit36l::registerPit36L_2018) {}
};

// 3 and 154 drawn only; 6 with nine ORD-ZU lines, 11 three marks, 12 two years, 45 the five
// worksheet rows, 110 and 111 their calculators, 142 the amount asked.
TEST(Pit36L_2018Record, SubFieldsPagesAndWindows) {
    Env2018 env;
    auto z = env.set();
    testsupport::sprawdzUklad(
        pit36lOf(*z),
        {.pozycje = 156,
         .liczbySubPol = {{3, 0}, {154, 0}, {6, 10}, {11, 3}, {12, 2}, {45, 6}, {110, 3}, {111, 13}, {142, 2}},
         .razem = 186,
         .naStronie = {{1, 32}, {2, 25}, {3, 85}, {4, 15}},
         .wOknie = {{-1, 10}, {1, 5}, {97, 2}, {99, 12}}});
}

TEST(Pit36L_2018Record, FieldsAndDecimals) {
    const testsupport::MiejscePola cases[] = {
        {1, 1, 1, 1, 0, 2},     {2, 1, 1, 2, 0, 2},     {4, 1, 1, 3, 0, 2},     {10, 1, 1, 9, 0, 2},
        {11, 3, 1, 12, 0, 2},   {12, 2, 1, 14, 0, 2},   {13, 1, 1, 15, 0, 2},   {30, 1, 1, 32, 0, 2},
        {6, 10, 1, 1, -1, 2},   {31, 1, 2, 1, 0, 2},    {45, 1, 2, 15, 0, 2},   {45, 6, 1, 5, 1, 2},
        {55, 1, 2, 25, 0, 2},   {56, 1, 3, 1, 0, 0},    {109, 1, 3, 54, 0, 0},  {110, 1, 3, 55, 0, 2},
        {110, 3, 1, 2, 97, 2},  {111, 13, 1, 12, 99, 2}, {115, 1, 3, 60, 0, 2}, {116, 1, 3, 61, 0, 0},
        {139, 1, 3, 84, 0, 0},  {140, 1, 3, 85, 0, 2},  {141, 1, 4, 1, 0, 2},   {142, 2, 1, 1, -1, 2},
        {153, 1, 4, 13, 0, 2},  {155, 1, 4, 14, 0, 2},  {156, 1, 4, 15, 0, 2},
    };
    Env2018 env;
    auto z = env.set();
    testsupport::sprawdzMiejsca(pit36lOf(*z), cases);
}

TEST(Pit36L_2018Record, InstallsTheComputeAndOpenHooks) {
    testsupport::sprawdzHakiObliczeniaIOtwarcia<Env2018>(QStringLiteral("PIT36L"));
}

// Every sub-field of a computed 2018 PIT-36L, the worksheet rows and hidden stores included,
// comes back from the saved stream at its own position and sub-field.
TEST(Pit36L_2018Record, SavedSetReopensWithEveryPositionEqual) {
    Env2018 env;
    env.annexes->zgCopies[{1, 2}] = 1;
    env.annexes->zg[1] = {D("1000"), D("0"), D("300")};
    auto z = env.set();
    FormularzDane& fd = pit36lOf(*z);
    fd.T(13, QStringLiteral("10000"));
    fd.TSub(6, 5, QStringLiteral("uzasadnienie"));
    fd.TSub(111, 4, QStringLiteral("12.00"));
    fd.T(141, QStringLiteral("0000012345"));
    fd.TSub(142, 2, QStringLiteral("10"));
    fd.Oblicz();
    // 13 = 10000 + 1000; 0.19 x 11000 = 2090 allows 2090 x 1000 / 11000 = 190.
    ASSERT_EQ(fd.Pole(45), QStringLiteral("190.00"));

    std::unique_ptr<engine::FormularzZestawienie> copy;
    ASSERT_NO_FATAL_FAILURE(testsupport::zapiszIOtworz(env, *z, copy));
    const FormularzDane& back = pit36lOf(*copy);
    ASSERT_NO_FATAL_FAILURE(testsupport::sprawdzTeSamePola(back, fd));
    EXPECT_EQ(back.Pole(45, 5), QStringLiteral("190.00"));
    EXPECT_EQ(back.Pole(142, 2), QStringLiteral("10"));
    EXPECT_EQ(back.Pole(6, 5), QStringLiteral("uzasadnienie"));
}

} // namespace pit36l_2018_record_test
