// The side calculators' rounding and limiting; the returns' computations round their whole
// złoty amounts with the same function, so it is kept where both reach it.
#pragma once

#include "suite/Decimal.h"
#include "suite/Rounding.h"

namespace calculators {

// To the grosz, and to the whole złoty: the nearest unit, halves away from zero.
inline suite::Decimal PITX2ZAOKRAGLIJ(suite::Decimal x) {
    return suite::ZAOKRAGLIJ(x, 2);
}
inline suite::Decimal PITX2ZAOKRAGLIJDOZLOTOWKI(suite::Decimal x) {
    return suite::ZAOKRAGLIJ(x, 0);
}
// a when below b, else b (equal arguments give b).
inline suite::Decimal PITX2LIMITUJ(suite::Decimal a, suite::Decimal b) {
    return a < b ? a : b;
}

} // namespace calculators
