// The PIT-39 record: the sub-fields of each position in their declared order (the file
// format), the pages' field counts, the hooks it installs, and a set that saves and reopens
// unchanged.
#include "Pit39Fixture.h"

#include "forms/engine/data/RecordStream.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using engine::FormularzDanePole;
using pit39test::Env;
using pit39test::pit39Of;

namespace pit39_record_test {

TEST(Pit39Record, SubFieldsPagesAndWindows) {
    Env env;
    auto z = env.set();
    const FormularzDane& fd = pit39Of(*z);
    ASSERT_EQ(fd.LiczbaPol(), 55);
    const std::map<int, int> inne = {{1, 3},  {3, 0},  {6, 10}, {7, 2},  {20, 3},
                                     {21, 3}, {28, 6}, {30, 3}, {31, 13}, {49, 2}, {54, 0}};
    std::map<int, std::set<int>> pola;    // page fields by page
    std::map<int, int> naStronie, wOknie; // page fields by page, rows by window
    int razem = 0;
    for (int n = 1; n <= 55; ++n) {
        const auto it = inne.find(n);
        EXPECT_EQ(fd.LiczbaSubPol(n), it == inne.end() ? 1 : it->second) << "position " << n;
        for (int s = 1; s <= fd.LiczbaSubPol(n); ++s) {
            const FormularzDanePole* p = fd.Sub(n, s);
            ++razem;
            EXPECT_EQ(p->nIlMPPrzecinku, 2) << "position " << n << " sub-field " << s;
            if (p->nSumator == 0) {
                ++naStronie[p->nStrona];
                EXPECT_TRUE(pola[p->nStrona].insert(p->nPole).second) << "position " << n << " sub-field " << s;
            } else {
                ++wOknie[p->nSumator];
            }
        }
    }
    EXPECT_EQ(razem, 89);
    EXPECT_EQ(naStronie, (std::map<int, int>{{1, 31}, {2, 25}}));
    for (const auto& [strona, numery] : pola)
        EXPECT_TRUE(*numery.begin() == 1 && *numery.rbegin() == naStronie[strona]) << "page " << strona;
    EXPECT_EQ(wOknie, (std::map<int, int>{{-1, 10}, {1, 5}, {2, 4}, {97, 2}, {99, 12}}));
    for (int n : {3, 54}) {
        EXPECT_EQ(fd.Pole(n), QString()) << n;
        EXPECT_EQ(fd.W(n), 0) << n;
    }
}

TEST(Pit39Record, FieldsAndWindows) {
    struct Case {
        int position, sub, page, field, window;
    };
    const Case cases[] = {
        {1, 1, 1, 1, 0},    {1, 3, 1, 3, 0},    {2, 1, 1, 4, 0},    {4, 1, 1, 5, 0},    {5, 1, 1, 6, 0},
        {6, 1, 1, 7, 0},    {7, 2, 1, 9, 0},    {8, 1, 1, 10, 0},   {19, 1, 1, 21, 0},  {20, 1, 1, 22, 0},
        {20, 2, 1, 1, 2},   {20, 3, 1, 2, 2},   {21, 2, 1, 1, 2},   {21, 3, 1, 2, 2},   {29, 1, 1, 31, 0},
        {6, 2, 1, 1, -1},   {6, 10, 1, 1, -1},  {28, 2, 1, 1, 1},   {28, 6, 1, 5, 1},   {30, 1, 2, 1, 0},
        {30, 3, 1, 2, 97},  {31, 2, 1, 1, 99},  {31, 13, 1, 12, 99}, {49, 1, 2, 20, 0}, {49, 2, 1, 1, -1},
        {53, 1, 2, 24, 0},  {55, 1, 2, 25, 0},
    };
    Env env;
    auto z = env.set();
    const FormularzDane& fd = pit39Of(*z);
    for (const Case& c : cases) {
        const FormularzDanePole* p = fd.Sub(c.position, c.sub);
        ASSERT_NE(p, nullptr) << "position " << c.position << " sub-field " << c.sub;
        EXPECT_TRUE(p->nStrona == c.page && p->nPole == c.field && p->nSumator == c.window)
            << "position " << c.position << " sub-field " << c.sub << ": page " << p->nStrona << " field "
            << p->nPole << " window " << p->nSumator;
    }
}

// The compute and open hooks are installed; no additional-totals hook.
TEST(Pit39Record, InstallsTheComputeAndOpenHooks) {
    Env env;
    std::vector<int> otwarte;
    zeznania::rejestrujOtwieraczZeznania(env.registry, QStringLiteral("PIT39"), [&](int osoba) {
        otwarte.push_back(osoba);
        return true;
    });
    auto z = env.set(3);
    for (int person : {2, 1}) {
        FormularzDane& fd = pit39Of(*z, person);
        EXPECT_TRUE(fd.bOblicz);
        EXPECT_FALSE(fd.bZmienionoDodatkoweSumatory);
        fd.Uruchom();
    }
    EXPECT_EQ(otwarte, (std::vector<int>{1, 0}));
}

// Every sub-field, window rows and hidden stores included, comes back from the saved stream at
// its own position and sub-field; caps are not saved.
TEST(Pit39Record, SavedSetReopensWithEveryPositionEqual) {
    Env env;
    auto z = env.set();
    FormularzDane& fd = pit39Of(*z);
    for (int n = 1; n <= fd.LiczbaPol(); ++n)
        for (int s = 1; s <= fd.LiczbaSubPol(n); ++s)
            fd.TSub(n, s, QStringLiteral("%1.%2").arg(n).arg(s));
    fd.Ogr(25, 5);

    const auto decoded = engine::decodeRecordStream(engine::encodeRecordStream(z->Eksportuj()));
    ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
    auto copy = std::make_unique<engine::FormularzZestawienie>(env.edition, env.registry);
    ASSERT_TRUE(copy->Importuj(decoded.value));
    const FormularzDane& back = pit39Of(*copy);
    ASSERT_EQ(back.LiczbaPol(), 55);
    for (int n = 1; n <= 55; ++n) {
        ASSERT_EQ(back.LiczbaSubPol(n), fd.LiczbaSubPol(n)) << n;
        for (int s = 1; s <= fd.LiczbaSubPol(n); ++s) {
            EXPECT_EQ(back.Pole(n, s), QStringLiteral("%1.%2").arg(n).arg(s)) << "position " << n << " sub-field " << s;
            EXPECT_TRUE(back.Sub(n, s)->cOgraniczenie.isEmpty()) << "position " << n << " sub-field " << s;
        }
    }
    EXPECT_EQ(back.Pole(3), QString());
    EXPECT_EQ(back.Pole(54), QString());
}

} // namespace pit39_record_test
