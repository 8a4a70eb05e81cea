// Each edition's tax table figure by figure, as the year's act sets it: the act and article of
// every row, the figure of each year written from the act, and no figure left unset. A figure a
// year's act does not have is named with the reason.
#include "editions/2018/Edition2018.h"
#include "editions/2019/Edition2019.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using suite::D;
using suite::Decimal;
using suite::TaxConstants;

namespace {

struct Row {
    const char* figure;
    const char* article; // the act and article that set it
    std::function<Decimal(const TaxConstants&)> value;
    std::optional<const char*> y2019, y2018; // nullopt: not in that year's act
};

// PDOF: ustawa o podatku dochodowym od osób fizycznych; ryczałt: ustawa o zryczałtowanym
// podatku dochodowym od niektórych przychodów osiąganych przez osoby fizyczne; IKZE: ustawa o
// indywidualnych kontach emerytalnych oraz indywidualnych kontach zabezpieczenia emerytalnego.
// The 2019 scale: art. 5 of the act of 30 August 2019 amending PDOF (Dz. U. poz. 1835), 17.75 %
// for the whole year, with the reducing amounts scaled to it (1420 = 8000 x 17.75 %, and
// 548.30 in the middle); the 2018 scale: art. 27 ust. 1 and 1a PDOF.
const Row kRows[] = {
    {"scale.lowerRate", "PDOF art. 27 ust. 1; 2019: art. 5 ustawy z 30.08.2019",
     [](const TaxConstants& t) { return t.scale.lowerRate; }, "17.75", "18"},
    {"scale.upperRate", "PDOF art. 27 ust. 1", [](const TaxConstants& t) { return t.scale.upperRate; }, "32",
     "32"},
    {"scale.upperFrom", "PDOF art. 27 ust. 1", [](const TaxConstants& t) { return t.scale.upperFrom; },
     "85528", "85528"},
    // 85 528 x 17.75 % = 15 181.22; 85 528 x 18 % = 15 395.04.
    {"scale.taxAtUpperFrom", "PDOF art. 27 ust. 1; 2019: art. 5 ustawy z 30.08.2019",
     [](const TaxConstants& t) { return t.scale.taxAtUpperFrom; }, "15181.22", "15395.04"},
    {"scale.reliefFull", "PDOF art. 27 ust. 1a pkt 1; 2019: art. 5 ustawy z 30.08.2019",
     [](const TaxConstants& t) { return t.scale.reliefFull; }, "1420", "1440"},
    {"scale.reliefFullUpTo", "PDOF art. 27 ust. 1a pkt 1",
     [](const TaxConstants& t) { return t.scale.reliefFullUpTo; }, "8000", "8000"},
    {"scale.reliefMiddle", "PDOF art. 27 ust. 1a pkt 3; 2019: art. 5 ustawy z 30.08.2019",
     [](const TaxConstants& t) { return t.scale.reliefMiddle; }, "548.30", "556.02"},
    {"scale.reliefMiddleFrom", "PDOF art. 27 ust. 1a pkt 2",
     [](const TaxConstants& t) { return t.scale.reliefMiddleFrom; }, "13000", "13000"},
    {"scale.reliefEndsAt", "PDOF art. 27 ust. 1a pkt 4 i 5",
     [](const TaxConstants& t) { return t.scale.reliefEndsAt; }, "127000", "127000"},
    // A twelfth of 1 112.04 (1st and 2nd child), 2 000.04 (3rd) and 2 700 (4th and later).
    {"childRelief.monthly[0]", "PDOF art. 27f ust. 1 pkt 2 lit. a, ust. 2",
     [](const TaxConstants& t) { return t.childRelief.monthly[0]; }, "92.67", "92.67"},
    {"childRelief.monthly[1]", "PDOF art. 27f ust. 1 pkt 2 lit. a, ust. 2",
     [](const TaxConstants& t) { return t.childRelief.monthly[1]; }, "92.67", "92.67"},
    {"childRelief.monthly[2]", "PDOF art. 27f ust. 1 pkt 2 lit. b, ust. 2",
     [](const TaxConstants& t) { return t.childRelief.monthly[2]; }, "166.67", "166.67"},
    {"childRelief.monthly[3]", "PDOF art. 27f ust. 1 pkt 2 lit. c, ust. 2",
     [](const TaxConstants& t) { return t.childRelief.monthly[3]; }, "225.00", "225.00"},
    {"childRelief.incomeLimitMarried", "PDOF art. 27f ust. 1 pkt 1 lit. a",
     [](const TaxConstants& t) { return t.childRelief.incomeLimitMarried; }, "112000", "112000"},
    {"childRelief.incomeLimitSingleParent", "PDOF art. 27f ust. 1 pkt 1 lit. b",
     [](const TaxConstants& t) { return t.childRelief.incomeLimitSingleParent; }, "112000", "112000"},
    {"childRelief.incomeLimitUnmarried", "PDOF art. 27f ust. 1 pkt 1 lit. c",
     [](const TaxConstants& t) { return t.childRelief.incomeLimitUnmarried; }, "56000", "56000"},
    // 12 x 111.25 a month, at most 1 335 a year; at most 2 502.56 a year.
    {"costs.employmentSingle", "PDOF art. 22 ust. 2 pkt 1",
     [](const TaxConstants& t) { return t.costs.employmentSingle; }, "1335", "1335"},
    {"costs.employmentMostSeveralAway", "PDOF art. 22 ust. 2 pkt 4",
     [](const TaxConstants& t) { return t.costs.employmentMostSeveralAway; }, "2502.56", "2502.56"},
    {"costs.fiftyPercentLimit", "PDOF art. 22 ust. 9a",
     [](const TaxConstants& t) { return t.costs.fiftyPercentLimit; }, "85528", "85528"},
    {"publicBenefit.percentOfTax", "PDOF art. 45c ust. 1",
     [](const TaxConstants& t) { return t.publicBenefit.percentOfTax; }, "1", "1"},
    {"deductions.donationsPercentOfIncome", "PDOF art. 26 ust. 6",
     [](const TaxConstants& t) { return t.deductions.donationsPercentOfIncome; }, "6", "6"},
    {"deductions.internetYearly", "PDOF art. 26 ust. 1 pkt 6, ust. 7",
     [](const TaxConstants& t) { return t.deductions.internetYearly; }, "760", "760"},
    // 1.2 x the planned average monthly wage: 1.2 x 4 765.40 (2019), 1.2 x 4 443 (2018).
    {"deductions.ikzeYearly", "PDOF art. 26 ust. 1 pkt 2b; IKZE art. 13a ust. 1",
     [](const TaxConstants& t) { return t.deductions.ikzeYearly; }, "5718.48", "5331.60"},
    {"lumpSum.percent[0]",
     "ryczałt art. 12 ust. 1: plant and animal products processed otherwise than industrially",
     [](const TaxConstants& t) { return t.lumpSum.percent[0]; }, "2", "2"},
    {"lumpSum.percent[1]", "ryczałt art. 12 ust. 1: trade and catering",
     [](const TaxConstants& t) { return t.lumpSum.percent[1]; }, "3", "3"},
    {"lumpSum.percent[2]", "ryczałt art. 12 ust. 1: production and building",
     [](const TaxConstants& t) { return t.lumpSum.percent[2]; }, "5.5", "5.5"},
    {"lumpSum.percent[3]", "ryczałt art. 12 ust. 1: services; rental up to the threshold",
     [](const TaxConstants& t) { return t.lumpSum.percent[3]; }, "8.5", "8.5"},
    {"lumpSum.percent[4]", "ryczałt art. 12 ust. 1: trade in real estate",
     [](const TaxConstants& t) { return t.lumpSum.percent[4]; }, "10", "10"},
    {"lumpSum.percent[5]", "ryczałt art. 12 ust. 1a: rental above the threshold",
     [](const TaxConstants& t) { return t.lumpSum.percent[5]; }, "12.5", "12.5"},
    {"lumpSum.percent[6]", "ryczałt art. 12 ust. 1: the services of its annex 2",
     [](const TaxConstants& t) { return t.lumpSum.percent[6]; }, "17", "17"},
    {"lumpSum.percent[7]", "ryczałt art. 12 ust. 1: liberal professions",
     [](const TaxConstants& t) { return t.lumpSum.percent[7]; }, "20", "20"},
    {"lumpSum.rentalThreshold", "ryczałt art. 12 ust. 1 and 1a",
     [](const TaxConstants& t) { return t.lumpSum.rentalThreshold; }, "100000", "100000"},
    {"flatRate.percent", "PDOF art. 30c ust. 1", [](const TaxConstants& t) { return t.flatRate.percent; },
     "19", "19"},
    {"flatRate.realEstateSalePercent", "PDOF art. 30e ust. 1",
     [](const TaxConstants& t) { return t.flatRate.realEstateSalePercent; }, "19", "19"},
    {"flatRate.capitalGainsPercent", "PDOF art. 30b ust. 1",
     [](const TaxConstants& t) { return t.flatRate.capitalGainsPercent; }, "19", "19"},
    // Acquired rights: art. 27a PDOF as worded before 2002 (the limit the year's PIT/D prints)
    // and art. 26b ust. 1 as worded before 2007 (the loan part the interest counts on).
    {"housing.savingsYearly", "PDOF art. 27a (wording of 2001)",
     [](const TaxConstants& t) { return t.housing.savingsYearly; }, "11340", "11340"},
    {"housing.interestLoanLimit", "PDOF art. 26b ust. 1 (wording of 2006)",
     [](const TaxConstants& t) { return t.housing.interestLoanLimit; }, "325990", "325990"},
    // The levy is due on income from 2019 on (the act of 23 October 2018 on the Solidarity
    // Fund added art. 30h): the 2018 act has none.
    {"solidarityLevy.threshold", "PDOF art. 30h ust. 2",
     [](const TaxConstants& t) { return t.solidarityLevy.threshold; }, "1000000", std::nullopt},
    {"solidarityLevy.percent", "PDOF art. 30h ust. 1",
     [](const TaxConstants& t) { return t.solidarityLevy.percent; }, "4", std::nullopt},
};

void expectTable(const suite::Edition& e, std::optional<const char*> Row::*year) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(testing::Message() << e.year << ' ' << r.figure << " (" << r.article << ')');
        const Decimal v = r.value(e.tax);
        if (const auto& expected = r.*year) {
            EXPECT_NE(v, Decimal()) << "unset";
            EXPECT_EQ(v, D(*expected));
        } else {
            EXPECT_EQ(v, Decimal()) << "a figure the year's act does not have";
        }
    }
}

TEST(TaxConstants, EveryFigureOf2019AsTheActSetsIt) {
    expectTable(editions::edition2019(), &Row::y2019);
}

TEST(TaxConstants, EveryFigureOf2018AsTheActSetsIt) {
    expectTable(editions::edition2018(), &Row::y2018);
}

// A figure added to the table without a row here fails: the table holds nothing but figures.
TEST(TaxConstants, EveryFigureHasARow) {
    EXPECT_EQ(sizeof(TaxConstants) / sizeof(Decimal), std::size(kRows));
    EXPECT_EQ(sizeof(TaxConstants) % sizeof(Decimal), 0u);
}

} // namespace
