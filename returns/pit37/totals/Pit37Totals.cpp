/*
 * Builds, updates, closes and sums the totals windows of the PIT-37 return. Windows 1 and 2 serve
 * the two contribution positions, and windows 10 and up and 20 and up serve the taxpayer's and the
 * spouse's income rows. ZROBSUMATORPIT37 opens a window whose size, columns and cells follow from
 * okno. ZMIANASUMATORPIT37 refills the derived columns after each change. ZAKONCZSUMATORPIT37
 * writes back through PODSUMUJSUMATORPIT37, which stores the total of each position's sub-fields 2
 * and up in sub-field 1. All of them read the session's active form data and write the shared
 * window names.
 */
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
#include "returns/common/PolaUlgiNaDzieci.h"
#include "returns/pit37/Pit37Compute.h"
#include "returns/pit37/Pit37Pozycje.h"
#include "returns/pit37/Pit37Record.h"
#include "returns/pit37/open/Pit37Opener.h"

#include <algorithm>

namespace pit37 {

namespace {

// One consecutive run of positions, one column per position, starting at `pierwsza`.
struct Okno {
    int pierwsza = 0;
    int kolumny = 0;
    bool tabela = false; // an income-table window (not the contributions)
};

// Window `n` of the year's return: 1 and 2 the contributions, 10 on the taxpayer's income
// rows, 20 on the spouse's.
std::optional<Okno> okno(const PozycjePit37& poz, int n, const engine::FormularzDane& fd) {
    const engine::FormularzZestawienie* set = fd.Zestawienie();
    // Contributions get two columns when the active set has nSklada 2, otherwise one, including
    // when there is no set.
    if (n == 1 || n == 2)
        return Okno{n == 1 ? poz.skladkiSpoleczne : poz.skladkiZdrowotne, set && set->nSklada == 2 ? 2 : 1, false};
    // n splits into person and row: n 23 gives person 2, row 3, shifted by malzonekDochodow. With
    // od 40 and doPozycji 44 that row has 5 columns. Values 3 to 9, or rows past oknaDochodow,
    // give no window.
    const int osoba = n / 10;
    const int wiersz = n % 10;
    const auto& okna = poz.rekord.oknaDochodow;
    if ((osoba != 1 && osoba != 2) || wiersz >= int(okna.size())) return std::nullopt;
    const GrupaOkna& w = okna[wiersz];
    return Okno{w.od + (osoba == 2 ? poz.malzonekDochodow : 0), w.doPozycji - w.od + 1, true};
}

// True only when an active set exists and has lDodatkoweSumatory.
bool dodatkowe() {
    const engine::FormularzZestawienie* set = engine::session().oAktywneZestawienie.get();
    return set && set->lDodatkoweSumatory;
}

// Columns derived from the others: income and loss of 5, income of 3.
bool wyliczana(int kolumny, int c) {
    return (kolumny == 5 && (c == 3 || c == 4)) || (kolumny == 3 && c == 2);
}

} // namespace

std::unique_ptr<engine::Sumator> ZROBSUMATORPIT37(const PozycjePit37& poz, int n, int strona, int pole) {
    engine::FormSession& s = engine::session();
    engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    // No window is made without active form data or for an n that okno rejects.
    if (!fd) return nullptr;
    const std::optional<Okno> o = okno(poz, n, *fd);
    if (!o) return nullptr;
    const int wiersze = dodatkowe() ? 10 : 3;
    const double x = o->tabela ? 280 : 1030;
    const engine::FormularzDanePole* pierwsze = fd->Sub(o->pierwsza, 1);
    // Offset of the clicked field from the window's first sub-field, plus one; clamped into the
    // window's fields further down.
    const int fokus = pole + 1 - (pierwsze ? pierwsze->nPole : 0);
    const engine::Formularz* glowna = s.F.value(strona - 1);
    const engine::CPole* zrodlo = glowna ? glowna->pole(pole) : nullptr;
    // Lifts the window so its last row meets the source field, but never above y 50. A field at y
    // 900 with 3 rows gives 900 - 5 - 120 = 775.
    const double y = std::max(50.0, (zrodlo ? zrodlo->pos.y() : 0) - 5 - 60.0 * (wiersze - 1));
    // Five columns make the window 1650 wide; three rows make it 240 high.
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
        // Any column count other than 5 or 2 takes the three-column heads.
        const QStringList& naglowki = o->kolumny == 5 ? piec : o->kolumny == 2 ? dwie : trzy;
        for (int c = 0; c < o->kolumny; ++c)
            nazwy.sumatornazwy[c] = naglowki[c];
    } else if (dodatkowe() || poz.rekord.nazwaneWierszeSkladek) {
        nazwy.sumatornazwy[0] = QStringLiteral("Podatnik");
        nazwy.sumatornazwy[1] = QStringLiteral("Małzonek");
    } else {
        nazwy.sumatornazwy[0] = QStringLiteral("Wprowadzone");
        nazwy.sumatornazwy[1] = QStringLiteral("PIT-11");
    }
    // Cell (r-1)*columns + c edits sub-field r+1 of the column's position, so sub-field 1 stays
    // free for the sum. Rows go upward on the page: with 3 rows, row 1 sits at y 125 and row 3 at
    // y 5.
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
    // Named contribution rows replace the first two "Źródło" labels after the loop has set them.
    if (!o->tabela && !dodatkowe() && poz.rekord.nazwaneWierszeSkladek) {
        nazwy.sumatornazwywierszy[0] = QStringLiteral("Wprowadzone");
        nazwy.sumatornazwywierszy[1] = QStringLiteral("PIT-11");
    }
    w->nrglowny = strona;
    w->nr = -1;
    w->aktPole = std::clamp(fokus, 1, w->ilPole);
    // Puts the text cursor after the focused field's content.
    if (const engine::CPole* f = w->pole(w->aktPole)) w->PoleKursor = int(f->tresc.size()) + 1;
    return w;
}

