/*
 * Answers the side calculators' common questions about the shown form, where each lookup falls
 * back to 0 or null when no form, set or calculator entry is present. It also builds the
 * calculator window and its amount fields, and copies the window's texts into the position's
 * sub-fields. The change test and the close both work from this state: the close writes the data
 * into the pages before it fires a page's change hook.
 */
#include "forms/calculators/KalkulatorWspolne.h"

#include "forms/calculators/Calculators.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"

namespace calculators::wspolne {

// An empty type gives 0, which matches no key of the edition's calculator table, so odnosniki()
// then finds no entry.
int typFormularza() {
    return engine::oknoFormularza().TypFormularza.value_or(0);
}

engine::FormularzDane* daneFormularza() {
    return engine::session().oAktywnyFormularzDane;
}

const suite::Edition* edycja() {
    const engine::FormularzDane* fd = daneFormularza();
    const engine::FormularzZestawienie* set = fd ? fd->Zestawienie() : nullptr;
    return set ? &set->edition() : nullptr;
}

const suite::CalculatorRefs::Form* odnosniki() {
    const suite::Edition* e = edycja();
    if (!e) return nullptr;
    const auto& formy = e->crossRefs.calculators.forms;
    const auto it = formy.constFind(typFormularza());
    return it == formy.constEnd() ? nullptr : &*it;
}

std::unique_ptr<engine::Sumator> okno(int pol, double x, int strona, int pole, double szerokosc, double wysokosc) {
    const double h = wysokosc + kPasekTytulu;
    const engine::Formularz* p = engine::session().F.value(strona - 1);
    const engine::CPole* f = p ? p->pole(pole) : nullptr;
    // A row is 80 high with its field 5 above the row's foot; the row's caption lies above the
    // field or beside it, never under the row.
    double y = 250;
    // Example with wysokosc 160, so h is 210. A field at y 500 gives spodWiersza 490, and the
    // window is placed at y 280, under the row. A field at y 100 gives 90 − 210 < 0, so the window
    // is placed at y 180, over the row.
    if (f) {
        const double spodWiersza = f->_pos.y() - 10;
        y = spodWiersza - h >= 0 ? spodWiersza - h : f->_pos.y() + 80;
    }
    auto w = std::make_unique<engine::Sumator>(pol, 2100, 2950, 800, 1123, x, y, 1, 0, szerokosc, h);
    // The background callback is given a Formularz, and RysujSumator needs the Sumator.
    w->Tlo = [](engine::Formularz& f) { RysujSumator(static_cast<engine::Sumator&>(f)); };
    return w;
}

QString tytul(const engine::Sumator& w) {
    QString nazwa;
    switch (w.TypSum) {
    case kPitX1: nazwa = QStringLiteral("Kalkulator zryczałtowanego podatku niepobranego przez płatnika"); break;
    case kPitX2: nazwa = QStringLiteral("Kalkulator zryczałtowanego podatku od przychodów z zagranicy"); break;
    case kPitX2_98: nazwa = QStringLiteral("Kalkulator podatku od przychodów z zagranicy (art. 30b)"); break;
    case kDochodZagranica: nazwa = QStringLiteral("Kalkulator dochodu z zagranicy"); break;
    // Any other window type gets an empty title.
    default: return {};
    }
    const engine::FormularzDane* fd = daneFormularza();
    // A position of 0 leaves the bare name without the " – poz. " suffix.
    const int pozycja = fd ? fd->ZnajdzNrPola(w.nrglowny, w.wejsciowe) : 0;
    return pozycja > 0 ? nazwa + QStringLiteral(" – poz. ") + QString::number(pozycja) : nazwa;
}

void poleKwoty(engine::Sumator& w, int n, double x, double y, double szerokosc, const QString& tresc,
               bool edytowalne) {
    w.ustawPole(n, std::make_unique<engine::CPole>(QPointF(x, y), QSizeF(szerokosc, 50), QPointF(x - 10, y),
                                                   QSizeF(szerokosc + 20, 50), tresc, 7, -1, false, edytowalne, 0,
                                                   false));
}

void wpiszPodpole(engine::FormularzDane& fd, int P, int sub, suite::Decimal v) {
    // PIT-36's spouse position keeps no calculator entries outside a joint settlement.
    if (fd.Sub(P, sub)) fd.PSub(P, sub, v);
}

void zapiszKomorki(engine::FormularzDane& fd, const engine::Sumator& w, int P) {
    // Field n goes to sub-field n + 1, which keeps sub-field 1 for the result that wpiszPodpole
    // writes. Sub-fields the record lacks are skipped.
    for (int n = 1; n <= w.ilPole; ++n)
        if (engine::FormularzDanePole* p = fd.Sub(P, n + 1))
            if (const engine::CPole* f = w.pole(n)) p->cZawartosc = f->TrescWidoczna();
}

bool zmienione(engine::Sumator& w, int pole) {
    if (pole <= 0) return false;
    // The flag is cleared before any early return, so every call leaves it cleared.
    w.przerysuj = false;
    engine::CPole* f = w.pole(pole);
    if (!f) return false;
    const QString widoczna = f->TrescWidoczna();
    // An unchanged text causes no recalculation and no write-back.
    if (widoczna == f->poptresc) return false;
    f->poptresc = widoczna;
    return true;
}

void przerysuj(engine::Sumator& w, int pole) {
    w.PrzerysujPola(true, pole, true);
}

void przeliczZeznanie(const engine::Sumator& w, int stronaHaka, int pole) {
    engine::FormularzDane* fd = daneFormularza();
    if (!fd) return;
    // The data reaches the pages first, so the hook reads the stored results.
    engine::DoFormularza(*fd);
    // A page of 0, as when the form has no calculator entry, skips the hook.
    if (stronaHaka > 0) engine::ZmianaStrony(stronaHaka, w.nrglowny, pole, true);
}

int stronaHakaZeznania() {
    const suite::CalculatorRefs::Form* f = odnosniki();
    return f ? f->hookPage : 0;
}

} // namespace calculators::wspolne
