#include "returns/pitds/open/PitDSOpener.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "returns/common/OtwarcieKopii.h"
#include "returns/common/OtwarcieZeznania.h"
#include "returns/pitds/PitDSRecord.h"
#include "returns/pitds/pages/PitDSPages.h"

namespace pitds {

std::shared_ptr<const zeznania::OpisKopii> opisPitDS() {
    static const std::shared_ptr<const zeznania::OpisKopii> opis = [] {
        std::vector<engine::BudowniczyStrony> strony;
        for (int n = 1; n <= kStron; ++n)
            strony.push_back([n](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* t) {
                return ZrobPitDS(n, g, t, zeznania::ustawieniaPrzyOtwarciu());
            });
        return zeznania::opisZalacznikaPit36(
            QStringLiteral("PITDS"), kTypPitDS, QStringLiteral("PIT/DS"), std::move(strony),
            &engine::FormularzZestawienie::nPit36PitDS, &engine::FormularzZestawienie::nPit36LPitDS,
            &engine::OknoFormularza::KtorySkladaDS, &engine::OknoFormularza::DoKtoregoSkladaDS, UZUPELNIJPITDS);
    }();
    return opis;
}

bool UruchomPitDS(int osoba, int gdzie, int kopia, bool dodaj) {
    return zeznania::UruchomKopie(opisPitDS(), osoba, gdzie == 0 ? 0 : 1, kopia, dodaj);
}

void UZUPELNIJPITDS() {
    engine::FormSession& s = engine::session();
    if (s.oAktywnyFormularzDane) engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
}

void registerPitDSOpener(engine::FormRegistry& registry) {
    engine::rejestrujOtwieracz(kTypPitDS, [](const engine::ArgumentyOtwarcia& a) {
        return UruchomPitDS(a.osoba.value_or(0), a.doKtorego.value_or(0), a.kopia.value_or(0));
    });
    registry.provide<OtwieraniePitDS>(std::make_shared<OtwieraniePitDS>(
        OtwieraniePitDS{[](int osoba, int gdzie, int kopia) { return UruchomPitDS(osoba, gdzie, kopia); }}));
}

} // namespace pitds
