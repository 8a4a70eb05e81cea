/*
 * Cuts the text at each separator match, searching with indexOf from just past the previous one;
 * "a,b," with "," gives "a" and "b", as the final match leaves nothing.
 */
#include "suite/Split.h"

namespace suite {

QStringList ASPLIT(const QString& text, const QString& separator) {
    QStringList out;
    if (text.isEmpty()) return out;
    if (separator.isEmpty()) return {text};
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype at = text.indexOf(separator, from);
        if (at < 0) {
            out.append(text.mid(from));
            break;
        }
        out.append(text.mid(from, at - from));
        from = at + separator.size();
    }
    return out;
}

} // namespace suite
