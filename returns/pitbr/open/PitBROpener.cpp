/*
 * Describes PIT/BR to the copy opener shared by the PIT-36 annexes and registers that opener with
 * the form window and the registry. A year's pages come in through its WygladPitBR, and
 * UZUPELNIJPITBR is the refresh hook handed to the description.
 */
#include "returns/pitbr/open/PitBROpener.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "returns/common/OtwarcieKopii.h"
#include "returns/common/OtwarcieZeznania.h"
#include "returns/common/PolaNaEkranie.h"
#include "returns/pitbr/PitBRRecord.h"
#include "returns/pitbr/pages/PitBRPages.h"

namespace pitbr {

std::shared_ptr<const zeznania::OpisKopii> opisKopiiPitBR(const WygladPitBR& g) {
    std::vector<engine::BudowniczyStrony> strony;
    // One builder per page, 1 to kStron: n is captured by value and the look by reference, and the
    // page settings are read each time a builder runs, not when the description is made.
    for (int n = 1; n <= kStron; ++n)
        strony.push_back([n, &g](engine::TXGrupaZakladek* z, engine::ZakladkaStrony* t) {
            return zrobStronePitBR(n, g, z, t, zeznania::ustawieniaPrzyOtwarciu(), nullptr);
        });
    return zeznania::opisZalacznikaPit36(
        QStringLiteral("PITBR"), kTypPitBR, QStringLiteral("PIT/BR"), std::move(strony),
        &engine::FormularzZestawienie::nPit36PitBR, &engine::FormularzZestawienie::nPit36LPitBR,
        &engine::OknoFormularza::KtorySkladaBR, &engine::OknoFormularza::DoKtoregoSkladaBR, UZUPELNIJPITBR);
}

void UZUPELNIJPITBR() {
    engine::FormSession& s = engine::session();
    // No open record means nothing to refresh.
    if (!s.oAktywnyFormularzDane) return;
    engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
    ZmianaPitBR(1, 1, true);
    ZmianaPitBR_2(2, 1, true);
}

void rejestrujOtwieraczPitBR(engine::FormRegistry& registry, bool (*uruchom)(int, int, int, bool)) {
    engine::rejestrujOtwieracz(kTypPitBR, [uruchom](const engine::ArgumentyOtwarcia& a) {
        // Arguments the window leaves out count as 0: the taxpayer, PIT-36 and the first copy.
        return uruchom(a.osoba.value_or(0), a.doKtorego.value_or(0), a.kopia.value_or(0), false);
    });
    registry.provide<OtwieraniePitBR>(std::make_shared<OtwieraniePitBR>(
        OtwieraniePitBR{[uruchom](int osoba, int gdzie, int kopia) { return uruchom(osoba, gdzie, kopia, false); }}));
    zeznania::zapewnijPolaFormularzaNaEkranie(registry);
}

} // namespace pitbr
