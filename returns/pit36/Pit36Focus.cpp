/*
 * Writes into the open form's field, when the focus enters it, the sum of the first three window
 * rows of a contribution position. The hook gets the active form from the session and the editing
 * service from its set's registry, then asks tekstPolaSumowanegoPIT36 for the text; that function
 * yields nothing while the additional totals windows are on, or for a field outside the year's
 * contributions.
 */
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/pit36/Pit36Compute.h"
#include "returns/pit36/Pit36Pozycje.h"
#include "returns/pit36/Pit36Services.h"
#include "suite/Rounding.h"
#include "suite/Text.h"

#include <algorithm>

namespace pit36 {

std::optional<QString> tekstPolaSumowanegoPIT36(const engine::FormularzDane& fd, int strona, int pole,
                                                const PozycjePit36& poz) {
    const engine::FormularzZestawienie* z = engine::session().oAktywneZestawienie.get();
    if (z && z->lDodatkoweSumatory) return std::nullopt;
    const int n = fd.ZnajdzNrPola(strona, pole);
    // A field with no position (n <= 0) or a position outside `poz.skladki` gives nothing.
    if (n <= 0 || std::find(poz.skladki.begin(), poz.skladki.end(), n) == poz.skladki.end()) return std::nullopt;
    // Three rows are what the window offers without the additional ones.
    const suite::Decimal s = fd.WSub(n, 2) + fd.WSub(n, 3) + fd.WSub(n, 4);
    const engine::FormularzDanePole* p = fd.Sub(n, 1);
    // Decimal places come from the position's first sub-field, or 2 when it has none.
    return suite::trimBlanks(suite::numberText(s, p ? p->nIlMPPrzecinku : 2));
}

void NaZmianePolaPit36(int strona, int poleOtrzymujace, int /*poleTracace*/, const PozycjePit36& poz) {
    engine::FormSession& s = engine::session();
    engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    // A missing form, a form without a set, or receiving field 0 writes nothing.
    if (!fd || !fd->Zestawienie() || poleOtrzymujace == 0) return;
    auto* edycja = fd->Zestawienie()->registry().service<EdycjaPolOtwartegoFormularza>();
    if (!edycja) return;
    if (auto tekst = tekstPolaSumowanegoPIT36(*fd, strona, poleOtrzymujace, poz))
        edycja->ustawTresc(strona, poleOtrzymujace, *tekst);
}

} // namespace pit36
