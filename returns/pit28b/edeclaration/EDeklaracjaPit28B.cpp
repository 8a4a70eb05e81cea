/*
 * Builds the note shown when a PIT-28/B annex leaves out a partnership; the copy number and the
 * part are filled in.
 */
#include "returns/pit28b/edeclaration/EDeklaracjaPit28B.h"

namespace edeclaration {

QString uwagaPominietejSpolki(int nr, int czesc) {
    return QStringLiteral("PIT-28/B nr %1: spółka z części C.%2 nie ma udziału lub przychodu i nie zostanie wysłana.")
        .arg(nr)
        .arg(czesc);
}

} // namespace edeclaration
