/*
 * Sends layout diagnostics to the suite trace and writes numbers with twelve significant digits.
 */
#include "layout/Slad.h"

#include "suite/Trace.h"

namespace layout {

bool sladWlaczony() { return suite::Trace::instance().enabled(); }

void slad(const QString& linia) { suite::trace(linia); }

QString sladLiczby(double v) { return QString::number(v, 'g', 12); }

} // namespace layout
