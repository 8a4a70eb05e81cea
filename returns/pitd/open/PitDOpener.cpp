/*
 * Opens the PIT/D window and prepares it. URUCHOMPITD builds a two-page annex description from the
 * year's table, and its fill step UZUPELNIJPITD sets which side and split fields can be edited,
 * using the placement rules. Outside expert mode the fill step also recomputes the main returns;
 * it then refreshes the form and page 1's identifier boxes. ZMIANAPITD and ZMIANAPITD_2 pass field
 * changes on pages 1 and 2 to the engine. registerPitDOpener exposes the opener both by form type
 * and as the OtwieraniePitD service the record's open block calls.
 */
#include "returns/pitd/open/PitDOpener.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/DrawTarget.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/OtwarcieZeznania.h"
#include "returns/common/PolaNaEkranie.h"
#include "returns/pitd/PitDCompute.h"
#include "returns/pitd/PitDPlacement.h"
#include "returns/pitd/PitDRecord.h"
#include "returns/pitd/pages/PitDPages.h"

namespace pitd {

namespace {

// The fields whose editability follows where PIT/D goes: page, first and last field.
struct PolaStrony {
    // The page is 1-based, and the range od to doPola includes both ends.
    int strona, od, doPola;
};

void ustawEdytowalne(std::initializer_list<PolaStrony> pola, bool wartosc) {
    const engine::FormSession& s = engine::session();
    for (const PolaStrony& p : pola)
        if (engine::Formularz* f = s.F.value(p.strona - 1))
            for (int n = p.od; n <= p.doPola; ++n)
                if (engine::CPole* pole = f->pole(n)) pole->editable = wartosc;
}

} // namespace

bool URUCHOMPITD(const TabelaPitD& t) {
    const zeznania::UstawieniaStron u = zeznania::ustawieniaPrzyOtwarciu();
    engine::OpisFormularza o =
        zeznania::opisZalacznika(0, QStringLiteral("PITD"), kTypPitD, QStringLiteral("PIT/D"));
    for (int strona : {1, 2})
        o.strony.push_back([strona, u, &t](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* zakladka) {
            return zrobStronePitD(strona, t, g, zakladka, u, nullptr);
        });
    o.wypelnij = [](engine::FormularzDane&) { UZUPELNIJPITD(); };
    return engine::UruchomFormularz(o);
}

void UZUPELNIJPITD() {
    engine::FormSession& s = engine::session();
    engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    engine::FormularzZestawienie* z = fd ? fd->Zestawienie() : nullptr;
    if (!fd || !z) return;
    const bool pit28 = AKTYWNYPITDDLAPIT28(*z);
    const bool osobno28 = OSOBNOPITDDLAPIT28(*z);
    const bool pit3637 = AKTYWNYPITDDLAPIT3637(*z);
    const bool osobno3637 = OSOBNOPITDDLAPIT3637(*z);
    // For example, fields 15 and 26 of page 1 and field 8 of page 2 are editable only when the
    // PIT/D has a PIT-28 side.
    ustawEdytowalne({{1, 15, 15}, {1, 26, 26}, {2, 8, 8}}, pit28);
    ustawEdytowalne({{1, 16, 16}, {1, 27, 27}, {2, 9, 9}}, pit3637);
    // The split fields are editable only when both spouses file that kind separately. If only one
    // spouse files PIT-28, fields 17 and 18 stay locked.
    ustawEdytowalne({{1, 17, 18}, {2, 1, 2}, {2, 10, 11}}, pit28 && osobno28);
    ustawEdytowalne({{1, 19, 20}, {2, 3, 4}, {2, 12, 13}}, pit3637 && osobno3637);
    // In expert mode the main returns are not recomputed.
    if (!z->lTrybEksperta) PODLICZDLAPITD(*z);
    engine::UaktualnijFormularz(*fd);
    if (engine::Formularz* p1 = s.F.value(0)) sections::UZUPELNIJFORMULARZNIPPESEL_2(*p1);
}

void ZMIANAPITD(int strona, int pole, bool pozniej) {
    // Page 1 changes go to the identifier boxes before the engine's own page change.
    if (engine::Formularz* p1 = engine::session().F.value(0)) sections::ZMIANAFORMULARZNIPPESEL_2(*p1, pole);
    engine::ZmianaStrony(1, strona, pole, pozniej);
}

void ZMIANAPITD_2(int strona, int pole, bool pozniej) {
    engine::ZmianaStrony(2, strona, pole, pozniej);
}

void registerPitDOpener(engine::FormRegistry& registry, const TabelaPitD& t) {
    // Both routes open the window with the same table, held by reference, so it must outlive the
    // registration.
    engine::rejestrujOtwieracz(kTypPitD, [&t](const engine::ArgumentyOtwarcia&) { return URUCHOMPITD(t); });
    registry.provide<OtwieraniePitD>(
        std::make_shared<OtwieraniePitD>(OtwieraniePitD{[&t] { return URUCHOMPITD(t); }}));
    zeznania::zapewnijPolaFormularzaNaEkranie(registry);
}

} // namespace pitd
