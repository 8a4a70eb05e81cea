// The 2018 PIT-36 record as registerForms2018 declares it: 444 positions on seven pages and
// the totals windows in the declared order (the file format), the spouse's cells by settlement
// mode, the hooks, and a set that saves and reopens unchanged.
#include "Pit36_2018Fixture.h"

#include "tests/support/RecordTests.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using pit36test::Env2018;
using pit36test::pit36Of;
using suite::D;
using testsupport::MiejscePola;

namespace pit36_2018_record_test {

// Jointly: pages of 39, 79, 72, 37, 113, 84 and 27 fields (161's text shown twice in one);
// 42 income positions of each person with ten rows; every window with both persons' cells;
// 9 ORD-ZU and 27 other hidden stores.
TEST(Pit36_2018Record, LayoutOfAJointReturn) {
    Env2018 env;
    auto z = env.set(2);
    const FormularzDane& fd = pit36Of(*z);
    std::map<int, int> liczby = {
        {1, 3},    {2, 3},   {4, 0},   {10, 10}, {37, 2},  {38, 2},  {39, 2},  {40, 2},  {41, 3},  {42, 3},
        {161, 4},  {199, 2}, {200, 2}, {204, 4}, {205, 4}, {323, 2}, {324, 2}, {330, 3}, {331, 3}, {332, 13},
        {333, 13}, {416, 2}, {435, 2}, {436, 2}, {437, 0}, {438, 0}, {441, 0}, {442, 0}, {443, 0}, {444, 0}};
    for (int n : {165, 166, 167, 168, 207, 208, 209, 210})
        liczby[n] = 14;
    for (int osoba : {0, 55})
        for (auto [od, doPozycji] : {std::pair{43, 52}, {57, 57}, {63, 93}})
            for (int n = od; n <= doPozycji; ++n)
                liczby[n + osoba] = 11;
    std::map<int, int> wOknie = {{-1, 36}, {1, 6},  {2, 2}, {3, 20}, {4, 20},
                                 {5, 20},  {6, 20}, {7, 2}, {97, 4}, {99, 24}};
    const int wiersze[] = {50, 20, 30, 10, 10, 50, 50, 50, 20, 40, 40, 50};
    for (int g = 0; g < 12; ++g) {
        wOknie[10 + g] = wiersze[g];
        wOknie[50 + g] = wiersze[g];
    }
    testsupport::sprawdzUklad(fd,
                              {.pozycje = 444,
                               .liczbySubPol = liczby,
                               .razem = 1446,
                               .naStronie = {{1, 39}, {2, 79}, {3, 72}, {4, 37}, {5, 113}, {6, 84}, {7, 27}},
                               .wOknie = wOknie,
                               .dwaMiejsca = true,
                               .jednoPole = {161}});

    const MiejscePola miejsca[] = {
        {1, 3, 1, 3, 0},
        {3, 1, 1, 7, 0},
        {5, 1, 1, 8, 0},
        {10, 1, 1, 13, 0},
        {10, 10, 1, 1, -1},
        {36, 1, 1, 39, 0},
        {37, 2, 2, 2, 0},
        {41, 3, 2, 11, 0},
        {42, 1, 2, 12, 0},
        {42, 3, 2, 14, 0},
        {43, 1, 2, 15, 0},
        {107, 1, 2, 79, 0},
        {108, 1, 3, 1, 0},
        {160, 1, 3, 53, 0},
        {161, 1, 3, 54, 0},
        {161, 2, 3, 54, 7},
        {161, 3, 3, 54, 7},
        {161, 4, 3, 54, 0},
        {162, 1, 3, 55, 0},
        {179, 1, 3, 72, 0},
        {180, 1, 4, 1, 0},
        {216, 1, 4, 37, 0},
        {217, 1, 5, 1, 0},
        {329, 1, 5, 113, 0},
        {330, 1, 6, 1, 0},
        {413, 1, 6, 84, 0},
        {414, 1, 7, 1, 0},
        {435, 2, 7, 23, 0},
        {436, 1, 7, 24, 0},
        {436, 2, 7, 25, 0},
        {439, 1, 7, 26, 0},
        {440, 1, 7, 27, 0},
        // Income-table windows: row by row, column by column.
        {43, 2, 1, 1, 10},
        {43, 3, 1, 6, 10},
        {47, 11, 1, 50, 10},
        {49, 11, 1, 20, 11},
        {57, 2, 1, 1, 13},
        {63, 11, 1, 10, 14},
        {93, 11, 1, 50, 21},
        {98, 2, 1, 1, 50},
        {148, 11, 1, 50, 61},
        {135, 11, 1, 20, 58},
        // Contributions: the spouse's cell beside the taxpayer's.
        {165, 2, 1, 1, 3},
        {166, 2, 1, 2, 3},
        {166, 11, 1, 20, 3},
        {167, 11, 1, 19, 5},
        {208, 2, 1, 2, 4},
        {210, 11, 1, 20, 6},
        {165, 12, 1, 1, -1},
        {210, 14, 1, 1, -1},
        {199, 2, 1, 1, 2},
        {200, 2, 1, 2, 2},
        {204, 3, 1, 5, 1},
        {205, 4, 1, 10, 1},
        {331, 3, 1, 2, 97},
        {333, 13, 1, 12, 99},
        {416, 2, 1, 1, -1},
        {323, 2, 1, 1, -1},
        {324, 2, 1, 1, -1},
    };
    testsupport::sprawdzMiejsca(fd, miejsca);
}

// Alone (and separately) the spouse's window cells are not in use: 166 has its field and three
// hidden stores, 200, 205, 331 and 333 their field; the foreign tax has cells 1, 3 and 5. The
// rows are kept aside after them, so the record has as many sub-fields as a joint one.
TEST(Pit36_2018Record, SpouseCellsOfAReturnOfOnePerson) {
    Env2018 env;
    for (int mode : {1, 3}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        auto z = env.set(mode);
        const FormularzDane& fd = pit36Of(*z);
        for (const auto& [n, wUzyciu] : {std::pair{165, 14},
                                         {166, 4},
                                         {168, 4},
                                         {208, 4},
                                         {210, 4},
                                         {199, 2},
                                         {200, 1},
                                         {204, 4},
                                         {205, 1},
                                         {330, 3},
                                         {331, 1},
                                         {332, 13},
                                         {333, 1}})
            EXPECT_EQ(fd.LiczbaSubPolWUzyciu(n), wUzyciu) << n;
        int razem = 0;
        for (int n = 1; n <= fd.LiczbaPol(); ++n)
            razem += fd.LiczbaSubPol(n);
        EXPECT_EQ(razem, 1446);
        const MiejscePola miejsca[] = {{165, 11, 1, 10, 3}, {166, 2, 1, 1, -1}, {166, 4, 1, 1, -1},
                                       {204, 3, 1, 3, 1},   {204, 4, 1, 5, 1},  {209, 11, 1, 10, 6}};
        testsupport::sprawdzMiejsca(fd, miejsca);
        EXPECT_EQ(fd.Sub(166, 5)->nSumator, engine::FormularzDanePole::odlozonyWiersz(3));
    }
}

// Turned separate, the spouse's rows are set aside with what they hold; joint again, they are
// back in their window and counted.
TEST(Pit36_2018Record, SpouseRowsSetAsideAndBack) {
    Env2018 env;
    auto z = env.set(2);
    FormularzDane& fd = pit36Of(*z);
    fd.PSub(166, 4, D("50"));  // the spouse's third row
    fd.PSub(165, 12, D("7"));  // the taxpayer's first hidden store
    fd.PSub(205, 3, D("300")); // the spouse's second foreign-tax cell

    z->nSklada = 1;
    fd.Oblicz();
    EXPECT_EQ(fd.LiczbaSubPolWUzyciu(166), 4);
    EXPECT_EQ(fd.Pole(166, 7), QStringLiteral("50.00"));
    EXPECT_EQ(fd.Pole(165, 12), QStringLiteral("7.00"));
    EXPECT_EQ(fd.Pole(205, 3), QStringLiteral("300.00"));

    z->nSklada = 2;
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(166, 4), QStringLiteral("50.00"));
    EXPECT_EQ(fd.Sub(166, 4)->nSumator, 3);
    EXPECT_EQ(fd.Pole(205, 3), QStringLiteral("300.00"));
    EXPECT_EQ(fd.Sub(205, 3)->nPole, 6);
}

