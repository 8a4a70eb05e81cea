#include "returns/pitmit/open/PitMITOpener.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "returns/common/OtwarcieKopii.h"
#include "returns/common/OtwarcieZeznania.h"
#include "returns/pitmit/PitMITRecord.h"
#include "returns/pitmit/pages/PitMITPage.h"

namespace pitmit {

namespace {

const std::shared_ptr<const zeznania::OpisKopii>& opisPitMIT() {
    static const std::shared_ptr<const zeznania::OpisKopii> opis = zeznania::opisZalacznikaPit36(
        QStringLiteral("PITMIT"), kTypPitMIT, QStringLiteral("PIT/MIT"),
        {[](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* t) {
            return ZrobPitMIT(g, t, zeznania::ustawieniaPrzyOtwarciu());
        }},
        &engine::FormularzZestawienie::nPit36PitMIT, &engine::FormularzZestawienie::nPit36LPitMIT,
        &engine::OknoFormularza::KtorySkladaMIT, &engine::OknoFormularza::DoKtoregoSkladaMIT, UZUPELNIJPITMIT);
    return opis;
}

} // namespace

bool UruchomPitMIT(int osoba, int gdzie, int kopia, bool dodaj) {
    return zeznania::UruchomKopie(opisPitMIT(), osoba, gdzie == 0 ? 0 : 1, kopia, dodaj);
}

void UZUPELNIJPITMIT() {
    engine::FormSession& s = engine::session();
    if (!s.oAktywnyFormularzDane) return;
    engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
    ZMIANAPITMIT(1, 1, true);
}

void registerPitMITOpener(engine::FormRegistry& registry) {
    engine::rejestrujOtwieracz(kTypPitMIT, [](const engine::ArgumentyOtwarcia& a) {
        return UruchomPitMIT(a.osoba.value_or(0), a.doKtorego.value_or(0), a.kopia.value_or(0));
    });
    registry.provide<OtwieraniePitMIT>(std::make_shared<OtwieraniePitMIT>(
        OtwieraniePitMIT{[](int osoba, int gdzie, int kopia) { return UruchomPitMIT(osoba, gdzie, kopia); }}));
}

} // namespace pitmit
