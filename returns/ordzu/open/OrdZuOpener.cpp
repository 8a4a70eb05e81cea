/*
 * Opens ORD-ZU in the form window over a year's page builder. UruchomOrdZU resolves the main
 * return's code, describes the annex with its page and fill step, and hands it to the engine.
 * registerOrdZuOpener wires the same year function into the window's opener table and into the
 * record's open block.
 */
#include "returns/ordzu/open/OrdZuOpener.h"

#include "returns/common/OtwarcieZeznania.h"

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
#include "returns/ordzu/OrdZuRecord.h"
#include "returns/ordzu/pages/OrdZuPage.h"

namespace ordzu {

bool UruchomOrdZU(BudujOrdZu buduj, int osoba, int kod) {
    engine::FormSession& s = engine::session();
    engine::OknoFormularza& okno = engine::oknoFormularza();
    const bool wspolnie = s.oAktywneZestawienie && s.oAktywneZestawienie->nSklada == 2;
    // Code 0 falls back to the return remembered in the window. The resolved code is stored back
    // below, so the next call with 0 reuses it.
    if (kod == 0) kod = okno.DoKtoregoSkladaOrdZU.value_or(0);
    // In a joint set, the annex of codes 2 and 4 (PIT36 and PIT37 in both years' tables) belongs
    // to the taxpayer, whichever person was asked for.
    if (wspolnie && (kod == 2 || kod == 4)) osoba = 0;
    okno.DoKtoregoSkladaOrdZU = kod;
    const Zeznanie* zeznanie = s.oAktywneZestawienie ? zeznanieKodu(s.oAktywneZestawienie->registry(), kod) : nullptr;
    engine::OpisFormularza o =
        zeznania::opisZalacznika(osoba, QStringLiteral("ORDZU"), kTypOrdZu, QStringLiteral("ORD-ZU"));
    // An unknown code leaves cZalacznikDo empty.
    o.cZalacznikDo = zeznanie ? QString::fromLatin1(zeznanie->formularz) : QString();
    // Only spouses settling jointly have a second subject that is kept.
    o.strony = {[wspolnie, buduj](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* t) {
        zeznania::UstawieniaStron u = zeznania::ustawieniaPrzyOtwarciu();
        u.wspolnie = wspolnie;
        return buduj(g, t, u, nullptr);
    }};
    o.wypelnij = [](engine::FormularzDane&) { UZUPELNIJORDZU(); };
    return engine::UruchomFormularz(o);
}

void UZUPELNIJORDZU() {
    engine::FormSession& s = engine::session();
    if (!s.oAktywnyFormularzDane) return;
    engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
    // Recomputation comes first so the identification written into page 0 reflects the current
    // data.
    if (engine::Formularz* p = s.F.value(0)) sections::UZUPELNIJFORMULARZNIPPESEL_2PODMIOTY(*p);
}

void registerOrdZuOpener(engine::FormRegistry& registry, bool (*uruchom)(int osoba, int kod)) {
    engine::rejestrujOtwieracz(kTypOrdZu, [uruchom](const engine::ArgumentyOtwarcia& a) {
        return uruchom(a.osoba.value_or(0), a.doKtorego.value_or(0));
    });
    registry.provide<OtwieranieOrdZu>(std::make_shared<OtwieranieOrdZu>(OtwieranieOrdZu{uruchom}));
}

} // namespace ordzu
