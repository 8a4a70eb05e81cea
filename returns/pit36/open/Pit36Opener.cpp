/*
 * Opens a year's PIT-36 in the form window. UruchomPit36Roku builds the form description from the
 * year's page builders and gives it the fill and check hooks; UzupelnijPit36Roku is that fill.
 * rejestrujOtwieraczPit36 ties both the form type and the "PIT36" name to the caller's open
 * function. The fill works on the session's active form data and does nothing when none is active.
 */
#include "returns/pit36/open/Pit36Opener.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/DrawTarget.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/OtwarcieZeznania.h"
#include "returns/common/PolaNaEkranie.h"
#include "returns/common/PolaUlgiNaDzieci.h"
#include "returns/pit36/Pit36Pozycje.h"
#include "returns/pit36/Pit36Services.h"
#include "returns/pit36/pages/Pit36Pages.h"
#include "returns/pit36/totals/Pit36Totals.h"

namespace pit36 {

bool UruchomPit36Roku(int nOsoba, std::span<const zeznania::BudowniczyStronyZeznania> strony,
                      const OknaSumatorowPit36& okna) {
    engine::OpisFormularza o =
        zeznania::opisZeznania(nOsoba, zeznania::ustawieniaPrzyOtwarciu(), QStringLiteral("PIT36"), kTypPit36,
                               QStringLiteral("PIT-36"), engine::kolorRGB(120, 240, 120), strony);
    // The lambda holds okna by reference, so the totals windows' description must outlive the open
    // form.
    o.wypelnij = [&okna](engine::FormularzDane&) { UzupelnijPit36Roku(okna); };
    o.sprawdz = [] {
        SPRAWDZFORMULARZPIT36();
        // The check answers true whatever it noted, so it never stops the caller.
        return true;
    };
    return engine::UruchomFormularz(o);
}

void UzupelnijPit36Roku(const OknaSumatorowPit36& okna) {
    engine::FormSession& s = engine::session();
    if (!s.oAktywnyFormularzDane) return;
    engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
    // The windows are re-totaled only after the form has been brought up to date. Then page 2's
    // change hook runs with true, where a page edit passes false.
    podsumujTabeleDochodow(okna, *s.oAktywnyFormularzDane);
    ZmianaPit36_2(2, 1, true);
    // The identifier boxes are refilled only when a first page exists.
    if (engine::Formularz* p1 = s.F.value(0)) sections::UZUPELNIJFORMULARZNIPPESEL_2(*p1);
    zeznania::ustawPolaUlgiNaDzieci(okna.poz->ulgaSkladki);
}

void rejestrujOtwieraczPit36(engine::FormRegistry& registry, bool (*uruchom)(int)) {
    engine::rejestrujOtwieracz(
        kTypPit36, [uruchom](const engine::ArgumentyOtwarcia& a) { return uruchom(a.osoba.value_or(0)); });
    zeznania::rejestrujOtwieraczZeznania(registry, QStringLiteral("PIT36"), uruchom);
    zeznania::zapewnijPolaFormularzaNaEkranie(registry);
}

void SPRAWDZFORMULARZPIT36() {
    zeznania::sprawdzIdentyfikatory(QStringLiteral("PIT-36"));
}

} // namespace pit36
