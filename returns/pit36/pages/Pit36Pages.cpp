/*
 * Change hooks for PIT-36 pages 1 to 4. The page-1 hook first updates page 1's identifier section
 * for the changed field. It then hands the change to the active form data and repaints page 1 only
 * if that data took it. The hooks for pages 2 to 4 pass everything to engine::ZmianaStrony with
 * their own page number.
 */
#include "returns/pit36/pages/Pit36Pages.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"

namespace pit36 {

void ZmianaPit36(int strona, int pole, bool wymus) {
    engine::FormSession& s = engine::session();
    engine::Formularz* p1 = s.F.value(0);
    if (p1) sections::ZMIANAFORMULARZNIPPESEL_2(*p1, pole);
    // With no active form data, or a change the data did not take, page 1 is not repainted.
    if (!s.oAktywnyFormularzDane || !engine::ZmianaWFormularzu(*s.oAktywnyFormularzDane, strona, pole, wymus))
        return;
    if (p1) p1->PrzerysujPola(wymus, pole, true);
}

void ZmianaPit36_2(int strona, int pole, bool wymus) {
    engine::ZmianaStrony(2, strona, pole, wymus);
}

void ZmianaPit36_3(int strona, int pole, bool wymus) {
    engine::ZmianaStrony(3, strona, pole, wymus);
}

void ZmianaPit36_4(int strona, int pole, bool wymus) {
    engine::ZmianaStrony(4, strona, pole, wymus);
}

} // namespace pit36
