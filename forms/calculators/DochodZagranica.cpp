// The foreign income of a PIT/ZG position: revenue and costs kept as its sub-fields 2 and 3,
// the position itself receiving revenue less costs, never below 0.
#include "forms/calculators/Kalkulatory.h"

#include "forms/calculators/KalkulatorWspolne.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/page/Sumator.h"

namespace calculators {

namespace {

using namespace wspolne;

// The position bound to the field the calculator was opened from; 0 when none is.
int pozycjaDochodu(const engine::Sumator& w) {
    const engine::FormularzDane* fd = daneFormularza();
    return fd ? fd->ZnajdzNrPola(w.nrglowny, w.wejsciowe) : 0;
}

void zapamietajDochod(const engine::Sumator& w, int Q) {
    engine::FormularzDane* fd = daneFormularza();
    if (!fd || Q <= 0) return;
    zapiszKomorki(*fd, w, Q);
    wpiszPodpole(*fd, Q, 1, suite::max(w.W(1) - w.W(2), suite::Decimal()));
}

} // namespace

std::unique_ptr<engine::Sumator> ZROBSUMATORDOCHODZAGRANICA(int, int strona, int pole) {
    engine::FormularzDane* fd = daneFormularza();
    const engine::Formularz* glowna = engine::session().F.value(strona - 1);
    const engine::CPole* zrodlo = glowna ? glowna->pole(pole) : nullptr;
    const int Q = fd ? fd->ZnajdzNrPola(strona, pole) : 0;
    if (!zrodlo || Q <= 0) return nullptr;
    auto w = okno(2, 770, strona, pole, 1160, 160);
    poleKwoty(*w, 1, 600, 85, 540, fd->Pole(Q, 2));
    poleKwoty(*w, 2, 600, 5, 540, fd->Pole(Q, 3));
    zapamietajDochod(*w, Q);
    w->aktPole = 1;
    return w;
}

void ZMIANASUMATORDOCHODZAGRANICA(engine::Sumator& w, int pole) {
    poZmianie(w, pole, [&] { zapamietajDochod(w, pozycjaDochodu(w)); });
}

void ZAKONCZSUMATORDOCHODZAGRANICA(engine::Sumator& w) {
    zapamietajDochod(w, pozycjaDochodu(w));
    // The annex's first page hook recomputes it, whichever page the window was on.
    engine::FormularzDane* fd = daneFormularza();
    const engine::FormularzZestawienie* z = fd ? fd->Zestawienie() : nullptr;
    const HakStronyPitZG* hak = z ? z->registry().service<HakStronyPitZG>() : nullptr;
    if (!hak || !hak->zmiana) {
        przeliczZeznanie(w, 1);
        return;
    }
    engine::DoFormularza(*fd);
    hak->zmiana(w.nrglowny, 1);
}

void SUMATORDOCHODZAGRANICARYSUJ(engine::Sumator& w) {
    w.Prost({0, 80}, {580, 160});
    w.Prost({0, 0}, {580, 80});
    w.Tekst({10, 130}, 560, 36, QStringLiteral("Przychód"));
    w.Tekst({10, 50}, 560, 36, QStringLiteral("Koszt"));
    w.ProstR({580, 80}, {1160, 160}, 0);
    w.ProstR({580, 0}, {1160, 80}, 0);
}

} // namespace calculators
