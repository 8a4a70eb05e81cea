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
#include "returns/pit36/Pit36Services.h"
#include "returns/pit36/pages/Pit36Pages.h"
#include "returns/pit36/totals/Pit36Totals.h"

namespace pit36 {

bool UruchomPit36(int nOsoba) {
    engine::OpisFormularza o =
        zeznania::opisZeznania(nOsoba, zeznania::ustawieniaPrzyOtwarciu(), QStringLiteral("PIT36"), kTypPit36,
                               QStringLiteral("PIT-36"), engine::kolorRGB(120, 240, 120), kBudowniczowie);
    o.wypelnij = [](engine::FormularzDane&) { UZUPELNIJPIT36(); };
    o.sprawdz = [] {
        SPRAWDZFORMULARZPIT36();
        return true;
    };
    return engine::UruchomFormularz(o);
}

void UZUPELNIJPIT36() {
    engine::FormSession& s = engine::session();
    if (!s.oAktywnyFormularzDane) return;
    engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
    podsumujTabeleDochodow(kOknaPit36_2019, *s.oAktywnyFormularzDane);
    ZmianaPit36_2(2, 1, true);
    if (engine::Formularz* p1 = s.F.value(0)) sections::UZUPELNIJFORMULARZNIPPESEL_2(*p1);
    USTAWPOLADZIECIPIT36();
}

void SPRAWDZFORMULARZPIT36() {
    zeznania::sprawdzIdentyfikatory(QStringLiteral("PIT-36"));
}

void registerPit36Opener(engine::FormRegistry& registry) {
    engine::rejestrujOtwieracz(
        kTypPit36, [](const engine::ArgumentyOtwarcia& a) { return UruchomPit36(a.osoba.value_or(0)); });
    zeznania::rejestrujOtwieraczZeznania(registry, QStringLiteral("PIT36"), UruchomPit36);
    zeznania::zapewnijPolaFormularzaNaEkranie(registry);
}

} // namespace pit36
