#include "returns/pitb/open/PitBOpener.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/DrawTarget.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "returns/common/OtwarcieKopii.h"
#include "returns/common/PolaNaEkranie.h"
#include "returns/pitb/PitBRecord.h"
#include "returns/pitb/pages/PitBPages.h"

namespace pitb {

namespace {

const std::shared_ptr<const zeznania::OpisKopii>& opisPitB() {
    static const std::shared_ptr<const zeznania::OpisKopii> opis = [] {
        auto o = std::make_shared<zeznania::OpisKopii>();
        o->kod = QStringLiteral("PITB");
        o->typ = kTypPitB;
        o->tytul = QStringLiteral("PIT/B");
        o->strony = {[](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* t) { return ZrobPitB(g, t); },
                     [](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* t) { return ZrobPitB_2(g, t); }};
        o->szary = engine::kolorRGB(220, 220, 220);
        o->ciemny = engine::kolorRGB(150, 150, 150);
        o->kolor = engine::kolorRGB(220, 220, 220);
        o->kopii = [](engine::FormularzZestawienie& z, int gdzie) -> engine::Osoby<int>& {
            return gdzie == 0 ? z.nPit36PitB : z.nPit36LPitB;
        };
        o->kodZeznania = [](int gdzie) { return gdzie == 0 ? QStringLiteral("PIT36") : QStringLiteral("PIT36L"); };
        o->ktory = &engine::OknoFormularza::KtorySkladaB;
        o->doKtorego = &engine::OknoFormularza::DoKtoregoSkladaB;
        o->uzupelnij = UZUPELNIJPITB;
        o->sprawdz = [] { return true; };
        return o;
    }();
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
