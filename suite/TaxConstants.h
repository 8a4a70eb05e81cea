// A tax year's constants: every rate, threshold, allowance and limit the computations use.
// Each topic is one struct and each figure carries the act and article it comes from, so a
// reviewer can trace it to the law. The edition fills them; shared code never spells a figure.
#pragma once

#include "suite/Decimal.h"

#include <array>

namespace suite {

// The child relief (ustawa o podatku dochodowym od osób fizycznych, art. 27f).
struct ChildRelief {
    // Monthly amount by the child's place in the list: 1st, 2nd, 3rd, 4th and every later
    // one (art. 27f ust. 1 pkt 1 and pkt 2 lit. a-c, a twelfth per month by ust. 2 and 2a).
    std::array<Decimal, 4> monthly{};
    // Yearly income (less social contributions) above which one child gives no relief
    // (art. 27f ust. 1 pkt 1): lit. a married all year, joint income of both spouses;
    // lit. b a single parent; lit. c not married, also for part of the year.
    Decimal incomeLimitMarried;
    Decimal incomeLimitSingleParent;
    Decimal incomeLimitUnmarried;
};

// Costs of revenue the returns warn about (ustawa o PDOF, art. 22).
struct CostsOfRevenue {
    // Yearly employment costs: one employment near home (art. 22 ust. 2 pkt 1) and the most
    // for several employments away from home (art. 22 ust. 2 pkt 4).
    Decimal employmentSingle;
    Decimal employmentMostSeveralAway;
    // Yearly limit of the 50% costs of creative work (art. 22 ust. 9a).
    Decimal fiftyPercentLimit;
};

// The share of the tax due a taxpayer may give to a public-benefit organisation
// (ustawa o PDOF, art. 45c ust. 1), in per cent.
struct PublicBenefit {
    Decimal percentOfTax;
};

// Limits of the deductions from income (ustawa o PDOF, art. 26).
struct IncomeDeductions {
    // Donations of art. 26 ust. 1 pkt 9 together, in per cent of the income (art. 26 ust. 6).
    Decimal donationsPercentOfIncome;
    // Internet use, a person's yearly total (art. 26 ust. 1 pkt 6 with ust. 7).
    Decimal internetYearly;
    // Payments into an IKZE account, the year's limit (art. 26 ust. 1 pkt 2b with art. 13a
    // ustawy o indywidualnych kontach emerytalnych oraz indywidualnych kontach zabezpieczenia
    // emerytalnego: 1.2 times the planned average monthly wage).
    Decimal ikzeYearly;
};

// The lump-sum rates on registered revenue (ustawa o zryczałtowanym podatku dochodowym od
// niektórych przychodów osiąganych przez osoby fizyczne, art. 12), in per cent, in the order
// of the return's rate columns: 2.0, 3.0, 5.5, 8.5, 10, 12.5, 17, 20.
struct LumpSumRates {
    std::array<Decimal, 8> percent{};
    Decimal rentalThreshold; // rental revenue taxed at the lower rate up to this, the higher above
};

// The flat rate on business income a taxpayer chose to pay it on (ustawa o PDOF, art. 30c
// ust. 1), the rate on income from the paid sale of real estate and rights (art. 30e ust. 1),
// and the rate on income from capital gains (art. 30b ust. 1), in per cent.
struct FlatRate {
    Decimal percent;
    Decimal realEstateSalePercent;
    Decimal capitalGainsPercent;
};

// The solidarity levy (ustawa o PDOF, art. 30h): its rate in per cent of the income above the
// threshold.
struct SolidarityLevy {
    Decimal threshold;
    Decimal percent;
};

// The housing-savings tax deduction still open to those who saved in a building society before
// 2002 (ustawa o PDOF in its wording of 31 December 2001, art. 27a ust. 1 pkt 3, kept by art. 7
// ust. 1 of the amending act of 9 November 2000): the year's limit of the deduction. The
// interest relief kept for housing loans of 2002 to 2006: the interest counts only on the part
// of the loan up to the loan limit.
struct HousingDeductions {
    Decimal savingsYearly;
    Decimal interestLoanLimit;
};

struct TaxConstants {
    // One member struct per topic (tax scale, child relief, ...), added with the module
    // that first needs it.
    ChildRelief childRelief;
    CostsOfRevenue costs;
    PublicBenefit publicBenefit;
    IncomeDeductions deductions;
    LumpSumRates lumpSum;
    FlatRate flatRate;
    HousingDeductions housing;
    SolidarityLevy solidarityLevy;

    // The progressive scale with its reducing amounts. The reducing amount is full up to
    // reliefFullUpTo, falls evenly to reliefMiddle at reliefMiddleFrom, stays there up to
    // upperFrom and falls evenly to nothing at reliefEndsAt.
    struct TaxScale {
        Decimal lowerRate;        // per cent, up to upperFrom
        Decimal upperRate;        // per cent of the excess over upperFrom
        Decimal upperFrom;        // first threshold
        Decimal taxAtUpperFrom;   // tax of a base equal to upperFrom
        Decimal reliefFull;       // reducing amount of the lowest bases
        Decimal reliefFullUpTo;
        Decimal reliefMiddle;     // reducing amount of the middle bases
        Decimal reliefMiddleFrom;
        Decimal reliefEndsAt;     // no reducing amount above this base
    };
    TaxScale scale;
};

} // namespace suite
