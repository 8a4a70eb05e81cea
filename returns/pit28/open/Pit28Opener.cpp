/*
 * Opens a year's PIT-28 in the form window and registers that opening. UruchomPit28Roku builds the
 * window description from the shared return settings and the year's pages, with a fill step and a
 * check. The fill step refreshes the open pages from the record, then runs page 1's identification
 * fill, the year's page 1 hook and the part L lock, in that order. The check returns true whatever
 * it notes.
 */
#include "returns/pit28/open/Pit28Opener.h"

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

namespace pit28 {

bool UruchomPit28Roku(int nOsoba, const OtwarciePit28& otwarcie) {
    engine::OpisFormularza o =
        zeznania::opisZeznania(nOsoba, zeznania::ustawieniaPrzyOtwarciu(), QStringLiteral("PIT28"), kTypPit28,
                               QStringLiteral("PIT-28"), engine::kolorRGB(220, 220, 220), otwarcie.strony);
    // Each spouse files their own PIT-28 (the lump sum is never taxed jointly), so a joint set
    // opens the person asked.
    o.osoba = nOsoba;
    o.wypelnij = [otwarcie](engine::FormularzDane&) { UzupelnijPit28Roku(otwarcie); };
    o.sprawdz = [] {
        SprawdzFormularzPit28();
        return true;
    };
    return engine::UruchomFormularz(o);
}

void UzupelnijPit28Roku(const OtwarciePit28& o) {
    engine::FormSession& s = engine::session();
    if (!s.oAktywnyFormularzDane) return;
    engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
    // The identification fill is skipped when the window has no first page.
    if (engine::Formularz* p1 = s.F.value(0)) sections::UZUPELNIJFORMULARZNIPPESEL_1(*p1);
    // Both year hooks are called without a null check, so every year's OtwarciePit28 must set
    // them; this call is forced, as for field 1.
    o.zmianaStrony1(1, 1, true);
    o.czescL();
}

void SprawdzFormularzPit28() {
    sections::SPRAWDZFORMULARZNIPPESEL_2(engine::session().F.value(0), QStringLiteral("PIT-28"), false,
                                         engine::FormularzPoprawny());
}

void rejestrujOtwieraczPit28(engine::FormRegistry& registry, bool (*uruchom)(int)) {
    // A window request that names no person opens person 0.
    engine::rejestrujOtwieracz(kTypPit28, [uruchom](const engine::ArgumentyOtwarcia& a) { return uruchom(a.osoba.value_or(0)); });
    zeznania::rejestrujOtwieraczZeznania(registry, QStringLiteral("PIT28"), uruchom);
    zeznania::zapewnijPolaFormularzaNaEkranie(registry);
}

} // namespace pit28
