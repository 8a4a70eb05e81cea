/*
 * Each function forwards to one Decimal method (rounded, roundedDown, toShortText, toText or
 * leading), so every rule lives in Decimal alone.
 */
#include "suite/Rounding.h"

namespace suite {

Decimal ZAOKRAGLIJ(Decimal x, int places) {
    return x.rounded(places);
}

Decimal ZAOKRAGLIJWDOL(Decimal x, int places) {
    return x.roundedDown(places);
}

QString StrTrim(Decimal x) {
    return x.toShortText();
}

QString StrTrim(Decimal x, int places) {
    return x.toText(places);
}

QString numberText(Decimal v, int places) {
    return v.toText(places);
}

Decimal numberValue(QStringView text) {
    return Decimal::leading(text);
}

} // namespace suite
