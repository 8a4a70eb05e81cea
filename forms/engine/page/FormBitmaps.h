// The form engine's two drawing bitmaps, made once at start-up and shared by every page of
// every form: the page bitmap (oBitmap with its drawing space oForm) and the totals-window
// bitmap (oBitmapSum with oFormSum). Both are made for the largest zoom.
#pragma once

#include "forms/engine/page/PainterTargets.h"

#include <memory>

namespace engine {

struct FormBitmaps {
    std::unique_ptr<ImageTarget> oForm;
    std::unique_ptr<ImageTarget> oFormSum;

    bool made() const { return oForm && oFormSum; }
    // The bitmaps themselves, with all drawing applied; made() must hold.
    const QImage& oBitmap() const { return *oForm->image(); }
    const QImage& oBitmapSum() const { return *oFormSum->image(); }
};

FormBitmaps& formBitmaps();

// Makes both bitmaps: 800 × 1123 and 800 × 700 pixels, each times FormMaxSkala, white.
// Called once after the main window exists; a second call makes them afresh.
void STWORZBITMAPYFORMULARZY();

} // namespace engine
