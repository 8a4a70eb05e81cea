// Income tax by the progressive scale of the edition, from the tax base of one person.
#pragma once

#include "suite/TaxConstants.h"

namespace sections {

// Tax of base `podstawa` (złoty) by `skala`, never below 0 and not rounded: only the reducing
// amount of the two tapered brackets is rounded to grosze, so 8001 gives 0.3475. A threshold
// belongs to the lower bracket. Callers round the tax themselves (spouses taxed jointly pass
// half the joint base and double the result).
suite::Decimal OBLICZPODATEKWGSKALI(const suite::TaxConstants::TaxScale& skala, suite::Decimal podstawa);

// The reducing amount of base `podstawa`, rounded to grosze in the tapered brackets.
suite::Decimal kwotaZmniejszajaca(const suite::TaxConstants::TaxScale& skala, suite::Decimal podstawa);

} // namespace sections
