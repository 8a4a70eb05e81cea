/*
 * Opens a person's PIT/M in the form window and makes that opening reachable by form type, by the
 * record's open block and by the registry's service. Every lambda here captures the year's
 * StronaPitM by reference, so `s` must outlive the registry; the year tables are static constexpr
 * objects.
 */
#include "returns/pitm/open/PitMOpener.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/OtwarcieZeznania.h"
#include "returns/common/PolaNaEkranie.h"
#include "returns/pitm/PitMRecord.h"
#include "returns/pitm/pages/PitMPage.h"

namespace pitm {

bool UruchomPitM(int osoba, const StronaPitM& s) {
    engine::OpisFormularza o =
        zeznania::opisZalacznika(osoba, QStringLiteral("PITM"), kTypPitM, QStringLiteral("PIT/M"));
    // Each time the page is built, it takes the page settings current at opening.
    o.strony = {[&s](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* t) {
        return ZrobPitM(s, g, t, zeznania::ustawieniaPrzyOtwarciu());
    }};
    // Identifier problems are reported while typing; the print check finds nothing.
    o.wypelnij = [](engine::FormularzDane&) { UZUPELNIJPITM(); };
    return engine::UruchomFormularz(o);
}

void UZUPELNIJPITM() {
    engine::FormSession& s = engine::session();
    // Without an active form's data there is nothing to refresh. The whole form is recomputed
    // before page 0's identifier box is brought in line.
    if (!s.oAktywnyFormularzDane) return;
    engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
    if (engine::Formularz* p1 = s.F.value(0)) sections::UZUPELNIJFORMULARZNIPPESEL_1(*p1);
}

void registerPitMOpener(engine::FormRegistry& registry, const StronaPitM& s) {
    engine::rejestrujOtwieracz(kTypPitM, [&s](const engine::ArgumentyOtwarcia& a) {
        // Opening arguments without a person open the taxpayer's annex (0).
        return UruchomPitM(a.osoba.value_or(0), s);
    });
    registry.provide<OtwieraniePitM>(
        std::make_shared<OtwieraniePitM>(OtwieraniePitM{[&s](int osoba) { return UruchomPitM(osoba, s); }}));
    // This lets the record's computation write into the open page's fields.
    zeznania::zapewnijPolaFormularzaNaEkranie(registry);
}

} // namespace pitm
