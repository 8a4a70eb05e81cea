// The worksheet windows the returns and annexes open over one page field: the window laid under
// the field, drawn with the shared grid, and its rows kept in the position's further sub-fields.
#pragma once

#include "forms/calculators/Calculators.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/TotalsWindows.h"

#include <memory>

namespace zeznania {

// Window `numer` over field `pole` of page `strona`: `kolumny` by `wiersze` cells at x `x`, its
// last row 5 units under the field's text; `addYY` and `szer` as Sumator takes them. The grid's
// captions start empty for the builder to fill.
inline std::unique_ptr<engine::Sumator> arkuszPodPolem(int numer, int strona, int pole, int kolumny, int wiersze,
                                                       double x, double addYY = 0, double szer = 0) {
    const engine::Formularz* glowna = engine::session().F.value(strona - 1);
    const engine::CPole* zrodlo = glowna ? glowna->pole(pole) : nullptr;
    const double y = (zrodlo ? zrodlo->pos.y() : 0) - 5 - 60.0 * (wiersze - 1);
    auto w = std::make_unique<engine::Sumator>(kolumny, 2100, 2950, 800, 1123, x, y, wiersze, addYY, szer, 0);
    w->TypSum = numer;
    w->Tlo = [](engine::Formularz& f) { calculators::RysujSumator(static_cast<engine::Sumator&>(f)); };
    w->wejsciowe = pole;
    engine::NazwySumatora& nazwy = engine::nazwySumatora();
    nazwy.sumatornazwywierszy = QStringList(14);
    nazwy.sumatornazwy = QStringList(8);
    nazwy.sumatortypy = QList<int>(8);
    return w;
}

// Cells 1 to `wierszy` of a one-column window into sub-fields 2 onwards of `pozycja`.
inline void wierszeDoPozycji(const engine::Sumator& w, engine::FormularzDane& fd, int pozycja, int wierszy) {
    for (int r = 1; r <= wierszy; ++r) {
        const engine::CPole* f = w.pole(r);
        fd.TSub(pozycja, r + 1, f ? f->TrescWidoczna() : QString());
    }
}

} // namespace zeznania
