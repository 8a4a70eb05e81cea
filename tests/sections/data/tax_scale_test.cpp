// The 2019 tax scale at and around every threshold, with the reducing amount rounded to grosze
// and the tax itself not rounded.
#include "editions/2019/Edition2019.h"
#include "forms/sections/data/TaxScale.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>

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

TEST(TaxScale2019, ConstantsHangTogether) {
    const auto& s = editions::edition2019().tax.scale;
    // Continuous at the first threshold, and the taper ends where the next bracket starts.
    EXPECT_EQ(s.upperFrom * s.lowerRate / 100, s.taxAtUpperFrom);
    EXPECT_EQ(s.reliefFull - s.reliefMiddle, D("871.70"));
    EXPECT_EQ(s.reliefMiddleFrom - s.reliefFullUpTo, Decimal(5000));
    EXPECT_EQ(s.reliefEndsAt - s.upperFrom, Decimal(41472));
}

} // namespace
