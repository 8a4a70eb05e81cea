// The form engine's two drawing bitmaps, shared by every page of every form: the page bitmap
// (oBitmap with its drawing space oForm) and the totals-window bitmap (oBitmapSum with
// oFormSum). Each is made for the zoom in use (FormSkala) when it is first drawn on, and made
// again when the zoom has changed since: made for the largest zoom at start-up, the two would
// hold some 50 MB that a start without a set never uses.
#pragma once

#include "forms/engine/page/PainterTargets.h"

#include <QSize>

namespace engine {

class FormBitmaps {
  public:
    // Whether the program has set its bitmaps up; until then, and after they are released,
    // pages draw on no bitmap.
    bool made() const { return made_; }
    // The drawing spaces with their bitmaps sized for the zoom in use; null while made() is
    // false. The objects stay the same for the whole run, so pages may keep them.
    ImageTarget* oForm();
    ImageTarget* oFormSum();
    // The bitmaps themselves, with all drawing applied; made() must hold.
    const QImage& oBitmap() { return *oForm()->image(); }
    const QImage& oBitmapSum() { return *oFormSum()->image(); }
    // The size each bitmap has now, without making it: empty until first drawn on.
    QSize rozmiarStrony() const { return page_.size(); }
    QSize rozmiarSumatora() const { return totals_.size(); }

    // The sizes for a zoom: 800 × 1123 and 800 × 700 pixels, each times the zoom, rounded up,
    // so that a page (and the largest totals window) drawn at that zoom fits.
    static QSize rozmiarStronyDla(double skala);
    static QSize rozmiarSumatoraDla(double skala);

    void wlacz() { made_ = true; }
    // Frees both bitmaps; made() is false again.
    void zwolnij();

  private:
    ImageTarget page_{QSize()};
    ImageTarget totals_{QSize()};
    bool made_ = false;
};

FormBitmaps& formBitmaps();

// Sets the bitmaps up after the main window exists. Neither is made here: each is made, for
// the zoom in use, when a page or a totals window is first drawn.
void STWORZBITMAPYFORMULARZY();

} // namespace engine
