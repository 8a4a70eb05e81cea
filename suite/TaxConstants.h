// A tax year's constants: every rate, threshold, allowance and limit the computations use.
// Each topic is one struct and each figure carries the act and article it comes from, so a
// reviewer can trace it to the law. The edition fills them; shared code never spells a figure.
#pragma once

#include "suite/Decimal.h"

namespace suite {

struct TaxConstants {
    // One member struct per topic (tax scale, child relief, ...), added with the module
    // that first needs it.
};

} // namespace suite
