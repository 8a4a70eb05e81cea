#include "forms/sections/data/TaxScale.h"

#include "suite/UtilKit.h"

namespace sections {

using suite::Decimal;

Decimal kwotaZmniejszajaca(const suite::TaxConstants::TaxScale& s, Decimal b) {
    if (b <= s.reliefFullUpTo) return s.reliefFull;
    // The excess times the fall of the amount, then divided by the bracket's width: the product
    // is exact, so only the division rounds, at the eighth place, and that rounding never
    // crosses a half grosz the exact quotient does not reach (dividing first could).
    if (b <= s.reliefMiddleFrom) {
        const Decimal fall = s.reliefFull - s.reliefMiddle;
        const Decimal width = s.reliefMiddleFrom - s.reliefFullUpTo;
        return suite::ZAOKRAGLIJ(s.reliefFull - (b - s.reliefFullUpTo) * fall / width, 2);
    }
    if (b <= s.upperFrom) return s.reliefMiddle;
    if (b <= s.reliefEndsAt) {
        const Decimal width = s.reliefEndsAt - s.upperFrom;
        return suite::ZAOKRAGLIJ(s.reliefMiddle - (b - s.upperFrom) * s.reliefMiddle / width, 2);
    }
    return Decimal();
}

Decimal OBLICZPODATEKWGSKALI(const suite::TaxConstants::TaxScale& s, Decimal b) {
    const Decimal k = kwotaZmniejszajaca(s, b);
    const Decimal podatek = b <= s.upperFrom ? b * s.lowerRate / 100 - k
                                             : (b - s.upperFrom) * s.upperRate / 100 + s.taxAtUpperFrom - k;
    return podatek.isNegative() ? Decimal() : podatek;
}

} // namespace sections
