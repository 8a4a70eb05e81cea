/*
 * Opens and refreshes the 2018 PIT-36. UruchomPit36 describes the return with kBudowniczowie and
 * launches it, UZUPELNIJPIT36 recomputes the active form's data, and registerPit36Opener2018 hooks
 * the opener into the registry. NaZmianePolaPit36 is called from each page's field-change handler
 * and writes the sum of a contribution's first three rows into the field the caret enters.
 */
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/DrawTarget.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/OtwarcieZeznania.h"
#include "returns/common/PolaNaEkranie.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pit36/2018/Pit36_2018.h"
#include "returns/pit36/Pit36Pozycje.h"
#include "returns/pit36/2018/pages/Pit36Opener2018.h"
#include "returns/pit36/2018/pages/Pit36Pages2018.h"
#include "returns/pit36/open/Pit36Opener.h"
#include "returns/pit36/pages/Pit36Pages.h"
#include "suite/Rounding.h"
#include "suite/Text.h"

#include <algorithm>
#include <span>

namespace pit36::rok2018 {

bool UruchomPit36(int nOsoba) {
    engine::OpisFormularza o =
        zeznania::opisZeznania(nOsoba, zeznania::ustawieniaPrzyOtwarciu(), QStringLiteral("PIT36"), kTypPit36,
                               QStringLiteral("PIT-36"), engine::kolorRGB(120, 240, 120), kBudowniczowie);
    o.wypelnij = [](engine::FormularzDane&) { UZUPELNIJPIT36(); };
    // Always returns true, so this step does not stop the form whatever sprawdzIdentyfikatory
    // finds.
    o.sprawdz = [] {
        zeznania::sprawdzIdentyfikatory(QStringLiteral("PIT-36"));
        return true;
    };
    return engine::UruchomFormularz(o);
}

void UZUPELNIJPIT36() {
    engine::FormSession& s = engine::session();
    if (!s.oAktywnyFormularzDane) return;
    engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
    // After the data update, page 2's hook runs once with wymus true for its first field. Page 1's
    // identifiers are then filled only if the session holds a page at index 0, since QList::value
    // yields a null pointer otherwise.
    pit36::ZmianaPit36_2(2, 1, true);
    if (engine::Formularz* p1 = s.F.value(0)) sections::UZUPELNIJFORMULARZNIPPESEL_2(*p1);
    USTAWPOLADZIECIPIT36();
}

void registerPit36Opener2018(engine::FormRegistry& registry) {
    engine::rejestrujOtwieracz(kTypPit36,
                               [](const engine::ArgumentyOtwarcia& a) { return UruchomPit36(a.osoba.value_or(0)); });
    zeznania::rejestrujOtwieraczZeznania(registry, QStringLiteral("PIT36"), UruchomPit36);
    zeznania::zapewnijPolaFormularzaNaEkranie(registry);
}

} // namespace pit36::rok2018

namespace pit36::rok2018 {

void NaZmianePolaPit36(int strona, int poleOtrzymujace, int /*poleTracace*/) {
    engine::FormSession& s = engine::session();
    engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    // Returns at once without active data or a summary, for field 0, or when lDodatkoweSumatory is
    // set; in that last case the three-row sum below would not cover the rows the window offers.
    if (!fd || !fd->Zestawienie() || poleOtrzymujace == 0 || fd->Zestawienie()->lDodatkoweSumatory) return;
    const int n = fd->ZnajdzNrPola(strona, poleOtrzymujace);
    const std::span<const int> skladki = kPit36_2018.skladki;
    if (std::find(skladki.begin(), skladki.end(), n) == skladki.end()) return;
    auto* edycja = fd->Zestawienie()->registry().service<zeznania::EdycjaPolOtwartegoFormularza>();
    if (!edycja) return;
    // Three rows are what the window offers without the additional ones.
    const suite::Decimal suma = fd->WSub(n, 2) + fd->WSub(n, 3) + fd->WSub(n, 4);
    const engine::FormularzDanePole* p = fd->Sub(n, 1);
    // Decimals follow sub-row 1 of the record, or 2 if it is absent. For example, subs of 100,
    // 50.5 and 0 give 150.5, which is written with that many decimals and with blanks trimmed.
    edycja->ustawTresc(strona, poleOtrzymujace, suite::trimBlanks(suite::numberText(suma, p ? p->nIlMPPrzecinku : 2)));
}

} // namespace pit36::rok2018
