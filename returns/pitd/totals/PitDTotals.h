// The PIT/D interest worksheet, totals window 1: the loan and the interest paid give the
// interest that may be deducted. Its three rows are position 10's sub-fields 2 to 4; closing
// writes the result into position 10.
#pragma once

#include "suite/Decimal.h"

#include <memory>

namespace engine {
class Sumator;
}

namespace pitd {

// The deductible interest: all of it for a loan below `limit`, the share of `limit` in a larger
// loan, nothing without a loan (none, or a loan
// typed below zero).
suite::Decimal odsetkiDoOdliczenia(suite::Decimal kredyt, suite::Decimal odsetki, suite::Decimal limit);

// Window `n` over field `pole` of page `strona`; null for any number but 1.
std::unique_ptr<engine::Sumator> ZROBSUMATORPITD(int n, int strona, int pole);
// A changed row: works out the deduction and stores the three rows.
void ZMIANASUMATORPITD(engine::Sumator& w, int pole);
// Stores the rows and the deduction into position 10 and recomputes PIT/D through page 1's hook.
void ZAKONCZSUMATORPITD(engine::Sumator& w);

// Makes the engine open PIT/D's window by its form type.
void registerPitDTotals();

} // namespace pitd
