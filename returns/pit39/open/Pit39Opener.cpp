/*
 * Opens a PIT-39 of any year in the form window and registers the ways to reach it.
 * UruchomPit39Roku builds the form description from the year's page builders, with UZUPELNIJPIT39
 * as its fill step and SprawdzFormularzPit39 as its check. kSumatoryPit39 describes the totals
 * windows over revenue, costs and the foreign-tax limit. rejestrujOtwieraczPit39 installs those
 * windows, the opener by form type and the record's open hook, each of them calling the opener the
 * edition passes in.
 */
#include "returns/pit39/open/Pit39Opener.h"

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
#include "returns/pit39/Pit39Compute.h"
#include "returns/pit39/pages/Pit39Pages.h"

namespace pit39 {

bool UruchomPit39Roku(int nOsoba, std::span<const zeznania::BudowniczyStronyZeznania> strony) {
    engine::OpisFormularza o =
        zeznania::opisZeznania(nOsoba, zeznania::ustawieniaPrzyOtwarciu(), QStringLiteral("PIT39"), kTypPit39,
                               QStringLiteral("PIT-39"), engine::kolorRGB(200, 200, 250), strony);
    // Each spouse files their own PIT-39, so a joint set opens the person asked.
    o.osoba = nOsoba;
    o.wypelnij = [](engine::FormularzDane&) { UZUPELNIJPIT39(); };
    o.sprawdz = [] {
        SprawdzFormularzPit39();
        // Returns true whatever the NIP/PESEL check noted.
        return true;
    };
    return engine::UruchomFormularz(o);
}

void UZUPELNIJPIT39() {
    engine::FormSession& s = engine::session();
    // Without active form data there is nothing to recompute or show.
    if (!s.oAktywnyFormularzDane) return;
    engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
    // Only the first page carries the NIP/PESEL boxes. value(0) yields null when no page is open,
    // and then this step is skipped.
    if (engine::Formularz* p1 = s.F.value(0)) sections::UZUPELNIJFORMULARZNIPPESEL_1(*p1);
}

void SprawdzFormularzPit39() {
    sections::SPRAWDZFORMULARZNIPPESEL_2(engine::session().F.value(0), QStringLiteral("PIT-39"), false,
                                         engine::FormularzPoprawny());
}

const zeznania::OpisSumatorowKapitalowych kSumatoryPit39 = {
    .typ = kTypPit39,
    .przychody = kPrzychod,
    .koszty = kKoszty,
    .wiersz1 = QStringLiteral("W kraju"),
    .limit = kLimitPit39,
    .pierwszePole1 = 28,
    .pierwszePole2 = 20,
    .poZamknieciu = ZmianaPit39,
};

void rejestrujOtwieraczPit39(engine::FormRegistry& registry, bool (*otworz)(int)) {
    zeznania::rejestrujSumatoryKapitalowe(kSumatoryPit39);
    engine::rejestrujOtwieracz(kTypPit39,
                               [otworz](const engine::ArgumentyOtwarcia& a) { return otworz(a.osoba.value_or(0)); });
    zeznania::rejestrujOtwieraczZeznania(registry, QStringLiteral("PIT39"), otworz);
    zeznania::zapewnijPolaFormularzaNaEkranie(registry);
}

} // namespace pit39
