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

namespace {

const std::shared_ptr<const zeznania::OpisKopii>& opisPitBR() {
    static const std::shared_ptr<const zeznania::OpisKopii> opis = zeznania::opisZalacznikaPit36(
        QStringLiteral("PITBR"), kTypPitBR, QStringLiteral("PIT/BR"),
        {[](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* t) {
             return ZrobPitBR(g, t, zeznania::ustawieniaPrzyOtwarciu());
         },
         [](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* t) {
             return ZrobPitBR_2(g, t, zeznania::ustawieniaPrzyOtwarciu());
         },
         [](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* t) {
             return ZrobPitBR_3(g, t, zeznania::ustawieniaPrzyOtwarciu());
         },
         [](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* t) {
             return ZrobPitBR_4(g, t, zeznania::ustawieniaPrzyOtwarciu());
         }},
        &engine::FormularzZestawienie::nPit36PitBR, &engine::FormularzZestawienie::nPit36LPitBR,
        &engine::OknoFormularza::KtorySkladaBR, &engine::OknoFormularza::DoKtoregoSkladaBR, UZUPELNIJPITBR);
    return opis;
}

} // namespace

bool UruchomPitBR(int osoba, int gdzie, int kopia, bool dodaj) {
    return zeznania::UruchomKopie(opisPitBR(), osoba, gdzie == 0 ? 0 : 1, kopia, dodaj);
}

void UZUPELNIJPITBR() {
    engine::FormSession& s = engine::session();
    if (!s.oAktywnyFormularzDane) return;
    engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
    ZmianaPitBR(1, 1, true);
    ZmianaPitBR_2(2, 1, true);
}

void registerPitBROpener(engine::FormRegistry& registry) {
    engine::rejestrujOtwieracz(kTypPitBR, [](const engine::ArgumentyOtwarcia& a) {
        return UruchomPitBR(a.osoba.value_or(0), a.doKtorego.value_or(0), a.kopia.value_or(0));
    });
    registry.provide<OtwieraniePitBR>(std::make_shared<OtwieraniePitBR>(
        OtwieraniePitBR{[](int osoba, int gdzie, int kopia) { return UruchomPitBR(osoba, gdzie, kopia); }}));
    zeznania::zapewnijPolaFormularzaNaEkranie(registry);
}

} // namespace pitbr
