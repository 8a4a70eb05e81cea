/*
 * Runs the PIT/D interest worksheet, which is totals window 1. ZROBSUMATORPITD builds three rows
 * over sub-fields 2 to 4 of the interest position. ZMIANASUMATORPITD recomputes row 3 and writes
 * all the rows back after each changed row. On closing, ZAKONCZSUMATORPITD also puts the result
 * into sub-field 1, sends the record to the pages and forces a PIT/D recompute. The three are
 * registered with the engine under PIT/D's form type, and the loan limit is read from the active
 * set's edition each time row 3 is worked out.
 */
#include "returns/pitd/totals/PitDTotals.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/TotalsWindows.h"
#include "returns/common/ArkuszSumatora.h"
#include "returns/pitd/PitDRecord.h"
#include "returns/pitd/open/PitDOpener.h"
#include "returns/pitd/pages/PitDPages.h"
#include "suite/Edition.h"

#include <stdexcept>

namespace pitd {

namespace {

constexpr int kWiersze = 3;
constexpr int kTypKwoty = 7;

// Zero when there is no active record or the record has no set; odsetkiDoOdliczenia then gives
// zero for any positive loan.
suite::Decimal limitKredytu() {
    const engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane;
    const engine::FormularzZestawienie* z = fd ? fd->Zestawienie() : nullptr;
    return z ? z->edition().tax.housing.interestLoanLimit : suite::Decimal();
}

// Row 3 from rows 1 and 2.
void przelicz(engine::Sumator& w) {
    // Row 3 is left untouched when the window has no field 3.
    if (engine::CPole* wynik = w.pole(3))
        wynik->tresc = odsetkiDoOdliczenia(w.W(1), w.W(2), limitKredytu()).toText(2);
}

// Rows 1 to 3 into position 10's sub-fields 2 to 4.
void doRekordu(engine::Sumator& w, engine::FormularzDane& fd) {
    zeznania::wierszeDoPozycji(w, fd, kOdsetki, kWiersze);
}

} // namespace

// Example: a 200000 loan with 5000 of interest and a 100000 limit gives 5000 * 100000 / 200000 =
// 2500.00, while a 50000 loan keeps the whole 5000. A loan exactly equal to the limit takes the
// share path and also gets all the interest.
suite::Decimal odsetkiDoOdliczenia(suite::Decimal kredyt, suite::Decimal odsetki, suite::Decimal limit) {
    if (kredyt <= suite::Decimal()) return {};
    if (kredyt < limit) return odsetki;
    // The product first keeps the grosze exact; an amount too large for it takes the share.
    try {
        return (odsetki * limit / kredyt).rounded(2);
    } catch (const std::overflow_error&) {
        return (odsetki * (limit / kredyt)).rounded(2);
    }
}

std::unique_ptr<engine::Sumator> ZROBSUMATORPITD(int n, int strona, int pole) {
    engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane;
    if (!fd || n != kOknoOdsetek) return nullptr;
    auto w = zeznania::arkuszPodPolem(n, strona, pole, 1, kWiersze, 680);
    engine::NazwySumatora& nazwy = engine::nazwySumatora();
    nazwy.sumatornazwy[0] = QStringLiteral("Kwota");
    nazwy.sumatortypy[0] = kTypKwoty;
    const QString wiersze[kWiersze] = {QStringLiteral("Kwota zaciągniętego kredytu"),
                                       QStringLiteral("Kwota zapłaconych odsetek"),
                                       QStringLiteral("Przysługujące odliczenie")};
    for (int r = 1; r <= kWiersze; ++r) {
        nazwy.sumatornazwywierszy[r - 1] = wiersze[r - 1];
        // Row 1 is drawn highest: rows 1 to 3 sit at y 125, 65 and 5.
        const double ry = 60.0 * (kWiersze - r) + 5;
        // Row r shows sub-field r + 1 of the interest position.
        w->ustawPole(r, std::make_unique<engine::CPole>(QPointF(970, ry), QSizeF(310, 50), QPointF(960, ry),
                                                        QSizeF(330, 50), fd->Pole(kOdsetki, r + 1), kTypKwoty, -1,
                                                        false, r < kWiersze));
    }
    // Row 3 is worked out before the window shows, so reopening the window shows the current
    // result.
    przelicz(*w);
    w->nrglowny = strona;
    // The hook holds the raw pointer, which stays valid only while this Sumator lives.
    w->Zmiana = [raw = w.get()](int, int k, engine::TXGrupaZakladek*, engine::ZakladkaStrony*) {
        ZMIANASUMATORPITD(*raw, k);
    };
    w->nr = -1;
    w->aktPole = 1;
    // The cursor starts in row 1, just past the end of its text.
    w->PoleKursor = int(w->pole(1)->tresc.size()) + 1;
    return w;
}

void ZMIANASUMATORPITD(engine::Sumator& w, int pole) {
    if (pole <= 0) return;
    w.przerysuj = false;
    engine::CPole* f = w.pole(pole);
    // poptresc holds the last text seen, so a repaint without an edit does no recompute and no
    // write.
    if (!f || f->TrescWidoczna() == f->poptresc) return;
    f->poptresc = f->TrescWidoczna();
    engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane;
    if (w.TypSum == kOknoOdsetek && fd) {
        przelicz(w);
        doRekordu(w, *fd);
    }
    w.PrzerysujPola(true, pole);
}

void ZAKONCZSUMATORPITD(engine::Sumator& w) {
    engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane;
    if (!fd || w.TypSum != kOknoOdsetek) return;
    doRekordu(w, *fd);
    const engine::CPole* wynik = w.pole(kWiersze);
    // Sub-field 1 takes row 3's visible text, or empty text when there is no row 3.
    fd->TSub(kOdsetki, 1, wynik ? wynik->TrescWidoczna() : QString());
    engine::DoFormularza(*fd);
    // Forced: the pages are read and PIT/D recomputed even though no field changed.
    ZMIANAPITD(w.nrglowny, 1, true);
}

void registerPitDTotals() {
    engine::rejestrujSumatory(kTypPitD, {ZROBSUMATORPITD, ZAKONCZSUMATORPITD, ZMIANASUMATORPITD});
}

} // namespace pitd
