// A totals window: a small page drawn into its own bitmap and pasted into the bitmap of the
// page it belongs to, at XX, YY (device units of the page bitmap).
#pragma once

#include "forms/engine/page/Formularz.h"

namespace engine {

class Sumator : public Formularz {
  public:
    // `pos` and `size` place the window on page `nrglowny` of F, in page units of that page.
    Sumator(int ilPole, double pX, double pY, double wX1, double wY1, TXGrupaZakladek* strip,
            ZakladkaStrony* tab, int nrglowny, QPointF pos, QSizeF size);

    // Always the totals bitmap.
    void FormBegin(bool forTotals = true) override;
};

} // namespace engine
