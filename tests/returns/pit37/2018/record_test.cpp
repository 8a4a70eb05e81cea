// The 2018 PIT-37 record: its 142 positions bound to the four pages and the totals windows in
// the declared order (the file format), the spouse's contribution column by settlement mode,
// the hooks, and a set that saves and reopens unchanged.
#include "tests/returns/pit37/Pit37Fixture.h"

#include "editions/2018/Edition2018.h"
#include "returns/pit37/2018/Pit37Rok.h"
#include "tests/support/RecordTests.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using pit37test::pit37Of;
using testsupport::MiejscePola;

namespace pit37_2018_record_test {

struct Env2018 : pit37test::Env {
    Env2018() : Env(editions::edition2018(), pit37::registerPit37_2018) {}
};

// Jointly: pages of 37, 69, 24 and 17 fields; 27 income positions of each person with 10 rows;
// windows 1 to 4 with both columns; 9 ORD-ZU and 11 other hidden stores.
TEST(Pit37_2018Record, LayoutOfAJointReturn) {
    Env2018 env;
    auto z = env.set(2);
    const FormularzDane& fd = pit37Of(*z);
    std::map<int, int> liczby = {{1, 3},    {2, 3},    {4, 0},    {10, 10},  {97, 13},  {98, 13}, {99, 11},
                                 {100, 11}, {107, 13}, {108, 13}, {109, 11}, {110, 11}, {116, 2}, {117, 2},
                                 {124, 2},  {134, 2},  {135, 2},  {138, 2},  {139, 2},  {140, 0}, {141, 0}};
    for (int osoba : {0, 31})
        for (int n = 35; n <= 61; ++n)
            liczby[n + osoba] = 11;
    testsupport::UkladRekordu uklad{
        .pozycje = 142,
        .liczbySubPol = liczby,
        .razem = 787,
        .naStronie = {{1, 37}, {2, 69}, {3, 24}, {4, 17}},
        .wOknie = {{-1, 20},
                   {1, 20},
                   {2, 20},
                   {3, 20},
                   {4, 20},
                   {10, 50},
                   {11, 20},
                   {12, 30},
                   {13, 50},
                   {14, 50},
                   {15, 20},
                   {16, 50},
                   {20, 50},
                   {21, 20},
                   {22, 30},
                   {23, 50},
                   {24, 50},
                   {25, 20},
                   {26, 50}},
        .dwaMiejsca = true,
    };
    testsupport::sprawdzUklad(fd, uklad);

    const MiejscePola miejsca[] = {
        {1, 3, 1, 3, 0},     {3, 1, 1, 7, 0},     {5, 1, 1, 8, 0},     {10, 1, 1, 13, 0},
        {10, 10, 1, 1, -1},  {11, 1, 1, 14, 0},   {23, 1, 1, 26, 0},   {34, 1, 1, 37, 0},
        {35, 1, 2, 1, 0},    {103, 1, 2, 69, 0},  {35, 2, 1, 1, 10},   {39, 2, 1, 5, 10},
        {35, 3, 1, 6, 10},   {39, 11, 1, 50, 10}, {41, 11, 1, 20, 11}, {55, 2, 1, 1, 15},
        {57, 11, 1, 46, 16}, {61, 11, 1, 50, 16}, {66, 2, 1, 1, 20},   {92, 11, 1, 50, 26},
        {104, 1, 3, 1, 0},   {127, 1, 3, 24, 0},  {128, 1, 4, 1, 0},   {134, 2, 4, 8, 0},
        {139, 2, 4, 16, 0},  {142, 1, 4, 17, 0},  {97, 2, 1, 1, 1},    {98, 2, 1, 2, 1},
        {97, 3, 1, 3, 1},    {98, 11, 1, 20, 1},  {99, 2, 1, 1, 3},    {100, 11, 1, 20, 3},
        {107, 2, 1, 1, 2},   {108, 11, 1, 20, 2}, {110, 11, 1, 20, 4}, {124, 2, 1, 1, -1},
        {97, 12, 1, 1, -1},  {108, 13, 1, 1, -1}, {116, 2, 1, 1, -1},  {117, 2, 1, 1, -1},
    };
    testsupport::sprawdzMiejsca(fd, miejsca);
}

// Alone (and separately) the spouse's contribution and PIT/O columns are not in use: 98 has
// its field and two hidden stores, 100 its field; the rows are kept aside after them.
TEST(Pit37_2018Record, ContributionColumnsOfAReturnOfOnePerson) {
    Env2018 env;
    for (int mode : {1, 3}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        auto z = env.set(mode);
        const FormularzDane& fd = pit37Of(*z);
        for (const auto& [n, wUzyciu] :
             {std::pair{97, 13}, {98, 3}, {99, 11}, {100, 1}, {107, 13}, {108, 3}, {109, 11}, {110, 1}})
            EXPECT_EQ(fd.LiczbaSubPolWUzyciu(n), wUzyciu) << n;
        const MiejscePola miejsca[] = {
            {97, 3, 1, 2, 1}, {99, 11, 1, 10, 3}, {98, 2, 1, 1, -1}, {108, 3, 1, 1, -1}};
        testsupport::sprawdzMiejsca(fd, miejsca);
        for (int n : {4, 140, 141}) {
            EXPECT_EQ(fd.Pole(n), QString());
            EXPECT_EQ(fd.W(n), 0);
        }
    }
}

// The hooks of the record: compute, open (each person's record opens that person's return) and
// the additional-totals switch-over.
TEST(Pit37_2018Record, Hooks) {
    Env2018 env;
    const auto otwarte = testsupport::zapisujOtwarcia(env.registry, QStringLiteral("PIT37"));
    auto z = env.set(3);
    for (int person : {2, 1}) {
        FormularzDane& fd = pit37Of(*z, person);
        EXPECT_TRUE(fd.bOblicz);
        EXPECT_TRUE(fd.bZmienionoDodatkoweSumatory);
        fd.Uruchom();
    }
    EXPECT_EQ(*otwarte, (std::vector<int>{1, 0}));
}

TEST(Pit37_2018Record, EverySubFieldIsSavedAndReopened) {
    testsupport::sprawdzZapisKazdegoPola<Env2018>(QStringLiteral("PIT37"), 142, 113, {4, 140, 141});
}

} // namespace pit37_2018_record_test
