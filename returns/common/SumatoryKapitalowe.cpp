/*
 * Builds and drives the two totals windows that an `OpisSumatorowKapitalowych` describes for a
 * capital return. Window 1 is a one-column, five-row foreign-tax worksheet. Window 2 has two rows
 * by revenue and costs columns, filled from the split positions. The change hook sends window 1's
 * cells into the active record, runs `obliczLimitPodatkuZagranicznego`, then reads the results
 * back into the cells. Closing writes the cells into the record, pushes the record to the form and
 * calls the description's `poZamknieciu` hook. Registration captures the description by reference,
 * so it must outlive every window.
 */
#include "returns/common/SumatoryKapitalowe.h"

#include "forms/calculators/Calculators.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/TotalsWindows.h"
#include "returns/common/ArkuszSumatora.h"

#include <algorithm>

namespace zeznania {

namespace {

constexpr int kTypKwotySumatora = 7;
// Worksheet row r lives in sub-field r+1 of the credit position, so the five rows take sub-fields
// 2 to 6.
constexpr int kWierszeArkusza = 5;

} // namespace

// The last row's shown text also goes to sub-field 1, so the credit position itself holds the
// granted credit.
void arkuszDoRekordu(const engine::Sumator& w, engine::FormularzDane& fd, int odliczenie) {
    wierszeDoPozycji(w, fd, odliczenie, kWierszeArkusza);
    const engine::CPole* ostatnia = w.pole(kWierszeArkusza);
    fd.TSub(odliczenie, 1, ostatnia ? ostatnia->TrescWidoczna() : QString());
}

// Row r comes from sub-field r+1; if that sub-field is missing, the cell is emptied.
void arkuszZRekordu(engine::Sumator& w, const engine::FormularzDane& fd, int odliczenie) {
    for (int r = 1; r <= kWierszeArkusza; ++r) {
        const engine::FormularzDanePole* sub = fd.Sub(odliczenie, r + 1);
        if (engine::CPole* f = w.pole(r)) f->tresc = sub ? sub->ZawartoscWidoczna() : QString();
    }
}

namespace {

// Row 2's label names every income position it sums.
QString lacznyDochod(const PozycjeLimituZagranicznego& l) {
    // A zero second income position means the row sums only one position.
    if (l.dochody[1])
        return QStringLiteral("Łączny dochód (suma kwot z poz. %1 i %2)").arg(l.dochody[0]).arg(l.dochody[1]);
    return QStringLiteral("Łączny dochód (kwota z poz. %1)").arg(l.dochody[0]);
}

} // namespace

std::unique_ptr<engine::Sumator> zrobSumatorKapitalowy(const OpisSumatorowKapitalowych& o, int numer,
                                                       int strona, int pole) {
    engine::FormSession& s = engine::session();
    engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    // Returns null when there is no active record, when `numer` is not 1 or 2, or for window 2
    // when `o.przychody` is 0.
    if (!fd || (numer != 1 && numer != 2) || (numer == 2 && !o.przychody)) return nullptr;
    const int kolumny = numer == 1 ? 1 : 2;
    const int wiersze = numer == 1 ? kWierszeArkusza : 2;
    // For example, one column gives a width of 1450 and a left edge of 480; two columns give 1950
    // and -20.
    const double szer = 950 + 500.0 * kolumny;
    // The right edge lies at 1930 whatever the number of columns.
    auto w = arkuszPodPolem(numer, strona, pole, kolumny, wiersze, 1930 - szer, -30, szer);
    engine::NazwySumatora& nazwy = engine::nazwySumatora();
    // These captions go into the engine's shared name table before any cell is created.
    const QStringList arkusz{QStringLiteral("Dochód osiągnięty za granicą"),
                             lacznyDochod(o.limit),
                             QStringLiteral("Podatek zapłacony za granicą"),
                             QStringLiteral("Obliczony limit odliczenia"),
                             QStringLiteral("Przysługujące odliczenie (do wysokości limitu)")};
    if (numer == 1) {
        nazwy.sumatornazwy[0] = QStringLiteral("Podatnik");
    } else {
        nazwy.sumatornazwy[0] = QStringLiteral("Przychód");
        nazwy.sumatornazwy[1] = QStringLiteral("Koszty");
    }
    for (int r = 1; r <= wiersze; ++r) {
        nazwy.sumatornazwywierszy[r - 1] = numer == 1 ? arkusz[r - 1]
                                           : r == 1   ? o.wiersz1
                                                      : QStringLiteral("Za granicą (z PIT/ZG)");
        // Rows count up from the bottom; in window 1, row 1 sits at y 245 and row 5 at y 5.
        const double ry = 60.0 * (wiersze - r) + 5;
        for (int c = 1; c <= kolumny; ++c) {
            nazwy.sumatortypy[c - 1] = kTypKwotySumatora;
            const double x = 950 + 500.0 * (c - 1);
            // Window 1's cells start empty; the change call at the end of the builder fills them
            // from the record.
            const QString tekst = numer == 2 ? fd->Pole(c == 1 ? o.przychody : o.koszty, r + 1) : QString();
            // Only window 2's typed row is editable.
            const bool edytowalna = numer == 2 && r == 1;
            const bool zerowpis = numer == 1 && r == 4;
            w->ustawPole((r - 1) * kolumny + c,
                         std::make_unique<engine::CPole>(
                             QPointF(x + 20, ry), QSizeF(460, 50), QPointF(x + 10, ry), QSizeF(480, 50),
                             tekst, kTypKwotySumatora, -1, false, edytowalna, 0, zerowpis));
        }
    }
    // Passing `numer` as the changed cell runs a first recompute, which fills window 1 before it
    // is shown.
    zmianaSumatoraKapitalowego(o, *w, numer);
    w->nrglowny = strona;
    // The hook keeps a raw pointer to the window, so it is valid only while the window lives.
    w->Zmiana = [&o, raw = w.get()](int, int k, engine::TXGrupaZakladek*, engine::ZakladkaStrony*) {
        zmianaSumatoraKapitalowego(o, *raw, k);
    };
    w->nr = -1;
    // The focus cell is the page field's offset from the window's first field, clamped to the
    // window's cells; for example, field 12 with `pierwszePole1` 10 gives cell 3.
    w->aktPole = std::clamp(pole + 1 - (numer == 1 ? o.pierwszePole1 : o.pierwszePole2), 1, w->ilPole);
    if (const engine::CPole* f = w->pole(w->aktPole)) w->PoleKursor = int(f->tresc.size()) + 1;
    return w;
}

// Window 1 is recomputed on every change, so nothing typed survives; window 2 keeps what is
// typed in its cells until it closes.
void zmianaSumatoraKapitalowego(const OpisSumatorowKapitalowych& o, engine::Sumator& w, int k) {
    if (k <= 0) return;
    w.przerysuj = false;
    if (engine::CPole* f = w.pole(k)) f->poptresc = f->TrescWidoczna();
    engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane;
    // Only window 1 round-trips through the record.
    if (w.TypSum == 1 && fd) {
        arkuszDoRekordu(w, *fd, o.limit.odliczenie);
        obliczLimitPodatkuZagranicznego(*fd, o.limit);
        arkuszZRekordu(w, *fd, o.limit.odliczenie);
    }
    w.PrzerysujPola(true, k);
}

void zakonczSumatorKapitalowy(const OpisSumatorowKapitalowych& o, engine::Sumator& w) {
    engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane;
    if (!fd) return;
    if (w.TypSum == 1) arkuszDoRekordu(w, *fd, o.limit.odliczenie);
    // Window 2's cells by row and column: the record numbers its rows, not its cells.
    if (w.TypSum == 2)
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 2; ++c) {
                const engine::CPole* f = w.pole((r - 1) * 2 + c);
                // Cell (r, c) has index (r-1)*2+c; for example, cell 3 is row 2, revenue, and goes
                // to sub-field 3 of `o.przychody`.
                fd->TSub(c == 1 ? o.przychody : o.koszty, r + 1, f ? f->TrescWidoczna() : QString());
            }
    engine::DoFormularza(*fd);
    if ((w.TypSum == 1 || w.TypSum == 2) && o.poZamknieciu) o.poZamknieciu(w.nrglowny, 1, true);
}

void rejestrujSumatoryKapitalowe(const OpisSumatorowKapitalowych& o) {
    engine::rejestrujSumatory(o.typ, {[&o](int numer, int strona, int pole) {
                                          return zrobSumatorKapitalowy(o, numer, strona, pole);
                                      },
                                      [&o](engine::Sumator& w) { zakonczSumatorKapitalowy(o, w); }});
}

} // namespace zeznania
