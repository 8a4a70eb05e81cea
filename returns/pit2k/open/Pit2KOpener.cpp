#include "returns/pit2k/open/Pit2KOpener.h"

#include "returns/common/OtwarcieZeznania.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/DrawTarget.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "returns/pit2k/Pit2KRecord.h"
#include "returns/pit2k/pages/Pit2KPage.h"

namespace pit2k {

bool UruchomPit2K(const TabelaPit2K& t) {
    engine::OpisFormularza o =
        zeznania::opisZalacznika(0, QStringLiteral("PIT2K"), kTypPit2K, QStringLiteral("PIT-2K"));
    // The page builder captures `t` by reference, so the table must outlive the window; both years
    // pass constants with static storage.
    o.strony = {[&t](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* zakladka) {
        return zrobStronePit2K(t, g, zakladka, zeznania::ustawieniaPrzyOtwarciu());
    }};
    o.wypelnij = [](engine::FormularzDane&) { UZUPELNIJPIT2K(); };
    return engine::UruchomFormularz(o);
}

void UZUPELNIJPIT2K() {
    engine::FormSession& s = engine::session();
    if (!s.oAktywnyFormularzDane) return;
    engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
    // This runs after the refresh so the change sees the recomputed record; it targets page 1,
    // field 1.
    ZmianaPit2K(1, 1, true);
}

void registerPit2KOpener(engine::FormRegistry& registry, const TabelaPit2K& t) {
    engine::rejestrujOtwieracz(kTypPit2K, [&t](const engine::ArgumentyOtwarcia&) { return UruchomPit2K(t); });
    registry.provide<OtwieraniePit2K>(
        std::make_shared<OtwieraniePit2K>(OtwieraniePit2K{[&t] { return UruchomPit2K(t); }}));
}

} // namespace pit2k
