#include "returns/pit37/open/Pit37Opener.h"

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
#include "returns/pit37/pages/Pit37Pages.h"
#include "returns/pit37/totals/Pit37Totals.h"

namespace pit37 {

namespace {

using Zrob = std::unique_ptr<engine::Formularz> (*)(engine::TXGrupaZakladek*, engine::ZakladkaStrony*,
                                                    UstawieniaStron, engine::PageLayout*);

engine::BudowniczyStrony strona(Zrob zrob, UstawieniaStron u) {
    return [zrob, u](engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz) { return zrob(z, zz, u, nullptr); };
}

} // namespace

bool UruchomPit37(int nOsoba) {
    engine::FormSession& s = engine::session();
    const engine::FormularzZestawienie* set = s.oAktywneZestawienie.get();
    // Fixed at opening: a change of either takes effect when the form is opened again.
    const UstawieniaStron u{.wspolnie = set && set->nSklada == 2,
                            .dodatkoweSumatory = set && set->lDodatkoweSumatory};
    engine::OpisFormularza o;
    o.osoba = u.wspolnie ? 0 : nOsoba;
    o.kod = QStringLiteral("PIT37");
    o.typ = kTypPit37;
    o.tytul = QStringLiteral("PIT-37");
    o.szary = engine::kolorRGB(220, 220, 220);
    o.ciemny = engine::kolorRGB(150, 150, 150);
    o.kolor = engine::kolorRGB(210, 156, 99);
    o.strony = {strona(ZROBPIT37, u), strona(ZROBPIT37_2, u), strona(ZROBPIT37_3, u), strona(ZROBPIT37_4, u)};
    o.wypelnij = [](engine::FormularzDane&) { UZUPELNIJPIT37(); };
    o.sprawdz = [] {
        SprawdzFormularzPit37();
        return true;
    };
    return engine::UruchomFormularz(o);
}

void UZUPELNIJPIT37() {
    engine::FormSession& s = engine::session();
    if (!s.oAktywnyFormularzDane) return;
    engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
    if (s.oAktywneZestawienie && s.oAktywneZestawienie->lDodatkoweSumatory)
        for (int n : {10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 24, 25, 26})
            PODSUMUJSUMATORPIT37(n);
    if (engine::Formularz* p1 = s.F.value(0)) sections::UZUPELNIJFORMULARZNIPPESEL_2(*p1);
    USTAWPOLADZIECIPIT37();
}

void SprawdzFormularzPit37() {
    engine::FormSession& s = engine::session();
    const engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    const bool wspolnie = fd && fd->Zestawienie() && fd->Zestawienie()->nSklada == 2;
    sections::SPRAWDZFORMULARZNIPPESEL_2(s.F.value(0), QStringLiteral("PIT-37"), wspolnie,
                                        engine::FormularzPoprawny());
}

void registerPit37Opener() {
    engine::rejestrujOtwieracz(kTypPit37, [](const engine::ArgumentyOtwarcia& a) { return UruchomPit37(a.osoba.value_or(0)); });
}

} // namespace pit37
