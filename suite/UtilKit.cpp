/*
 * StrTrim of a text passes straight to trimBlanks, so only blanks are stripped.
 */
#include "suite/UtilKit.h"

#include "suite/Text.h"

namespace suite {

QString StrTrim(const QString& text) {
    return trimBlanks(text);
}

} // namespace suite
