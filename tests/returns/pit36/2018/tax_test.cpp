// The tax of part H of the 2018 PIT-36 on the 2018 scale (art. 27 ust. 1 and 1a): 18% up to
// 85,528 less 556.02 (from 13,000), 15,395.04 plus 32% of the excess above, the reducing amount
// tapering to nothing at 127,000; halved income and doubled tax but for box 1; foreign income
// raising the rate; the doubled tax rounded once.
#include "Pit36_2018Fixture.h"

#include "returns/pit36/2018/Pit36Rok.h"
#include "returns/pit36/Pit36Compute.h"
#include "returns/pit36/Pit36Pozycje.h"
#include "suite/Rounding.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using pit36test::Env2018;
using pit36test::pit36Of;
using suite::D;

namespace pit36_2018_tax_test {

struct Case {
    const char* name;
    int mode;
    const char *way, *income, *foreignTaxpayer, *foreignSpouse, *base; // 6, 198, 199, 200, 201
    const char* tax;
};

// 100,000: 15,395.04 + 0.32 x 14,472 - 556.02 x 27,000 / 41,472 = 20,026.08 - 361.99 = 19,664.09.
// 60,000: 0.18 x 60,000 - 556.02 = 10,243.98; 50,000: 8,443.98, twice 16,887.96.
// Jointly with 20,000 abroad: (100,008 + 20,000) / 2 = 60,004 taxed 10,244.70, a rate of
// 10,244.70 / 60,004 = 17.07%; 50,004 x 17.07% = 8,535.6828, twice 17,071.3656.
// Box 1 with 20,000 abroad and a negative base: 70,000 taxed 12,043.98, rate 17.21%, applied
// to -100 it gives less than nothing, so 0.
TEST(Pit36_2018Tax, ByTheScaleOfTheYear) {
    const Case cases[] = {
        {"alone", 1, "1", "100000", "", "", "100000", "19664.09"},
        {"alone, 60,000", 1, "1", "60000", "", "", "60000", "10243.98"},
        {"single parent doubles", 1, "4", "100000", "", "", "50000", "16887.96"},
        {"jointly, foreign income, doubled before rounding", 2, "2", "100008", "20000", "", "50004",
         "17071.3656"},
        {"the spouse's foreign income is not the one filing alone's", 1, "1", "60000", "", "20000", "60000",
         "10243.98"},
        {"negative base with foreign income", 1, "1", "50000", "20000", "", "-100", "0"},
        {"no way of taxation counts as jointly", 1, "", "100000", "", "", "50000", "16887.96"},
    };
    Env2018 env;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto z = env.set(c.mode);
        FormularzDane& fd = pit36Of(*z);
        fd.T(6, QString::fromLatin1(c.way));
        fd.T(198, QString::fromLatin1(c.income));
        fd.T(199, QString::fromLatin1(c.foreignTaxpayer));
        fd.T(200, QString::fromLatin1(c.foreignSpouse));
        fd.T(201, QString::fromLatin1(c.base));
        EXPECT_EQ(pit36::POLICZPIT36PODATEK(pit36::kPit36_2018, fd), D(c.tax));
    }
}

// The year's order of rounding: 2018 doubles 8,535.6828 and rounds 17,071.3656 to 17,071.37;
// rounding first, as 2019 does, gives 2 x 8,535.68 = 17,071.36.
TEST(Pit36_2018Tax, DoubledThenRounded) {
    Env2018 env;
    auto z = env.set(2);
    FormularzDane& fd = pit36Of(*z);
    fd.T(6, QStringLiteral("2"));
    fd.T(198, QStringLiteral("100008"));
    fd.T(199, QStringLiteral("20000"));
    fd.T(201, QStringLiteral("50004"));
    EXPECT_EQ(suite::ZAOKRAGLIJ(pit36::POLICZPIT36PODATEK(pit36::kPit36_2018, fd), 2), D("17071.37"));
    pit36::PozycjePit36 najpierwZaokraglij = pit36::kPit36_2018;
    najpierwZaokraglij.zaokraglijPrzedPodwojeniem = true;
    EXPECT_EQ(pit36::POLICZPIT36PODATEK(najpierwZaokraglij, fd), D("17071.36"));
}

// The return rounds the base to whole złoty from the income to be taxed, halved but for box 1:
// 10,000.49 gives 10,000 alone and 5,000 jointly (5,000.245).
TEST(Pit36_2018Tax, BaseAndTaxOfTheReturn) {
    struct Przypadek {
        int mode;
        const char *income, *base, *tax, *due;
    };
    const Przypadek cases[] = {
        {1, "10000.49", "10000.00", nullptr, nullptr},
        {2, "10000.49", "5000.00", nullptr, nullptr},
        {1, "100000.00", "100000.00", "19664.09", "19664.00"},
    };
    for (const Przypadek& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " " << c.income);
        Env2018 env;
        auto z = env.set(c.mode);
        FormularzDane& fd = pit36Of(*z);
        testsupport::enter(fd, {{43, c.income}});
        testsupport::check(fd, {{45, c.income}, {96, c.income}, {198, c.income}, {201, c.base}});
        if (c.tax) testsupport::check(fd, {{202, c.tax}, {206, c.tax}, {213, c.tax}, {215, c.due}});
    }
}

} // namespace pit36_2018_tax_test
