// The 2018 PIT-38 record as the 2018 program declares it: the sub-fields of each position in
// their declared order (the 2018 file format), the pages' field counts, the hooks, the rate a
// new return offers, and a set that saves and reopens unchanged.
#include "Pit38Fixture2018.h"

#include "tests/support/RecordTests.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using pit38test::Env2018;
using pit38test::pit38Of;

namespace pit38_2018_record_test {

TEST(Pit38Record2018, SubFieldsPagesAndWindows) {
    Env2018 env;
    auto z = env.set();
    const FormularzDane& fd = pit38Of(*z);
    ASSERT_NO_FATAL_FAILURE(testsupport::sprawdzUklad(
        fd, {.pozycje = 59,
             .liczbySubPol = {{1, 3}, {3, 0}, {6, 10}, {21, 3}, {22, 3}, {31, 6}, {33, 3}, {34, 13}, {52, 2},
                              {57, 0}, {59, 0}},
             .razem = 91,
             .naStronie = {{1, 33}, {2, 25}},
             .wOknie = {{-1, 10}, {1, 5}, {2, 4}, {97, 2}, {99, 12}}}));
    for (int n : {3, 57, 59}) {
        EXPECT_EQ(fd.Pole(n), QString()) << n;
        EXPECT_EQ(fd.W(n), 0) << n;
    }
}

TEST(Pit38Record2018, FieldsWindowsAndDecimals) {
    const testsupport::MiejscePola cases[] = {
        {1, 1, 1, 1, 0, 2},   {1, 3, 1, 3, 0, 2},    {2, 1, 1, 4, 0, 2},   {4, 1, 1, 5, 0, 2},
        {6, 1, 1, 7, 0, 2},   {7, 1, 1, 8, 0, 2},    {18, 1, 1, 19, 0, 2}, {19, 1, 1, 20, 0, 2},
        {21, 1, 1, 22, 0, 2}, {21, 2, 1, 1, 2, 2},   {21, 3, 1, 2, 2, 2},  {22, 2, 1, 1, 2, 2},
        {22, 3, 1, 2, 2, 2},  {31, 1, 1, 32, 0, 2},  {31, 2, 1, 1, 1, 2},  {31, 6, 1, 5, 1, 2},
        {32, 1, 1, 33, 0, 2}, {6, 2, 1, 1, -1, 2},   {6, 10, 1, 1, -1, 2}, {33, 1, 2, 1, 0, 2},
        {33, 3, 1, 2, 97, 2}, {34, 2, 1, 1, 99, 2},  {34, 13, 1, 12, 99, 2}, {37, 1, 2, 5, 0, 2},
        {38, 1, 2, 6, 0, 0},  {49, 1, 2, 17, 0, 0},  {50, 1, 2, 18, 0, 2}, {52, 1, 2, 20, 0, 2},
        {52, 2, 1, 1, -1, 2}, {56, 1, 2, 24, 0, 2},  {58, 1, 2, 25, 0, 2},
    };
    Env2018 env;
    auto z = env.set();
    testsupport::sprawdzMiejsca(pit38Of(*z), cases);
}

TEST(Pit38Record2018, InstallsTheComputeAndOpenHooks) {
    testsupport::sprawdzHakiObliczeniaIOtwarcia<Env2018>(QStringLiteral("PIT38"));
}

// Every sub-field, window rows and hidden stores included, comes back from the saved stream at
// its own position and sub-field; the positions without a sub-field stay empty.
TEST(Pit38Record2018, SavedSetReopensWithEveryPositionEqual) {
    testsupport::sprawdzZapisKazdegoPola<Env2018>(QStringLiteral("PIT38"), 59, 27, {3, 57, 59});
}

// A new return offers the rate of art. 30b ust. 1, and the tax follows from it without typing;
// a set read back keeps the rate it was saved with, a cleared one included.
TEST(Pit38Record2018, NewReturnOffersTheStatutoryRateAndAStoredOneKeepsItsOwn) {
    Env2018 env;
    auto z = env.set();
    FormularzDane& fd = pit38Of(*z);
    EXPECT_EQ(fd.Pole(29), QStringLiteral("19"));
    testsupport::enter(fd, {{19, "1000"}});
    testsupport::check(fd, {{28, "1000.00"}, {30, "190.00"}, {32, "190.00"}, {37, "190.00"}});
    for (const char* stawka : {"", "10"}) {
        SCOPED_TRACE(stawka);
        fd.T(29, QString::fromLatin1(stawka));
        std::unique_ptr<engine::FormularzZestawienie> copy;
        ASSERT_NO_FATAL_FAILURE(testsupport::zapiszIOtworz(env, *z, copy));
        EXPECT_EQ(pit38Of(*copy).Pole(29), QString::fromLatin1(stawka));
    }
}

} // namespace pit38_2018_record_test
