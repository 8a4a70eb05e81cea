#include "returns/pitb/open/PitBOpener.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "returns/common/OtwarcieKopii.h"
#include "returns/common/OtwarcieZeznania.h"
#include "returns/common/PolaNaEkranie.h"
#include "returns/pitb/PitBRecord.h"
#include "returns/pitb/pages/PitBPages.h"

namespace pitb {

namespace {

const std::shared_ptr<const zeznania::OpisKopii>& opisPitB() {
    static const std::shared_ptr<const zeznania::OpisKopii> opis = zeznania::opisZalacznikaPit36(
        QStringLiteral("PITB"), kTypPitB, QStringLiteral("PIT/B"),
        {[](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* t) {
             return ZrobPitB(g, t, zeznania::ustawieniaPrzyOtwarciu());
         },
         [](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* t) {
             return ZrobPitB_2(g, t, zeznania::ustawieniaPrzyOtwarciu());
         }},
        &engine::FormularzZestawienie::nPit36PitB, &engine::FormularzZestawienie::nPit36LPitB,
        &engine::OknoFormularza::KtorySkladaB, &engine::OknoFormularza::DoKtoregoSkladaB, UZUPELNIJPITB);
    return opis;
}

} // namespace

bool UruchomPitB(int osoba, int gdzie, int kopia, bool dodaj) {
    return zeznania::UruchomKopie(opisPitB(), osoba, gdzie == 0 ? 0 : 1, kopia, dodaj);
}

void UZUPELNIJPITB() {
    engine::FormSession& s = engine::session();
    if (s.oAktywnyFormularzDane) engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
}

void registerPitBOpener(engine::FormRegistry& registry) {
    engine::rejestrujOtwieracz(kTypPitB, [](const engine::ArgumentyOtwarcia& a) {
        return UruchomPitB(a.osoba.value_or(0), a.doKtorego.value_or(0), a.kopia.value_or(0));
    });
    registry.provide<OtwieraniePitB>(std::make_shared<OtwieraniePitB>(
        OtwieraniePitB{[](int osoba, int gdzie, int kopia) { return UruchomPitB(osoba, gdzie, kopia); }}));
    zeznania::zapewnijPolaFormularzaNaEkranie(registry);
}

} // namespace pitb
