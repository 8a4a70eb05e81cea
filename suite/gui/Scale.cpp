#include "suite/gui/Scale.h"

#include "suite/PrintSettings.h"

#include <QtMath>
#include <algorithm>

namespace suite {

// A factor beyond this comes only from a hand-edited settings file; it would ask for windows
// and pictures no screen can hold.
constexpr double kMaxScale = 8.0;

int scaled(int logical) {
    const DpiScale& d = dpiScale();
    // A program restarted for a new window scale runs under Qt's own factor, which scales
    // everything already.
    static const bool qtScales = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    if (d.lUseSystemSettings || !(d.nScale > 0) || qtScales) return logical;
    return qRound(logical * std::min(d.nScale, kMaxScale));
}

QSize scaledSize(QSize logical) { return QSize(scaled(logical.width()), scaled(logical.height())); }

} // namespace suite
