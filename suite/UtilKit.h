// The suite function library's calls that form pages and computations make, in one place:
// StrTrim of a number or a text, rounding (ZAOKRAGLIJ) and the information box
// (POWIADOMIENIE). Numbers and boxes are the rounding and dialogs modules' own.
#pragma once

#include "suite/Dialogs.h"
#include "suite/Rounding.h"

#include <QString>

namespace suite {

// The text without leading or trailing blanks (StrTrim of a number is in Rounding.h:
// 367 gives "367").
QString StrTrim(const QString& text);
// A whole number in decimal without blanks or leading zeros (also for 0, which would
// otherwise read as a null text).
inline QString StrTrim(int n) {
    return StrTrim(Decimal(n));
}

} // namespace suite
