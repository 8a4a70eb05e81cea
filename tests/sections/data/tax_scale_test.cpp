// Each edition's tax scale at and around every threshold, with the reducing amount rounded to
// grosze and the tax itself not rounded.
#include "editions/2018/Edition2018.h"
#include "editions/2019/Edition2019.h"
#include "forms/sections/data/TaxScale.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

using suite::D;
using suite::Decimal;

namespace {

// One row of a scale table: the taxable base, the reducing amount expected for it and the tax
// expected, all as decimal strings parsed with D.
struct ScaleCase {
    const char* base;
    const char* reducing;
    const char* tax;
};

// Checks both the reducing amount and the tax for every row, and tags each failure with its base
// so the failing row can be found in the table.
void expectScale(const suite::TaxConstants::TaxScale& scale, std::initializer_list<ScaleCase> cases) {
    for (const ScaleCase& c : cases) {
        EXPECT_EQ(sections::kwotaZmniejszajaca(scale, D(c.base)), D(c.reducing)) << c.base;
        EXPECT_EQ(sections::OBLICZPODATEKWGSKALI(scale, D(c.base)), D(c.tax)) << c.base;
    }
}

// Rows sit on each threshold, one złoty either side of it, and one grosz past 85528. At 8001 the
// reducing amount is 1420 less 871.70 × 1/5000, which is 1419.82566 and rounds to 1419.83. The tax
// is 8001 × 17.75 % = 1420.1775 less that amount, giving 0.3475. A negative base still gets the
// full reducing amount and a tax of 0.
TEST(TaxScale2019, AtAndAroundEveryThreshold) {
    expectScale(editions::edition2019().tax.scale, {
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
                                                   });
}

// The same thresholds with the 2018 figures. At 8001 the reducing amount is 1440 − 883.98/5000 =
// 1439.823204, so 1439.82, and the tax is 8001 × 18 % = 1440.18 less it, 0.36.
TEST(TaxScale2018, AtAndAroundEveryThreshold) {
    expectScale(editions::edition2018().tax.scale, {
                                                       {"0", "1440", "0"},
                                                       {"5000", "1440", "0"},
                                                       {"8000", "1440", "0"},
                                                       {"8001", "1439.82", "0.36"},
                                                       {"10000", "1086.41", "713.59"},
                                                       {"13000", "556.02", "1783.98"},
                                                       {"85528", "556.02", "14839.02"},
                                                       {"85529", "556.01", "14839.35"},
                                                       {"100000", "361.99", "19664.09"},
                                                       {"127000", "0", "28666.08"},
                                                       {"150000", "0", "36026.08"},
                                                   });
}

// The statute's figures in whole grosze (and ten-thousandths of a złoty for the tax), worked
// in integers: the reducing amount of a tapered bracket is the starting amount less its fall
// times the excess over the bracket's width, rounded half up to the grosz.
std::int64_t roundedQuotient(std::int64_t num, std::int64_t den) {
    // Rounds num/den half up by flooring (2·num + den)/(2·den), which holds for the non-negative
    // numerators and positive denominators used here. For 2019 at 8001, 709912830 over 5000 is
    // 141982.566 and comes out as 141983.
    return (2 * num + den) / (2 * den);
}

// One unit of v becomes kOne/10000 raw units, so 3475 reads as 0.3475.
Decimal fromTenThousandths(std::int64_t v) {
    return Decimal::fromRaw(v * (Decimal::kOne / 10000));
}

// An edition's figures in whole units: grosze, hundredths of a per cent, ten-thousandths of a
// złoty.
struct ExactScale {
    const suite::Edition& edition;
    std::int64_t reliefFull;     // grosze
    std::int64_t fallToMiddle;   // grosze
    std::int64_t lowerRate;      // hundredths of a per cent
    std::int64_t reliefMiddle;   // grosze
    // Tax at the 85528 threshold at the lower rate: 85528 × 17.75 % = 15181.22 zł for 2019.
    std::int64_t taxAtUpperFrom; // ten-thousandths
};

// Compares both functions at every whole złoty of both tapered brackets against an integer
// recomputation of the statute.
TEST(TaxScale, EveryWholeZlotyOfBothTaperedBracketsAgreesWithTheExactStatute) {
    const ExactScale scales[] = {
        {editions::edition2019(), 142000, 87170, 1775, 54830, 151812200},
        {editions::edition2018(), 144000, 88398, 1800, 55602, 153950400},
    };
    for (const ExactScale& e : scales) {
        SCOPED_TRACE(e.edition.year);
        const auto& scale = e.edition.tax.scale;
        // Counts mismatches across both tapers of this edition. Each loop stops once five are
        // found, so a wrong scale fails with five messages rather than one for each of some 46000
        // bases.
        int wrong = 0;
        for (std::int64_t b = 8001; b <= 13000 && wrong < 5; ++b) {
            // full - fall * (B - 8000) / 5000, in grosze.
            const std::int64_t reducing =
                roundedQuotient(e.reliefFull * 5000 - e.fallToMiddle * (b - 8000), 5000);
            // A base in złoty times the rate in hundredths of a per cent is the tax in
            // ten-thousandths, and reducing·100 turns grosze into the same unit. At 8001 in 2019
            // this gives 14201775 − 14198300 = 3475. The tax is floored at zero.
            const std::int64_t tax = std::max<std::int64_t>(0, b * e.lowerRate - reducing * 100);
            const bool ok =
                sections::kwotaZmniejszajaca(scale, Decimal(b)) == fromTenThousandths(reducing * 100) &&
                sections::OBLICZPODATEKWGSKALI(scale, Decimal(b)) == fromTenThousandths(tax);
            EXPECT_TRUE(ok) << "base " << b;
            wrong += !ok;
        }
        for (std::int64_t b = 85529; b <= 127000 && wrong < 5; ++b) {
            // middle - middle * (B - 85528) / 41472, in grosze; 32 % of the excess.
            const std::int64_t reducing =
                roundedQuotient(e.reliefMiddle * 41472 - e.reliefMiddle * (b - 85528), 41472);
            // Above 85528 the tax is 32 % of the excess (3200 ten-thousandths per złoty) plus the
            // tax at the threshold, less the tapering reducing amount. At 85529 in 2019 that
            // amount is 54830 − 54830/41472 ≈ 54828.68, so 54829 grosze, and the tax is 3200 +
            // 151812200 − 5482900 = 146332500, that is 14633.25.
            const std::int64_t tax = (b - 85528) * 3200 + e.taxAtUpperFrom - reducing * 100;
            const bool ok =
                sections::kwotaZmniejszajaca(scale, Decimal(b)) == fromTenThousandths(reducing * 100) &&
                sections::OBLICZPODATEKWGSKALI(scale, Decimal(b)) == fromTenThousandths(tax);
            EXPECT_TRUE(ok) << "base " << b;
            wrong += !ok;
        }
    }
    // The base where dividing first lost a grosz.
    EXPECT_EQ(sections::OBLICZPODATEKWGSKALI(editions::edition2019().tax.scale, Decimal(89162)),
              D("15843.84"));
}

// Checks each edition's constants against one another rather than against the statute's figures.
TEST(TaxScale, ConstantsHangTogether) {
    const std::pair<const suite::Edition&, const char*> editions[] = {{editions::edition2019(), "871.70"},
                                                                      {editions::edition2018(), "883.98"}};
    for (const auto& [edition, fall] : editions) {
        SCOPED_TRACE(edition.year);
        const auto& s = edition.tax.scale;
        // Continuous at the first threshold, and the taper ends where the next bracket starts.
        EXPECT_EQ(s.upperFrom * s.lowerRate / 100, s.taxAtUpperFrom);
        EXPECT_EQ(s.reliefFull - s.reliefMiddle, D(fall));
        // The first taper is 5000 wide and the second 41472 wide, the widths the exact test above
        // divides by.
        EXPECT_EQ(s.reliefMiddleFrom - s.reliefFullUpTo, Decimal(5000));
        EXPECT_EQ(s.reliefEndsAt - s.upperFrom, Decimal(41472));
    }
}

} // namespace
