#include "suite/gui/Scale.h"

#include "suite/PrintSettings.h"

#include <QtMath>

namespace suite {

int scaled(int logical) {
    const DpiScale& d = dpiScale();
    if (d.lUseSystemSettings || d.nScale <= 0) return logical;
    return qRound(logical * d.nScale);
}

QSize scaledSize(QSize logical) { return QSize(scaled(logical.width()), scaled(logical.height())); }

} // namespace suite
