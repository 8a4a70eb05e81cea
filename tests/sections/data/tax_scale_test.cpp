// The 2019 tax scale at and around every threshold, with the reducing amount rounded to grosze
// and the tax itself not rounded.
#include "editions/2019/Edition2019.h"
#include "forms/sections/data/TaxScale.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

using suite::D;
using suite::Decimal;

namespace {

struct ScaleCase {
    const char* base;
    const char* reducing;
    const char* tax;
};

TEST(TaxScale2019, AtAndAroundEveryThreshold) {
    const ScaleCase cases[] = {
        {"-1000", "1420", "0"},
        {"0", "1420", "0"},
        {"5000", "1420", "0"},
        {"7999.99", "1420", "0"},
        {"8000", "1420", "0"},
        {"8001", "1419.83", "0.3475"},
        {"10000", "1071.32", "703.68"},
        {"12999", "548.47", "1758.8525"},
        {"13000", "548.30", "1759.20"},
        {"13001", "548.30", "1759.3775"},
        {"85527", "548.30", "14632.7425"},
        {"85528", "548.30", "14632.92"},
        {"85528.01", "548.30", "14632.9232"},
        {"85529", "548.29", "14633.25"},
        {"100000", "356.97", "19455.29"},
        {"126999", "0.01", "28451.93"},
        {"127000", "0", "28452.26"},
        {"127001", "0", "28452.58"},
        {"150000", "0", "35812.26"},
    };
    const auto& scale = editions::edition2019().tax.scale;
    for (const ScaleCase& c : cases) {
        EXPECT_EQ(sections::kwotaZmniejszajaca(scale, D(c.base)), D(c.reducing)) << c.base;
        EXPECT_EQ(sections::OBLICZPODATEKWGSKALI(scale, D(c.base)), D(c.tax)) << c.base;
    }
}

// The statute's figures in whole grosze (and ten-thousandths of a złoty for the tax), worked
// in integers: the reducing amount of a tapered bracket is the starting amount less its fall
// times the excess over the bracket's width, rounded half up to the grosz.
std::int64_t roundedQuotient(std::int64_t num, std::int64_t den) {
    return (2 * num + den) / (2 * den);
}

Decimal fromTenThousandths(std::int64_t v) {
    return Decimal::fromRaw(v * (Decimal::kOne / 10000));
}

TEST(TaxScale2019, EveryWholeZlotyOfBothTaperedBracketsAgreesWithTheExactStatute) {
    const auto& scale = editions::edition2019().tax.scale;
    int wrong = 0;
    for (std::int64_t b = 8001; b <= 13000 && wrong < 5; ++b) {
        // 1420 - 871.70 * (B - 8000) / 5000, in grosze.
        const std::int64_t reducing = roundedQuotient(std::int64_t{142000} * 5000 - 87170 * (b - 8000), 5000);
        const std::int64_t tax = std::max<std::int64_t>(0, b * 1775 - reducing * 100); // 17.75 %
        const bool ok = sections::kwotaZmniejszajaca(scale, Decimal(b)) == fromTenThousandths(reducing * 100) &&
                        sections::OBLICZPODATEKWGSKALI(scale, Decimal(b)) == fromTenThousandths(tax);
        EXPECT_TRUE(ok) << "base " << b;
        wrong += !ok;
    }
    for (std::int64_t b = 85529; b <= 127000 && wrong < 5; ++b) {
        // 548.30 - 548.30 * (B - 85528) / 41472, in grosze.
        const std::int64_t reducing = roundedQuotient(std::int64_t{54830} * 41472 - 54830 * (b - 85528), 41472);
        const std::int64_t tax = (b - 85528) * 3200 + 151812200 - reducing * 100; // 32 % and 15 181.22
        const bool ok = sections::kwotaZmniejszajaca(scale, Decimal(b)) == fromTenThousandths(reducing * 100) &&
                        sections::OBLICZPODATEKWGSKALI(scale, Decimal(b)) == fromTenThousandths(tax);
        EXPECT_TRUE(ok) << "base " << b;
        wrong += !ok;
    }
    // The base where dividing first lost a grosz.
    EXPECT_EQ(sections::OBLICZPODATEKWGSKALI(scale, Decimal(89162)), D("15843.84"));
}

TEST(TaxScale2019, ConstantsHangTogether) {
    const auto& s = editions::edition2019().tax.scale;
    // Continuous at the first threshold, and the taper ends where the next bracket starts.
    EXPECT_EQ(s.upperFrom * s.lowerRate / 100, s.taxAtUpperFrom);
    EXPECT_EQ(s.reliefFull - s.reliefMiddle, D("871.70"));
    EXPECT_EQ(s.reliefMiddleFrom - s.reliefFullUpTo, Decimal(5000));
    EXPECT_EQ(s.reliefEndsAt - s.upperFrom, Decimal(41472));
}

} // namespace
