/*
 * Opens, fills, checks and registers the PIT-36L window for one year. UruchomPit36LRoku builds the
 * window description from the year's pages and passes fill and check callbacks to the engine.
 * Filling updates the active form data and runs page 1's change hook with a forced repaint.
 * Checking records whether position 1 is filled. rejestrujOtwieraczPit36L wires the year's start
 * function into the registry.
 */
#include "returns/pit36l/open/Pit36LOpener.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/window/FormWindow.h"
#include "returns/common/OtwarcieZeznania.h"
#include "returns/common/PolaNaEkranie.h"
#include "returns/common/SumatoryKapitalowe.h"
#include "returns/common/UslugiZeznan.h"

namespace pit36l {

bool UruchomPit36LRoku(const OpisOtwarciaPit36L& opis, int nOsoba) {
    engine::OpisFormularza o =
        zeznania::opisZeznania(nOsoba, zeznania::ustawieniaPrzyOtwarciu(), QStringLiteral("PIT36L"), kTypPit36L,
                               QStringLiteral("PIT-36L"), engine::kolorRGB(250, 250, 120), opis.strony);
    // Each spouse files their own PIT-36L, also when the set is settled jointly.
    o.osoba = nOsoba;
    // Captures `opis` by reference, so the description must outlive the window.
    o.wypelnij = [&opis](engine::FormularzDane&) { UzupelnijPit36LRoku(opis); };
    o.sprawdz = [] {
        SprawdzFormularzPit36L();
        // Always returns true; problems are reported through the FormularzPoprawny list.
        return true;
    };
    return engine::UruchomFormularz(o);
}

void UzupelnijPit36LRoku(const OpisOtwarciaPit36L& o) {
    engine::FormSession& s = engine::session();
    // With no active form data there is nothing to fill.
    if (!s.oAktywnyFormularzDane) return;
    engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
    o.zmianaStrony1(1, o.poleOdswiezenia, true);
}

void SprawdzFormularzPit36L() {
    auto& lista = engine::FormularzPoprawny();
    if (lista.empty()) lista.emplace_back();
    // Entry 0 is always the form's name marked true. A blank position 1 on page 1, or no page 1 at
    // all, appends a false entry.
    lista[0] = {QStringLiteral("PIT-36L"), true};
    const engine::Formularz* p1 = engine::session().F.value(0);
    const engine::CPole* nip = p1 ? p1->pole(1) : nullptr;
    if (!nip || nip->TrescWidoczna().trimmed().isEmpty()) lista.emplace_back(QStringLiteral("w poz.1"), false);
}

void rejestrujOtwieraczPit36L(engine::FormRegistry& registry, bool (*uruchom)(int),
                              const zeznania::OpisSumatorowKapitalowych& arkusz) {
    engine::rejestrujOtwieracz(kTypPit36L, [uruchom](const engine::ArgumentyOtwarcia& a) {
        // Arguments without a person open person 0.
        return uruchom(a.osoba.value_or(0));
    });
    zeznania::rejestrujOtwieraczZeznania(registry, QStringLiteral("PIT36L"), uruchom);
    zeznania::zapewnijPolaFormularzaNaEkranie(registry);
    zeznania::rejestrujSumatoryKapitalowe(arkusz);
}

} // namespace pit36l
