/*
 * Opens a PIT-38 of any year and registers how it is opened. UruchomPit38Roku builds the form
 * description from the year's page builders, sets the person, and attaches UZUPELNIJPIT38 as the
 * fill hook and SprawdzFormularzPit38 as the check. rejestrujOtwieraczPit38 registers the totals
 * windows, the open-by-type handler, the record's opener and the on-screen fields for the opener a
 * year passes in.
 */
#include "returns/pit38/open/Pit38Opener.h"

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
#include "returns/common/SumatoryKapitalowe.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pit38/pages/Pit38Pages.h"

namespace pit38 {

bool UruchomPit38Roku(int nOsoba, std::span<const zeznania::BudowniczyStronyZeznania> strony) {
    engine::OpisFormularza o =
        zeznania::opisZeznania(nOsoba, zeznania::ustawieniaPrzyOtwarciu(), QStringLiteral("PIT38"), kTypPit38,
                               QStringLiteral("PIT-38"), engine::kolorRGB(200, 200, 250), strony);
    // Each spouse files their own PIT-38, so a joint set opens the person asked.
    o.osoba = nOsoba;
    // The hook ignores the form data it is given and works on the session's active form data.
    o.wypelnij = [](engine::FormularzDane&) { UZUPELNIJPIT38(); };
    // The NIP/PESEL check runs on page 1, but this hook returns true whatever it reports.
    o.sprawdz = [] {
        SprawdzFormularzPit38();
        return true;
    };
    return engine::UruchomFormularz(o);
}

void UZUPELNIJPIT38() {
    engine::FormSession& s = engine::session();
    // With no active form data the fill does nothing.
    if (!s.oAktywnyFormularzDane) return;
    engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
    // The NIP/PESEL fill runs only when page 1 (index 0) exists.
    if (engine::Formularz* p1 = s.F.value(0)) sections::UZUPELNIJFORMULARZNIPPESEL_1(*p1);
}

void SprawdzFormularzPit38() {
    sections::SPRAWDZFORMULARZNIPPESEL_2(engine::session().F.value(0), QStringLiteral("PIT-38"), false,
                                         engine::FormularzPoprawny());
}

void rejestrujOtwieraczPit38(engine::FormRegistry& registry, bool (*otworz)(int),
                             const zeznania::OpisSumatorowKapitalowych& sumatory) {
    zeznania::rejestrujSumatoryKapitalowe(sumatory);
    engine::rejestrujOtwieracz(kTypPit38,
                               [otworz](const engine::ArgumentyOtwarcia& a) { return otworz(a.osoba.value_or(0)); });
    zeznania::rejestrujOtwieraczZeznania(registry, QStringLiteral("PIT38"), otworz);
    zeznania::zapewnijPolaFormularzaNaEkranie(registry);
}

} // namespace pit38
