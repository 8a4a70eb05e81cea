// The PIT-36L record: the sub-fields of each position in their declared order (the file
// format), the pages' field counts, the hooks it installs, and a set that saves and reopens
// unchanged.
#include "Pit36LFixture.h"

#include "forms/engine/data/RecordStream.h"

#include <gtest/gtest.h>
#include <set>

using engine::FormularzDane;
using engine::FormularzDanePole;
using pit36ltest::Env;
using pit36ltest::pit36lOf;
using suite::D;

namespace pit36l_record_test {

TEST(Pit36LRecord, SubFieldsPagesAndWindows) {
    Env env;
    auto z = env.set();
    const FormularzDane& fd = pit36lOf(*z);
    ASSERT_EQ(fd.LiczbaPol(), 167);
    const std::map<int, int> inne = {{3, 0}, {6, 10}, {7, 2}, {12, 2}, {50, 6}, {114, 3}, {115, 13}, {147, 2}, {164, 2}};
    std::map<int, std::set<int>> pola;    // page fields by page
    std::map<int, int> naStronie, wOknie; // page fields by page, rows by window
    int razem = 0;
    for (int n = 1; n <= 167; ++n) {
        const auto it = inne.find(n);
        EXPECT_EQ(fd.LiczbaSubPol(n), it == inne.end() ? 1 : it->second) << "position " << n;
        for (int s = 1; s <= fd.LiczbaSubPol(n); ++s) {
            const FormularzDanePole* p = fd.Sub(n, s);
            ++razem;
            if (p->nSumator == 0) {
                ++naStronie[p->nStrona];
                EXPECT_TRUE(pola[p->nStrona].insert(p->nPole).second) << "position " << n << " sub-field " << s;
            } else {
                ++wOknie[p->nSumator];
            }
        }
    }
    EXPECT_EQ(razem, 198);
    EXPECT_EQ(naStronie, (std::map<int, int>{{1, 35}, {2, 25}, {3, 85}, {4, 24}}));
    // Each page field taken once: 1 to the page's count.
    for (const auto& [strona, numery] : pola)
        EXPECT_TRUE(*numery.begin() == 1 && *numery.rbegin() == naStronie[strona]) << "page " << strona;
    EXPECT_EQ(wOknie, (std::map<int, int>{{-1, 10}, {1, 5}, {97, 2}, {99, 12}}));
}

TEST(Pit36LRecord, FieldsAndDecimals) {
    struct Case {
        int position, sub, page, field, window, decimals;
    };
    const Case cases[] = {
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
    const FormularzDane& fd = pit36lOf(*z);
    for (const Case& c : cases) {
        const FormularzDanePole* p = fd.Sub(c.position, c.sub);
        ASSERT_NE(p, nullptr) << "position " << c.position << " sub-field " << c.sub;
        EXPECT_TRUE(p->nStrona == c.page && p->nPole == c.field && p->nSumator == c.window &&
                    p->nIlMPPrzecinku == c.decimals)
            << "position " << c.position << " sub-field " << c.sub << ": page " << p->nStrona << " field "
            << p->nPole << " window " << p->nSumator << " decimals " << p->nIlMPPrzecinku;
    }
}

// The compute and open hooks are installed; no additional-totals hook.
TEST(Pit36LRecord, InstallsTheComputeAndOpenHooks) {
    Env env;
    std::vector<int> otwarte;
    zeznania::rejestrujOtwieraczZeznania(env.registry, QStringLiteral("PIT36L"), [&](int osoba) {
        otwarte.push_back(osoba);
        return true;
    });
    auto z = env.set(3);
    for (int person : {2, 1}) {
        FormularzDane& fd = pit36lOf(*z, person);
        EXPECT_TRUE(fd.bOblicz);
        EXPECT_FALSE(fd.bZmienionoDodatkoweSumatory);
        fd.Uruchom();
    }
    EXPECT_EQ(otwarte, (std::vector<int>{1, 0}));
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

    const auto decoded = engine::decodeRecordStream(engine::encodeRecordStream(z->Eksportuj()));
    ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
    auto copy = std::make_unique<engine::FormularzZestawienie>(env.edition, env.registry);
    ASSERT_TRUE(copy->Importuj(decoded.value));
    const FormularzDane& back = pit36lOf(*copy);
    ASSERT_EQ(back.LiczbaPol(), fd.LiczbaPol());
    for (int n = 1; n <= fd.LiczbaPol(); ++n) {
        ASSERT_EQ(back.LiczbaSubPol(n), fd.LiczbaSubPol(n)) << n;
        for (int s = 1; s <= fd.LiczbaSubPol(n); ++s)
            EXPECT_EQ(back.Pole(n, s), fd.Pole(n, s)) << "position " << n << " sub-field " << s;
    }
    EXPECT_EQ(back.Pole(50, 5), QStringLiteral("190.00"));
    EXPECT_EQ(back.Pole(147, 2), QStringLiteral("10"));
}

} // namespace pit36l_record_test
