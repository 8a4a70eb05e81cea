// The foreign-tax worksheet on PIT-39's positions: foreign income from PIT/ZG, the tax base 26,
// the tax of 27, the credit with its rows in 28.
#include "Pit39Fixture.h"

#include "returns/common/LimitPodatkuZagranicznego.h"

#include <gtest/gtest.h>

namespace {

using suite::D;

constexpr zeznania::PozycjeLimituZagranicznego kArkuszPit39 = {
    .zeznanie = u"PIT39", .odliczenie = 28, .dochody = {26, 0}, .podatek = 27};

struct Przypadek {
    const char* nazwa;
    const char *przychod, *koszty, *zaplacony, *podstawa, *podatek;
    const char *wiersz1, *wiersz4, *wiersz5;
};

TEST(Pit39Worksheet, RowsAndCredit) {
    const Przypadek przypadki[] = {
        {"paid above the limit", "60000", "10000", "12000", "200000", "38000", "50000.00", "9500.00", "9500.00"},
        {"paid below the limit", "60000", "10000", "6000", "200000", "38000", "50000.00", "9500.00", "6000.00"},
        {"foreign costs above revenue", "1000", "1500", "600", "200000", "38000", "0.00", "0.00", "0.00"},
        {"no tax base", "60000", "10000", "6000", "0", "0", "50000.00", "0.00", "0.00"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        pit39test::Env env;
        env.pitzg->sumy[{1, QStringLiteral("PIT39")}] = {D(p.przychod), D(p.koszty), D(p.zaplacony)};
        auto z = env.set();
        engine::FormularzDane& fd = pit39test::pit39Of(*z);
        fd.P(26, D(p.podstawa));
        fd.P(27, D(p.podatek));
        zeznania::obliczLimitPodatkuZagranicznego(fd, kArkuszPit39);
        EXPECT_EQ(fd.Pole(28, 2), QString::fromLatin1(p.wiersz1));
        EXPECT_EQ(fd.WSub(28, 3), D(p.podstawa));
        EXPECT_EQ(fd.Pole(28, 4), QString::fromLatin1(p.zaplacony) + QStringLiteral(".00"));
        EXPECT_EQ(fd.Pole(28, 5), QString::fromLatin1(p.wiersz4));
        EXPECT_EQ(fd.Pole(28, 6), QString::fromLatin1(p.wiersz5));
        EXPECT_EQ(fd.W(28), D(p.wiersz5));
    }
}

} // namespace
