// A tax year's constants: every rate, threshold, allowance and limit the computations use.
// Each topic is one struct and each figure carries the act and article it comes from, so a
// reviewer can trace it to the law. The edition fills them; shared code never spells a figure.
#pragma once

#include "suite/Decimal.h"

namespace suite {

struct TaxConstants {
    // One member struct per topic (tax scale, child relief, ...), added with the module
    // that first needs it.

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