void ZMIANASUMATORPIT37(const PozycjePit37& poz, engine::Sumator& w, int pole) {
    if (pole <= 0) return;
    // Keeps the visible text as the field's previous content before recomputing.
    if (engine::CPole* f = w.pole(pole)) f->poptresc = f->TrescWidoczna();
    const engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane;
    const std::optional<Okno> o = fd ? okno(poz, w.TypSum, *fd) : std::nullopt;
    if (o && o->tabela && (o->kolumny == 5 || o->kolumny == 3)) {
        const auto wartosc = [&w](int k) { return w.W(k); };
        // ilSum is the row stride. For five columns, income and loss each take the difference of
        // revenue and cost, in opposite directions: 1000 and 300 pass 700 and -700 to NZero. For
        // three columns, income copies revenue.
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

void ZAKONCZSUMATORPIT37(const PozycjePit37& poz, engine::Sumator& w) {
    engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane;
    if (!fd) return;
    const int n = w.TypSum;
    // Rows a three-row window hides keep their amounts: the position still counts them.
    engine::ZSumatoraPokazanych(*fd, n);
    // Sums, copies the data to the form, then repaints; a different order would paint stale
    // totals.
    PODSUMUJSUMATORPIT37(poz, *fd, n);
    engine::DoFormularza(*fd);
    // Page 2's change hook, forced, so that the income table is read and repainted whole.
    engine::ZmianaStrony(2, 2, 1, true);
}

void PODSUMUJSUMATORPIT37(const PozycjePit37& poz, engine::FormularzDane& fd, int n, bool wartosc,
                          bool przelaczenie) {
    const std::optional<Okno> o = okno(poz, n, fd);
    if (!o) return;
    // Each column's position p sums sub-fields 2 through the count in use.
    for (int c = 1; c <= o->kolumny; ++c) {
        const int p = o->pierwsza + c - 1;
        suite::Decimal suma;
        for (int sub = 2; sub <= fd.LiczbaSubPolWUzyciu(p); ++sub)
            suma = suma + fd.WSub(p, sub);
        // The amount as typed, not as capped: a contribution held at its cap keeps its entries.
        const suite::Decimal wlasna = fd.WNOgrSub(p, 1);
        // On a switch-over with wartosc, a typed amount that differs from the entries replaces
        // them: subs 100 and 50 under a typed 200 become 200 and 0. Otherwise sub-field 1 gets
        // 150.
        if (przelaczenie && wartosc && wlasna != suma) {
            for (int sub = 3; sub <= fd.LiczbaSubPolWUzyciu(p); ++sub)
                fd.PSub(p, sub, suite::Decimal());
            fd.PSub(p, 2, wlasna);
        } else {
            fd.PSub(p, 1, suma);
        }
    }
    // The form is recomputed only when wartosc is false.
    if (!wartosc) ObliczFormularzDanePIT37(poz, fd, 55, 1, true);
}

void ZmienionoDodatkoweSumatoryPit37(const PozycjePit37& poz, engine::FormularzDane& fd, bool wartosc) {
    // Every window number okno can accept; income rows past oknaDochodow return without effect.
    for (int n : {1, 2, 10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 24, 25, 26})
        PODSUMUJSUMATORPIT37(poz, fd, n, wartosc, true);
}

void NaZmianePolaPit37(const PozycjePit37& poz, int strona, int pole) {
    engine::FormSession& s = engine::session();
    engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    // Does nothing while the additional totals are on.
    if (!fd || dodatkowe()) return;
    const int p = fd->ZnajdzNrPola(strona, pole);
    engine::CPole* f = s.F.value(strona - 1) ? s.F.value(strona - 1)->pole(pole) : nullptr;
    if (!f) return;
    const auto para = [p](int pierwsza) { return p == pierwsza || p == pierwsza + 1; };
    // Both positions of either contribution pair show sub-field 2 in the page field.
    if (para(poz.skladkiSpoleczne) || para(poz.skladkiZdrowotne)) f->tresc = fd->Pole(p, 2);
    zeznania::pokazSkladkiWpisaneDlaUlgi(poz.skladkiUlgi, strona, pole);
}

namespace {

// The switch-over hook's service on the year's windows.
class SumatoryOkienPit37 : public SumatoryPit37 {
  public:
    explicit SumatoryOkienPit37(const PozycjePit37& poz) : poz_(poz) {}
    // Forwards to the free function with the positions held at construction.
    void ZmienionoDodatkoweSumatoryPit37(engine::FormularzDane& fd, bool wartosc) override {
        pit37::ZmienionoDodatkoweSumatoryPit37(poz_, fd, wartosc);
    }

  private:
    // Held by reference, like the registered lambdas' capture, so `poz` must outlive the registry.
    const PozycjePit37& poz_;
};

} // namespace

void rejestrujSumatoryPit37(engine::FormRegistry& registry, const PozycjePit37& poz) {
    // Registers the open, close and change hooks under kTypPit37, in that order.
    engine::rejestrujSumatory(
        kTypPit37, {[&poz](int n, int strona, int pole) { return ZROBSUMATORPIT37(poz, n, strona, pole); },
                    [&poz](engine::Sumator& w) { ZAKONCZSUMATORPIT37(poz, w); },
                    [&poz](engine::Sumator& w, int pole) { ZMIANASUMATORPIT37(poz, w, pole); }});
    registry.provide<SumatoryPit37>(std::make_shared<SumatoryOkienPit37>(poz));
}

} // namespace pit37
