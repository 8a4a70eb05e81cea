/*
 * Builds and drives the foreign-tax worksheet window that opens from a PIT-36L field.
 * ZROBSUMATORPIT36L lays out a single five-row column under the field it was opened from, fills it
 * once and hooks ZMIANASUMATORPIT36L as its change handler. Each change copies the window into the
 * active form data's kPodatekZagranica record, reruns the computation and copies the results back.
 * Closing the window writes it into the record once more and forces page 1's change hook, so the
 * computed amounts reach the open pages. The window names are set in the shared nazwySumatora()
 * lists, which this window overwrites each time it is built.
 */
#include "returns/pit36l/open/Pit36LWorksheet.h"

#include "forms/calculators/Calculators.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/TotalsWindows.h"
#include "returns/common/SumatoryKapitalowe.h"
#include "returns/pit36l/Pit36LCompute.h"
#include "returns/pit36l/open/Pit36LOpener.h"
#include "returns/pit36l/pages/Pit36LPages.h"

#include <algorithm>

namespace pit36l {

namespace {

// Row count of the worksheet; it sets the window height, each row's y and the upper bound of the
// starting row.
constexpr int kWierszeLimitu = 5;
// Type given both to the window's single column and to every row's cell.
constexpr int kTypKwoty = 7;

} // namespace

// Only window 1 is built; any other number, or no active form data, gives nullptr and no window.
std::unique_ptr<engine::Sumator> ZROBSUMATORPIT36L(int numer, int strona, int pole) {
    engine::FormSession& s = engine::session();
    engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    if (!fd || numer != 1) return nullptr;
    // Pages are counted from 1 here and from 0 in F; a missing page or field leaves the source y
    // at 0.
    const engine::Formularz* glowna = s.F.value(strona - 1);
    const engine::CPole* zrodlo = glowna ? glowna->pole(pole) : nullptr;
    // The window is set below its source field, with five rows 60 apart: a field at y 1000 gives
    // 1000 - 5 - 240 = 755.
    const double y = (zrodlo ? zrodlo->pos.y() : 0) - 5 - 60.0 * (kWierszeLimitu - 1);
    auto w = std::make_unique<engine::Sumator>(1, 2100, 2950, 800, 1123, 480, y, kWierszeLimitu, -30, 1450, 0);
    w->TypSum = numer;
    w->Tlo = [](engine::Formularz& f) { calculators::RysujSumator(static_cast<engine::Sumator&>(f)); };
    // Remembers the field the window was opened from.
    w->wejsciowe = pole;

    engine::NazwySumatora& nazwy = engine::nazwySumatora();
    // Sized for 14 row names and 8 columns, though only 5 rows and column 0 are filled; the rest
    // stay empty strings.
    nazwy.sumatornazwywierszy = QStringList(14);
    nazwy.sumatornazwy = QStringList(8);
    nazwy.sumatortypy = QList<int>(8);
    nazwy.sumatornazwy[0] = QStringLiteral("Podatnik");
    nazwy.sumatortypy[0] = kTypKwoty;
    const QStringList wiersze{QStringLiteral("Dochód osiągnięty za granicą"),
                              QStringLiteral("Łączny dochód (kwota z poz. 22)"),
                              QStringLiteral("Podatek zapłacony za granicą"),
                              QStringLiteral("Obliczony limit odliczenia"),
                              QStringLiteral("Przysługujące odliczenie (do wysokości limitu)")};
    for (int r = 1; r <= kWierszeLimitu; ++r) {
        nazwy.sumatornazwywierszy[r - 1] = wiersze[r - 1];
        // Row 1 is the top one: r = 1 gives y 245 and r = 5 gives y 5, each cell 50 high inside
        // its 60 step.
        const double ry = 60.0 * (kWierszeLimitu - r) + 5;
        // Only row 4, the computed limit, gets the last flag set.
        w->ustawPole(r, std::make_unique<engine::CPole>(QPointF(970, ry), QSizeF(460, 50), QPointF(960, ry),
                                                        QSizeF(480, 50), QString(), kTypKwoty, -1, false, false, 0,
                                                        r == 4));
    }
    // Fills the cells from the record before the change hook is installed, so the window opens
    // with computed values.
    ZMIANASUMATORPIT36L(*w, 1);
    w->nrglowny = strona;
    // The raw pointer is safe for the hook's life because the hook is held by the same window.
    w->Zmiana = [raw = w.get()](int, int k, engine::TXGrupaZakladek*, engine::ZakladkaStrony*) {
        ZMIANASUMATORPIT36L(*raw, k);
    };
    w->nr = -1;
    const engine::FormularzDanePole* pierwsze = fd->Sub(kPodatekZagranica, 1);
    // Starts on the row matching the source field's offset from the record's first sub-field:
    // field 52 with the first sub at 50 gives row 3; the result is kept within rows 1 to 5.
    w->aktPole = std::clamp(pole + 1 - (pierwsze ? pierwsze->nPole : 0), 1, kWierszeLimitu);
    return w;
}

// Every refresh recomputes the worksheet, so nothing typed in a cell survives it.
void ZMIANASUMATORPIT36L(engine::Sumator& w, int k) {
    // Zero or negative cell numbers are ignored.
    if (k <= 0) return;
    w.przerysuj = false;
    // Keeps the cell's visible text as its previous content before the recompute overwrites it.
    if (engine::CPole* f = w.pole(k)) f->poptresc = f->TrescWidoczna();
    engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane;
    if (w.TypSum == 1 && fd) {
        // Window to record, compute, record to window: skipping the first step would compute on
        // stale amounts, skipping the last would leave the window showing old results.
        zeznania::arkuszDoRekordu(w, *fd, kPodatekZagranica);
        OBLICZPOLASUMATORAPIT36LPODATEKZAGRANICAPROG(*fd);
        zeznania::arkuszZRekordu(w, *fd, kPodatekZagranica);
    }
    w.PrzerysujPola(true, k);
}

void ZAKONCZSUMATORPIT36L(engine::Sumator& w) {
    engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane;
    if (!fd) return;
    // Writes the cells back once more before the record is pushed to the form, so the last entry
    // is not lost.
    if (w.TypSum == 1) zeznania::arkuszDoRekordu(w, *fd, kPodatekZagranica);
    engine::DoFormularza(*fd);
    // A forced change of field 1 on the window's main page makes that page's hook recompute and
    // repaint.
    if (w.TypSum == 1 || w.TypSum == 2) ZmianaPit36L(w.nrglowny, 1, true);
}

void registerPit36LWorksheet() {
    // Pairs the builder and the close handler under the PIT-36L form type.
    engine::rejestrujSumatory(kTypPit36L, {ZROBSUMATORPIT36L, ZAKONCZSUMATORPIT36L});
}

} // namespace pit36l
