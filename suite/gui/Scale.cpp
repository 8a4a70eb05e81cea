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
    if (d.lUseSystemSettings || !(d.nScale > 0)) return logical;
    return qRound(logical * std::min(d.nScale, kMaxScale));
}

QSize scaledSize(QSize logical) { return QSize(scaled(logical.width()), scaled(logical.height())); }

} // namespace suite
