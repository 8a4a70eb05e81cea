// The steps every main return (PIT-37, PIT-36) takes to open in the form window: the page
// settings read from the open set, the window's description over the return's page builders,
// and the identifier check before printing.
#pragma once

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/DrawTarget.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/UstawieniaStron.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace zeznania {

// Fixed at opening: a change of either switch takes effect when the form is opened again.
inline UstawieniaStron ustawieniaPrzyOtwarciu() {
    const engine::FormularzZestawienie* set = engine::session().oAktywneZestawienie.get();
    return {.wspolnie = set && set->nSklada == 2,
            .malzonek = set && set->nSklada != 1,
            .dodatkoweSumatory = set && set->lDodatkoweSumatory,
            .edycja = set ? &set->edition() : nullptr};
}

// Form `kod` of person `nOsoba` in the grey shades every form shares and the accent colour `kolor`.
inline engine::OpisFormularza opisWSzarosciach(int nOsoba, const QString& kod, int typ, const QString& tytul,
                                               long kolor) {
    engine::OpisFormularza o;
    o.osoba = nOsoba;
    o.kod = kod;
    o.typ = typ;
    o.tytul = tytul;
    o.szary = engine::kolorRGB(220, 220, 220);
    o.ciemny = engine::kolorRGB(150, 150, 150);
    o.kolor = kolor;
    return o;
}

// An annex of one copy, grey throughout, with nothing to check before printing (an empty one
// prints without a question).
inline engine::OpisFormularza opisZalacznika(int nOsoba, const QString& kod, int typ, const QString& tytul) {
    engine::OpisFormularza o = opisWSzarosciach(nOsoba, kod, typ, tytul, engine::kolorRGB(220, 220, 220));
    o.sprawdz = [] { return true; };
    return o;
}

// The window's page builders over `strony`, each page built with the settings at its building.
inline std::vector<engine::BudowniczyStrony>
stronyPrzyOtwarciu(std::initializer_list<BudowniczyStronyZeznania> strony) {
    std::vector<engine::BudowniczyStrony> b;
    for (BudowniczyStronyZeznania zrob : strony)
        b.push_back([zrob](engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz) {
            return zrob(z, zz, ustawieniaPrzyOtwarciu(), nullptr);
        });
    return b;
}

// Person `nOsoba`'s return `kod` (the joint one when settling jointly) in the grey shades every
// return shares and its own accent colour, its pages built with `u`.
inline engine::OpisFormularza opisZeznania(int nOsoba, UstawieniaStron u, const QString& kod, int typ,
                                           const QString& tytul, long kolor,
                                           std::span<const BudowniczyStronyZeznania> strony) {
    engine::OpisFormularza o = opisWSzarosciach(u.wspolnie ? 0 : nOsoba, kod, typ, tytul, kolor);
    for (BudowniczyStronyZeznania zrob : strony)
        o.strony.push_back([zrob, u](engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz) {
            return zrob(z, zz, u, nullptr);
        });
    return o;
}

// The print check of the shown return's identifiers: the spouse's too when settling jointly.
inline void sprawdzIdentyfikatory(const QString& tytul) {
    engine::FormSession& s = engine::session();
    const engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    const bool wspolnie = fd && fd->Zestawienie() && fd->Zestawienie()->nSklada == 2;
    sections::SPRAWDZFORMULARZNIPPESEL_2(s.F.value(0), tytul, wspolnie, engine::FormularzPoprawny());
}

} // namespace zeznania
