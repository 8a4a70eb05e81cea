// The program's rounding and number-text functions. Every rounding of an amount to a form's
// decimals and every number written into or read from position text goes through here; the
// work itself is Decimal's, so there is one implementation of each rule.
#pragma once

#include "suite/Decimal.h"

#include <QString>
#include <QStringView>

namespace suite {

// x rounded to `places` decimals, an exact half away from zero: 2.675 -> 2.68, -2.5 -> -3.
Decimal ZAOKRAGLIJ(Decimal x, int places);
// x rounded down (towards minus infinity) to `places` decimals: with 1, down to full tens of
// groszy (12.39 -> 12.3).
Decimal ZAOKRAGLIJWDOL(Decimal x, int places);

// The number as text without blanks, in the shortest form that reads back the same
// (63 -> "63", 12.5 -> "12.5").
QString StrTrim(Decimal x);
// The number rounded to `places` decimals, with exactly that many after a point, a leading
// minus when negative, no grouping and no blanks (-50 with 2 -> "-50.00").
QString StrTrim(Decimal x, int places);

// Number text of a position value: optional minus, digits without grouping and, when
// places > 0, a point and exactly `places` digits.
QString numberText(Decimal v, int places);
// Value of a position text: the number its leading characters form, 0 when there is none.
Decimal numberValue(QStringView text);

} // namespace suite
