#include "returns/pit37/totals/Pit37Totals.h"

#include "forms/calculators/Calculators.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TotalsWindows.h"
#include "forms/engine/data/FormRegistry.h"
#include "returns/pit37/Pit37Compute.h"
#include "returns/pit37/Pit37Record.h"
#include "returns/pit37/open/Pit37Opener.h"

#include <algorithm>

namespace pit37 {

namespace {

struct WierszOkna {
    int pierwsza;
    int kolumny;
};
// Row index (window number less 10 or 20) -> first position (taxpayer) and columns.
constexpr WierszOkna kWierszeOkien[] = {{40, 5}, {45, 2}, {47, 3}, {50, 5}, {57, 5}, {62, 2}, {64, 5}};
constexpr int kPrzesuniecieMalzonka = 33;

struct Okno {
    int pierwsza = 0;
    int kolumny = 0;
    bool tabela = false; // an income-table window (not the contributions)
};

std::optional<Okno> okno(int n, const engine::FormularzDane& fd) {
    const engine::FormularzZestawienie* set = fd.Zestawienie();
    if (n == 1 || n == 2) return Okno{n == 1 ? 106 : 116, set && set->nSklada == 2 ? 2 : 1, false};
    const int osoba = n / 10;
    const int wiersz = n % 10;
    if ((osoba != 1 && osoba != 2) || wiersz >= int(std::size(kWierszeOkien))) return std::nullopt;
    const WierszOkna& w = kWierszeOkien[wiersz];
    return Okno{w.pierwsza + (osoba == 2 ? kPrzesuniecieMalzonka : 0), w.kolumny, true};
}

bool dodatkowe() {
    const engine::FormularzZestawienie* set = engine::session().oAktywneZestawienie.get();
    return set && set->lDodatkoweSumatory;
}

// Columns derived from the others: income and loss of 5, income of 3.
bool wyliczana(int kolumny, int c) {
    return (kolumny == 5 && (c == 3 || c == 4)) || (kolumny == 3 && c == 2);
}

} // namespace

std::unique_ptr<engine::Sumator> ZROBSUMATORPIT37(int n, int strona, int pole) {
    engine::FormSession& s = engine::session();
    engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    if (!fd) return nullptr;
    const std::optional<Okno> o = okno(n, *fd);
    if (!o) return nullptr;
    const int wiersze = dodatkowe() ? 10 : 3;
    const double x = o->tabela ? 280 : 1030;
    const engine::FormularzDanePole* pierwsze = fd->Sub(o->pierwsza, 1);
    const int fokus = pole + 1 - (pierwsze ? pierwsze->nPole : 0);
    const engine::Formularz* glowna = s.F.value(strona - 1);
    const engine::CPole* zrodlo = glowna ? glowna->pole(pole) : nullptr;
    const double y = std::max(50.0, (zrodlo ? zrodlo->pos.y() : 0) - 5 - 60.0 * (wiersze - 1));
    const double szer = 400 + 250.0 * o->kolumny;
    const double wys = 60.0 * (wiersze + 1);
    auto w = std::make_unique<engine::Sumator>(o->kolumny, 2100, 2950, 800, 1123, x, y, wiersze, 60, szer, wys);
    w->TypSum = n;
    w->Tlo = [](engine::Formularz& f) { calculators::RysujSumator(static_cast<engine::Sumator&>(f)); };
    w->wejsciowe = pole;

    engine::NazwySumatora& nazwy = engine::nazwySumatora();
    if (o->tabela) {
        static const QStringList piec{QStringLiteral("Przychód"), QStringLiteral("Koszt"), QStringLiteral("Dochód"),
                                      QStringLiteral("Strata"), QStringLiteral("Podatek")};
        static const QStringList dwie{QStringLiteral("Przychód"), QStringLiteral("Koszt")};
        static const QStringList trzy{QStringLiteral("Przychód"), QStringLiteral("Dochód"), QStringLiteral("Podatek")};
        const QStringList& naglowki = o->kolumny == 5 ? piec : o->kolumny == 2 ? dwie : trzy;
        for (int c = 0; c < o->kolumny; ++c)
            nazwy.sumatornazwy[c] = naglowki[c];
    } else if (dodatkowe()) {
        nazwy.sumatornazwy[0] = QStringLiteral("Podatnik");
        nazwy.sumatornazwy[1] = QStringLiteral("Małzonek");
    } else {
        nazwy.sumatornazwy[0] = QStringLiteral("Wprowadzone");
        nazwy.sumatornazwy[1] = QStringLiteral("PIT-11");
    }
    for (int r = 1; r <= wiersze; ++r) {
        nazwy.sumatornazwywierszy[r - 1] = QStringLiteral("Źródło ") + QString::number(r);
        for (int c = 1; c <= o->kolumny; ++c) {
            const QPointF tekst(420 + 250.0 * (c - 1), 60.0 * (wiersze - r) + 5);
            const QPointF ramka(410 + 250.0 * (c - 1), tekst.y());
            const bool edytowalna = !o->tabela || !wyliczana(o->kolumny, c);
            w->ustawPole((r - 1) * o->kolumny + c,
                         std::make_unique<engine::CPole>(tekst, QSizeF(210, 50), ramka, QSizeF(230, 50),
                                                         fd->Pole(o->pierwsza + c - 1, r + 1), 7, -1, false,
                                                         edytowalna, 0, false));
        }
    }
    w->nrglowny = strona;
    w->nr = -1;
    w->aktPole = std::clamp(fokus, 1, w->ilPole);
    if (const engine::CPole* f = w->pole(w->aktPole)) w->PoleKursor = int(f->tresc.size()) + 1;
    return w;
}

void ZMIANASUMATORPIT37(engine::Sumator& w, int pole) {
    if (pole <= 0) return;
    if (engine::CPole* f = w.pole(pole)) f->poptresc = f->TrescWidoczna();
    const engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane;
    const std::optional<Okno> o = fd ? okno(w.TypSum, *fd) : std::nullopt;
    if (o && o->tabela && (o->kolumny == 5 || o->kolumny == 3)) {
        const auto wartosc = [&w](int k) { return w.W(k); };
        for (int r = 1; r <= w.ilM; ++r) {
            const int k1 = (r - 1) * w.ilSum + 1;
            if (o->kolumny == 5) {
                w.NZero(k1 + 2, wartosc(k1) - wartosc(k1 + 1));
                w.NZero(k1 + 3, wartosc(k1 + 1) - wartosc(k1));
            } else {
                w.NZero(k1 + 1, wartosc(k1));
            }
        }
    }
    w.PrzerysujPola(true, pole);
}

void ZAKONCZSUMATORPIT37(engine::Sumator& w) {
    engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane;
    if (!fd) return;
    const int n = w.TypSum;
    // Rows a three-row window hides keep their amounts: the position still counts them.
    engine::ZSumatoraPokazanych(*fd, n);
    PODSUMUJSUMATORPIT37(*fd, n);
    engine::DoFormularza(*fd);
    // Page 2's change hook, forced, so that the income table is read and repainted whole.
    engine::ZmianaStrony(2, 2, 1, true);
}

void PODSUMUJSUMATORPIT37(engine::FormularzDane& fd, int n, bool wartosc, bool przelaczenie) {
    const std::optional<Okno> o = okno(n, fd);
    if (!o) return;
    for (int c = 1; c <= o->kolumny; ++c) {
        const int p = o->pierwsza + c - 1;
        suite::Decimal suma;
        for (int sub = 2; sub <= fd.LiczbaSubPolWUzyciu(p); ++sub)
            suma = suma + fd.WSub(p, sub);
        // The amount as typed, not as capped: a contribution held at its cap keeps its entries.
        const suite::Decimal wlasna = fd.WNOgrSub(p, 1);
        if (przelaczenie && wartosc && wlasna != suma) {
            for (int sub = 3; sub <= fd.LiczbaSubPolWUzyciu(p); ++sub)
                fd.PSub(p, sub, suite::Decimal());
            fd.PSub(p, 2, wlasna);
        } else {
            fd.PSub(p, 1, suma);
        }
    }
    if (!wartosc) ObliczFormularzDanePIT37(fd, 55, 1, true);
}

void ZmienionoDodatkoweSumatoryPit37(engine::FormularzDane& fd, bool wartosc) {
    for (int n : {1, 2, 10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 24, 25, 26})
        PODSUMUJSUMATORPIT37(fd, n, wartosc, true);
}

void NaZmianePolaPit37(int strona, int pole) {
    engine::FormSession& s = engine::session();
    engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    if (!fd || dodatkowe() || strona != 3) return;
    const int p = fd->ZnajdzNrPola(strona, pole);
    engine::CPole* f = s.F.value(strona - 1) ? s.F.value(strona - 1)->pole(pole) : nullptr;
    if (!f) return;
    if (p == 106 || p == 107 || p == 116 || p == 117) f->tresc = fd->Pole(p, 2);
    if (p == 125 || p == 126) {
        f->tresc = fd->Pole(p, 2);
        f->zerowpis = false;
        f->zachowajPuste = true;
        f->pozwalajWpisacPustePole = true;
    }
}

namespace {

class SumatoryOkienPit37 : public SumatoryPit37 {
  public:
    void ZmienionoDodatkoweSumatoryPit37(engine::FormularzDane& fd, bool wartosc) override {
        pit37::ZmienionoDodatkoweSumatoryPit37(fd, wartosc);
    }
};

} // namespace

void registerPit37Totals(engine::FormRegistry& registry) {
    engine::rejestrujSumatory(kTypPit37, {ZROBSUMATORPIT37, ZAKONCZSUMATORPIT37, ZMIANASUMATORPIT37});
    registry.provide<SumatoryPit37>(std::make_shared<SumatoryOkienPit37>());
}

} // namespace pit37
