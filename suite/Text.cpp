/*
 * trimBlanks takes its end from trimTrailingBlanks and then skips leading blanks, so an all-blank
 * text gives an empty text.
 */
#include "suite/Text.h"

namespace suite {

QString trimTrailingBlanks(const QString& s) {
    qsizetype e = s.size();
    while (e > 0 && s[e - 1] == u' ') --e;
    return s.left(e);
}

QString trimBlanks(const QString& s) {
    qsizetype b = 0;
    const qsizetype e = trimTrailingBlanks(s).size();
    while (b < e && s[b] == u' ') ++b;
    return s.mid(b, e - b);
}

} // namespace suite
