// Small helpers the section writers share: a field's two areas from corners and sizes, and
// the members a field gets after it was made (strike-out pieces, action).
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "forms/sections/page/Sections.h"

#include <QStringList>

namespace sections::detail {

// Text area at (x, y) of w by h, active area at (ax, ay) of aw by ah.
inline engine::FieldGeometry areas(double x, double y, double w, double h, double ax, double ay, double aw,
                                   double ah) {
    return {{x, y}, {w, h}, {ax, ay}, {aw, ah}};
}

// The field just made in slot `slot`, while building; null while drawing.
inline engine::CPole* madeField(PageWriter& w, int slot) {
    return w.drawing() ? nullptr : w.page().pole(slot);
}

inline void giveAction(PageWriter& w, int slot, const FieldAction& action) {
    if (engine::CPole* f = madeField(w, slot); f && action) f->bWykonaj = action;
}

// Trimmed of blanks, as section letters and form codes are printed.
QString trimmedText(const QString& s);

} // namespace sections::detail
