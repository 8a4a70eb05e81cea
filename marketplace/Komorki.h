// A record's member as a browser cell shows it: nothing for a member never set, amounts with
// two decimals.
#pragma once

#include "marketplace/Records.h"

namespace marketplace {

inline QString wKomorce(const OptText& v) { return v.value_or(QString()); }
inline QString wKomorce(const OptInt& v) { return v ? QString::number(*v) : QString(); }
inline QString wKomorce(const OptAmount& v) { return v ? v->toText(2) : QString(); }

} // namespace marketplace
