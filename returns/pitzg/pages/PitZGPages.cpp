/*
 * Keeps a PIT/ZG copy's sections in step with the returns it can be settled in. A field change
 * goes through the engine first, then przelaczSekcjePitZG makes each section's fields editable or
 * read-only from the set's flags.
 */
#include "returns/pitzg/pages/PitZGPages.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/data/KopiePitZG.h"
#include "forms/sections/page/Sections.h"

namespace pitzg {

void zmianaSekcjiPitZG(std::span<const PolaSekcji> sekcje, int strona, int pole, bool wymus, int rysowana) {
    engine::FormSession& s = engine::session();
    engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    if (!fd) return;
    // A change on page 1 needs that page open; without it nothing runs, not even the switch.
    if (strona == 1) {
        engine::Formularz* p1 = s.F.value(0);
        if (!p1) return;
        sections::ZMIANAFORMULARZNIPPESEL_1(*p1, pole);
    }
    const bool zmiana = engine::ZmianaWFormularzu(*fd, strona, pole, wymus);
    przelaczSekcjePitZG(sekcje);
    // Sections are switched on every call, but page rysowana (1-based) is repainted only when the
    // engine reports a change.
    if (zmiana)
        if (engine::Formularz* p = s.F.value(rysowana - 1)) p->PrzerysujPola(wymus, pole);
}

void przelaczSekcjePitZG(std::span<const PolaSekcji> sekcje) {
    engine::FormSession& s = engine::session();
    const engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    const engine::FormularzZestawienie* z = fd ? fd->Zestawienie() : nullptr;
    if (!z) return;
    // The copy's filer, 1 or 2, with 1 when unset; for example, 3 gives 2.
    const int p = std::clamp(fd->nSklada.value_or(1), 1, 2);
    // The joint return is the taxpayer's; PIT-36L, PIT-38 and PIT-39 are each person's own.
    const int q = z->nSklada == 2 ? 1 : p;
    const QString& info = fd->cInfo;
    // A copy goes with PIT-36 unless it names another return (the rule the returns count by).
    bool pit36 = false;
    for (const engine::FormularzDane* k : sections::WSZYSTKIEPITZG(*z, p, 1))
        pit36 |= k == fd;
    for (const PolaSekcji& sekcja : sekcje) {
        const QLatin1String kod(sekcja.kod);
        bool otwarte = false;
        if (kod == QLatin1String("PIT36"))
            otwarte = pit36 && z->lPit36[q];
        else if (info.isEmpty() || info == kod)
            otwarte = kod == QLatin1String("PIT36L") ? z->lPit36L[p]
                      : kod == QLatin1String("PIT38") ? z->lPit38[p]
                                                       : z->lPit39[p];
        // Every field from first to last inclusive is set, so a closed section becomes read-only;
        // a missing page or field is skipped.
        if (engine::Formularz* f = s.F.value(sekcja.strona - 1))
            for (int pole = sekcja.pierwsze; pole <= sekcja.ostatnie; ++pole)
                if (engine::CPole* c = f->pole(pole)) c->editable = otwarte;
    }
}

} // namespace pitzg
