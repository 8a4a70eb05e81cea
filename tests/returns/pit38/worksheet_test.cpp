// The foreign-tax worksheet on PIT-38's positions: foreign income from PIT/ZG, total income 26,
// the tax of 31, the credit with its rows in 32.
#include "Pit38Fixture.h"

#include "returns/common/LimitPodatkuZagranicznego.h"

#include <gtest/gtest.h>

namespace {

using suite::D;

constexpr zeznania::PozycjeLimituZagranicznego kArkuszPit38 = {
    .zeznanie = u"PIT38", .odliczenie = 32, .dochody = {26, 0}, .podatek = 31};

struct Przypadek {
    const char* nazwa;
    const char *przychod, *koszty, *zaplacony, *dochod, *podatek;
    const char *wiersz1, *wiersz4, *wiersz5;
};

TEST(Pit38Worksheet, RowsAndCredit) {
    const Przypadek przypadki[] = {
        {"paid above the limit", "6000", "1000", "1200", "20000", "3800", "5000.00", "950.00", "950.00"},
        {"paid below the limit", "6000", "1000", "600", "20000", "3800", "5000.00", "950.00", "600.00"},
        {"foreign costs above revenue", "1000", "1500", "600", "20000", "3800", "0.00", "0.00", "0.00"},
        {"no total income", "6000", "1000", "600", "0", "0", "5000.00", "0.00", "0.00"},
        {"foreign share above the whole", "30000", "0", "9000", "20000", "3800", "30000.00", "3800.00", "3800.00"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        pit38test::Env env;
        env.pitzg->sumy[{1, QStringLiteral("PIT38")}] = {D(p.przychod), D(p.koszty), D(p.zaplacony)};
        auto z = env.set();
        engine::FormularzDane& fd = pit38test::pit38Of(*z);
        fd.P(26, D(p.dochod));
        fd.P(31, D(p.podatek));
        zeznania::obliczLimitPodatkuZagranicznego(fd, kArkuszPit38);
        EXPECT_EQ(fd.Pole(32, 2), QString::fromLatin1(p.wiersz1));
        EXPECT_EQ(fd.WSub(32, 3), D(p.dochod));
        EXPECT_EQ(fd.Pole(32, 5), QString::fromLatin1(p.wiersz4));
        EXPECT_EQ(fd.Pole(32, 6), QString::fromLatin1(p.wiersz5));
        EXPECT_EQ(fd.W(32), D(p.wiersz5));
    }
}

} // namespace
