#include "returns/pitbr/open/PitBROpener.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/DrawTarget.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "returns/common/OtwarcieKopii.h"
#include "returns/common/PolaNaEkranie.h"
#include "returns/pitbr/PitBRRecord.h"
#include "returns/pitbr/pages/PitBRPages.h"

namespace pitbr {

namespace {

const std::shared_ptr<const zeznania::OpisKopii>& opisPitBR() {
    static const std::shared_ptr<const zeznania::OpisKopii> opis = [] {
        auto o = std::make_shared<zeznania::OpisKopii>();
        o->kod = QStringLiteral("PITBR");
        o->typ = kTypPitBR;
        o->tytul = QStringLiteral("PIT/BR");
        o->strony = {[](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* t) { return ZrobPitBR(g, t); },
                     [](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* t) { return ZrobPitBR_2(g, t); },
                     [](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* t) { return ZrobPitBR_3(g, t); },
                     [](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* t) { return ZrobPitBR_4(g, t); }};
        o->szary = engine::kolorRGB(220, 220, 220);
        o->ciemny = engine::kolorRGB(150, 150, 150);
        o->kolor = engine::kolorRGB(220, 220, 220);
        o->kopii = [](engine::FormularzZestawienie& z, int gdzie) -> engine::Osoby<int>& {
            return gdzie == 0 ? z.nPit36PitBR : z.nPit36LPitBR;
        };
        o->kodZeznania = [](int gdzie) { return gdzie == 0 ? QStringLiteral("PIT36") : QStringLiteral("PIT36L"); };
        o->ktory = &engine::OknoFormularza::KtorySkladaBR;
        o->doKtorego = &engine::OknoFormularza::DoKtoregoSkladaBR;
        o->uzupelnij = UZUPELNIJPITBR;
        o->sprawdz = [] { return true; };
        return o;
    }();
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
