// Diagnostics of the layout engine: lines go to the program's trace while it is on. Callers
// never pass values from a print context (they may be personal data or amounts).
#pragma once

#include <QString>

namespace layout {

void slad(const QString& linia);
bool sladWlaczony();
// A number as trace text without surrounding blanks; "NIL" for none.
QString sladLiczby(double v);

} // namespace layout
