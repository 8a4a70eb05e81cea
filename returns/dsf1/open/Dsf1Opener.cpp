/*
 * Opens a person's DSF-1 in the form window from a one-page description with joint settling forced
 * off. It also wires the window's fill and check callbacks. Filling refreshes the page from the
 * form data, refills the identifier box and replays a forced change of field 1 on page 1. Checking
 * reports the identifier box to the printing. Registration reaches UruchomDsf1 both by form type
 * and through the record's open hook.
 */
#include "returns/dsf1/open/Dsf1Opener.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/OtwarcieZeznania.h"
#include "returns/common/PolaNaEkranie.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/dsf1/pages/Dsf1Page.h"

namespace dsf1 {

bool UruchomDsf1(int nOsoba) {
    static constexpr zeznania::BudowniczyStronyZeznania kStrony[] = {ZROBDSF1};
    // Each spouse files their own DSF-1, so the page never takes a spouse's columns.
    zeznania::UstawieniaStron u = zeznania::ustawieniaPrzyOtwarciu();
    // Overrides any saved joint setting, so the page never gets a spouse's columns.
    u.wspolnie = false;
    engine::OpisFormularza o = zeznania::opisZeznania(nOsoba, u, QStringLiteral("DSF1"), kTypDsf1,
                                                      QStringLiteral("DSF-1"), engine::kolorRGB(220, 220, 220), kStrony);
    o.wypelnij = [](engine::FormularzDane&) { UZUPELNIJDSF1(); };
    o.sprawdz = [] {
        SprawdzFormularzDsf1();
        // Always true, so this check never stops printing by itself.
        return true;
    };
    return engine::UruchomFormularz(o);
}

void UZUPELNIJDSF1() {
    engine::FormSession& s = engine::session();
    // Without an active form there is nothing to refill.
    if (!s.oAktywnyFormularzDane) return;
    engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
    if (engine::Formularz* p1 = s.F.value(0)) sections::UZUPELNIJFORMULARZNIPPESEL_1(*p1);
    // Forced, so the identifier and page change handling run even if nothing was typed.
    ZMIANADSF1(1, 1, true);
}

void SprawdzFormularzDsf1() {
    sections::SPRAWDZFORMULARZNIPPESEL_2(engine::session().F.value(0), QStringLiteral("DSF-1"), false,
                                         engine::FormularzPoprawny());
}

void registerDsf1Opener(engine::FormRegistry& registry) {
    // A call without a person opens the taxpayer's form (0).
    engine::rejestrujOtwieracz(kTypDsf1, [](const engine::ArgumentyOtwarcia& a) { return UruchomDsf1(a.osoba.value_or(0)); });
    zeznania::rejestrujOtwieraczZeznania(registry, QStringLiteral("DSF1"), UruchomDsf1);
    zeznania::zapewnijPolaFormularzaNaEkranie(registry);
}

} // namespace dsf1
