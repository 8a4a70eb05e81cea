#include "returns/pit36/pages/Pit36Rows.h"

#include "forms/engine/window/FormWindow.h"

namespace pit36::wiersze {

void etykieta(engine::PageWriter& w, double y, const Wiersz& r) {
    const QPointF a{r.lewa, y - r.wysokosc}, b{r.prawa, y};
    switch (r.tlo) {
    case Tlo::Obrys:
        w.box(a, b);
        break;
    case Tlo::Kolor:
        w.shade(a, b, engine::oknoFormularza().FormKolor);
        break;
    case Tlo::Biale:
        w.shade(a, b, 0);
        break;
    }
    for (const LiniaEtykiety& l : r.linie)
        w.text({r.lewa + 10, y - l.odGory}, l.szerokosc > 0 ? l.szerokosc : r.prawa - r.lewa - 20, l.rozmiar,
               l.tekst);
}

void wiersz(engine::PageWriter& w, engine::PageCursor& k, const Wiersz& r) {
    etykieta(w, k.y, r);
    pola(w, k, r);
}

void pola(engine::PageWriter& w, engine::PageCursor& k, const Wiersz& r) {
    const double y = k.y;
    for (const PoleWiersza& p : r.pola) {
        const double x = p.kolumna == Kolumna::Malzonek || p.kolumna == Kolumna::Prawa ? 1680 : 1430;
        const double szer = p.kolumna == Kolumna::Cala ? 500 : 250;
        const int poz = k.position;
        w.positionBox({x, y - r.wysokosc}, {szer, r.wysokosc}, k.caption());
        w.field(k,
                {{x + 20, y - 75}, {szer - 40, 50}, {x + 10, y - p.glebokosc}, {szer - 20, p.glebokosc - 25}},
                {.typ = p.typ,
                 .dl = -1,
                 .editable = p.editable,
                 .sumator = p.sumator,
                 .zerowpis = p.zerowpis,
                 .zachowajPuste = p.zachowajPuste,
                 .pozwalajWpisacPustePole = p.pozwalajWpisacPustePole,
                 .recordPosition = poz});
    }
    k.y = y - r.wysokosc;
}

void wiersze(engine::PageWriter& w, engine::PageCursor& k, const QList<Wiersz>& rows) {
    for (const Wiersz& r : rows)
        wiersz(w, k, r);
}

} // namespace pit36::wiersze
