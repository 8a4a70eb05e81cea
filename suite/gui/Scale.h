// Logical units to device pixels by the user's window scale.
#pragma once

#include <QSize>

namespace suite {

// With the system's settings, or under Qt's own scale factor, Qt already maps logical units
// to device pixels; otherwise the user's own factor applies.
QSize scaledSize(QSize logical);
int scaled(int logical);

} // namespace suite
