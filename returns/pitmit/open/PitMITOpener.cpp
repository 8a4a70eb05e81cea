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

std::shared_ptr<const zeznania::OpisKopii> opisPitMIT(std::vector<engine::BudowniczyStrony> strony,
                                                      std::function<void()> uzupelnij) {
    return zeznania::opisZalacznikaPit36(QStringLiteral("PITMIT"), kTypPitMIT, QStringLiteral("PIT/MIT"),
                                         std::move(strony), &engine::FormularzZestawienie::nPit36PitMIT,
                                         &engine::FormularzZestawienie::nPit36LPitMIT,
                                         &engine::OknoFormularza::KtorySkladaMIT,
                                         &engine::OknoFormularza::DoKtoregoSkladaMIT, std::move(uzupelnij));
}

bool UruchomPitMIT(int osoba, int gdzie, int kopia, bool dodaj) {
    static const std::shared_ptr<const zeznania::OpisKopii> opis =
        opisPitMIT({[](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* t) {
                       return ZrobPitMIT(g, t, zeznania::ustawieniaPrzyOtwarciu());
                   }},
                   UZUPELNIJPITMIT);
    return zeznania::UruchomKopie(opis, osoba, gdzie == 0 ? 0 : 1, kopia, dodaj);
}

void UZUPELNIJPITMIT() {
    engine::FormSession& s = engine::session();
    if (!s.oAktywnyFormularzDane) return;
    engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
    ZMIANAPITMIT(1, 1, true);
}

void registerPitMITOpener(engine::FormRegistry& registry, bool (*uruchom)(int, int, int, bool)) {
    engine::rejestrujOtwieracz(kTypPitMIT, [uruchom](const engine::ArgumentyOtwarcia& a) {
        return uruchom(a.osoba.value_or(0), a.doKtorego.value_or(0), a.kopia.value_or(0), false);
    });
    registry.provide<OtwieraniePitMIT>(std::make_shared<OtwieraniePitMIT>(
        OtwieraniePitMIT{[uruchom](int osoba, int gdzie, int kopia) { return uruchom(osoba, gdzie, kopia, false); }}));
}

void registerPitMITOpener(engine::FormRegistry& registry) {
    registerPitMITOpener(registry, UruchomPitMIT);
}

} // namespace pitmit
