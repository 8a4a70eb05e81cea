// A totals window: a small grid of fields laid over one position of a form page, drawn into
// its own bitmap and pasted into the page's bitmap at XX, YY (pixels of the page bitmap). It
// is no window of its own: keys and clicks reach it through the page it belongs to.
#pragma once

#include "forms/engine/page/Formularz.h"

#include <QStringList>

namespace engine {

class Sumator : public Formularz {
  public:
    // `kolumny` × `wiersze` fields; the page's size in page units and in pixels at zoom 1; the
    // window's position on the page in page units; extra height above the grid, and an
    // explicit width and height (page units, 0: from the grid).
    Sumator(int kolumny, double pX, double pY, double wX1, double wY1, double x, double y, int wiersze,
            double addYY = 0, double szerokosc = 0, double wysokosc = 0);

    // Always the totals bitmap.
    void FormBegin(bool forTotals = true) override;
    // Drops the fields; the closers call it just before they let the window go.
    Sumator& destroy();
    // Notes the fields' texts as the window opens, and whether any field differs from them.
    void zapamietajTresci();
    bool zmieniony() const;

    // Field of the page over which the window was opened.
    int wejsciowe = 0;
    int ilSum = 0;
    int ilM = 0;
    // The totals-window number: the `sumator` of the field that opened it.
    int TypSum = 0;
    double addYY = 0;

  private:
    QStringList tresci_;
};

} // namespace engine
