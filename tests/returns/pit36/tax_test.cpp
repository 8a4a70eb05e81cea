// The tax by the scale of a PIT-36: alone and jointly, with foreign income raising the rate.
#include "Pit36Fixture.h"

#include "returns/pit36/Pit36Compute.h"
#include "returns/pit36/Pit36Pozycje.h"

#include <gtest/gtest.h>

using pit36test::Env;
using pit36test::pit36Of;
using suite::D;

namespace pit36_tax_test {

TEST(Pit36Tax, ByTheScale) {
    struct Case {
        const char* name;
        const char* way; // position 6
        const char* income, *foreignTaxpayer, *foreignSpouse, *base;
        const char* tax;
    };
    const Case cases[] = {
        {"alone", "1", "50000", "", "", "50000", "8326.70"},
        {"tapered reducing amount", "1", "10000", "", "", "10000", "703.68"},
        {"below the reducing amount", "1", "5000", "", "", "5000", "0.00"},
        {"jointly", "2", "100000", "", "", "50000", "16653.40"},
        {"single parent doubles too", "4", "100000", "", "", "50000", "16653.40"},
        {"foreign income raises the rate", "1", "60000", "20000", "", "60000", "10236.00"},
        {"negative foreign income is ignored", "1", "60000", "-20000", "", "60000", "10101.70"},
        // Jointly: the total 160,000 is halved to 80,000 (rate 17.06) and the doubled tax is
        // that of the halved base 60,000.
        {"jointly with foreign income of both", "2", "120000", "15000", "25000", "60000", "20472.00"},
    };
    Env env;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto z = env.set(2);
        engine::FormularzDane& fd = pit36Of(*z);
        fd.T(6, QString::fromLatin1(c.way));
        fd.T(221, QString::fromLatin1(c.income));
        fd.T(222, QString::fromLatin1(c.foreignTaxpayer));
        fd.T(223, QString::fromLatin1(c.foreignSpouse));
        fd.T(224, QString::fromLatin1(c.base));
        EXPECT_EQ(pit36::POLICZPIT36PODATEK(pit36::kPit36_2019, fd), D(c.tax));
    }
}

// The return puts the scale's tax into 225 from the base it rounds into 224.
TEST(Pit36Tax, PositionsOfTheReturn) {
    Env env;
    auto z = env.set(2);
    engine::FormularzDane& fd = pit36Of(*z);
    fd.P(63, D("100000"));
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(6), QStringLiteral("2"));
    EXPECT_EQ(fd.Pole(221), QStringLiteral("100000.00"));
    EXPECT_EQ(fd.Pole(224), QStringLiteral("50000.00"));
    EXPECT_EQ(fd.Pole(225), QStringLiteral("16653.40"));
    EXPECT_EQ(fd.Pole(238), QStringLiteral("16653.00"));
}

} // namespace pit36_tax_test
