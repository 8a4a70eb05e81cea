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

int typFormularza() {
    return engine::oknoFormularza().TypFormularza.value_or(0);
}

engine::FormularzDane* dane() {
    return engine::session().oAktywnyFormularzDane;
}

const suite::Edition* edycja() {
    const engine::FormularzDane* fd = dane();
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

std::unique_ptr<engine::Sumator> okno(int pol, double x, double y, double szerokosc, double wysokosc) {
    auto w = std::make_unique<engine::Sumator>(pol, 2100, 2950, 800, 1123, x, y, 1, 0, szerokosc, wysokosc);
    w->Tlo = [](engine::Formularz& f) { RysujSumator(static_cast<engine::Sumator&>(f)); };
    return w;
}

void poleKwoty(engine::Sumator& w, int n, double x, double y, double szerokosc, const QString& tresc,
               bool edytowalne) {
    w.ustawPole(n, std::make_unique<engine::CPole>(QPointF(x, y), QSizeF(szerokosc, 50), QPointF(x - 10, y),
                                                   QSizeF(szerokosc + 20, 50), tresc, 7, -1, false, edytowalne, 0,
                                                   false));
}

std::optional<double> gornaKrawedz(const engine::FormularzDane& fd, int P) {
    const engine::FormularzDanePole* p = fd.Sub(P, 1);
    if (!p) return std::nullopt;
    const engine::Formularz* strona = engine::session().F.value(p->nStrona - 1);
    const engine::CPole* f = strona ? strona->pole(p->nPole) : nullptr;
    if (!f) return std::nullopt;
    return f->pos.y();
}

void pisz(engine::FormularzDane& fd, int P, int sub, suite::Decimal v) {
    // PIT-36's spouse position keeps no calculator entries outside a joint settlement.
    if (fd.Sub(P, sub)) fd.PSub(P, sub, v);
}

void zapiszKomorki(engine::FormularzDane& fd, const engine::Sumator& w, int P) {
    for (int n = 1; n <= w.ilPole; ++n)
        if (engine::FormularzDanePole* p = fd.Sub(P, n + 1))
            if (const engine::CPole* f = w.pole(n)) p->cZawartosc = f->TrescWidoczna();
}

bool zmienione(engine::Sumator& w, int pole) {
    if (pole <= 0) return false;
    w.przerysuj = false;
    engine::CPole* f = w.pole(pole);
    if (!f) return false;
    const QString widoczna = f->TrescWidoczna();
    if (widoczna == f->poptresc) return false;
    f->poptresc = widoczna;
    return true;
}

void przerysuj(engine::Sumator& w, int pole) {
    w.PrzerysujPola(true, pole, true);
}

void przeliczZeznanie(const engine::Sumator& w, int stronaHaka, int pole) {
    engine::FormularzDane* fd = dane();
    if (!fd) return;
    engine::DoFormularza(*fd);
    if (stronaHaka > 0) engine::ZmianaStrony(stronaHaka, w.nrglowny, pole, true);
}

int stronaHakaZeznania() {
    const suite::CalculatorRefs::Form* f = odnosniki();
    return f ? f->hookPage : 0;
}

} // namespace calculators::wspolne