// The hooks of the record: compute, open (each person's record opens that person's return) and
// the additional-totals switch-over.
TEST(Pit36_2018Record, Hooks) {
    Env2018 env;
    const auto otwarte = testsupport::zapisujOtwarcia(env.registry, QStringLiteral("PIT36"));
    auto z = env.set(3);
    for (int person : {2, 1}) {
        FormularzDane& fd = pit36Of(*z, person);
        EXPECT_TRUE(fd.bOblicz);
        EXPECT_TRUE(fd.bZmienionoDodatkoweSumatory);
        fd.Uruchom();
    }
    EXPECT_EQ(*otwarte, (std::vector<int>{1, 0}));
}

struct Windows : pit36::SumatoryPit36 {
    std::vector<int> totalled;
    void PODSUMUJSUMATORPIT36(FormularzDane&, int window, bool, bool) override { totalled.push_back(window); }
};

// Switching the additional totals windows re-totals the contribution windows and the twelve
// income windows of each person.
TEST(Pit36_2018Record, AdditionalTotalsSwitch) {
    Env2018 env;
    auto windows = std::make_shared<Windows>();
    env.registry.provide<pit36::SumatoryPit36>(windows);
    auto z = env.set(2);
    pit36Of(*z).ZmienionoDodatkoweSumatory(true);
    std::vector<int> expected = {3, 4, 5, 6};
    for (int w = 10; w <= 21; ++w)
        expected.push_back(w);
    for (int w = 50; w <= 61; ++w)
        expected.push_back(w);
    EXPECT_EQ(windows->totalled, expected);
}

TEST(Pit36_2018Record, EverySubFieldIsSavedAndReopened) {
    testsupport::sprawdzZapisKazdegoPola<Env2018>(QStringLiteral("PIT36"), 444, 201,
                                                  {4, 437, 438, 441, 442, 443, 444});
}

} // namespace pit36_2018_record_test
