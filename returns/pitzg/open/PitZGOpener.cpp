#include "returns/pitzg/open/PitZGOpener.h"

#include "forms/calculators/Kalkulatory.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/DrawTarget.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/OtwarcieKopii.h"
#include "returns/common/OtwarcieZeznania.h"
#include "returns/common/PolaNaEkranie.h"
#include "returns/pitzg/PitZGRecord.h"
#include "returns/pitzg/pages/PitZGPages.h"

namespace pitzg {

namespace {

const std::shared_ptr<const zeznania::OpisKopii>& opisPitZG() {
    static const std::shared_ptr<const zeznania::OpisKopii> opis = [] {
        auto o = std::make_shared<zeznania::OpisKopii>();
        o->kod = QStringLiteral("PITZG");
        o->typ = kTypPitZG;
        o->tytul = QStringLiteral("PIT/ZG");
        o->strony = {[](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* t) {
                         return ZrobPitZG(g, t, zeznania::ustawieniaPrzyOtwarciu());
                     },
                     [](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* t) {
                         return ZrobPitZG_2(g, t, zeznania::ustawieniaPrzyOtwarciu());
                     }};
        o->szary = engine::kolorRGB(220, 220, 220);
        o->ciemny = engine::kolorRGB(150, 150, 150);
        o->kolor = engine::kolorRGB(220, 220, 220);
        o->kopii = [](engine::FormularzZestawienie& z, int) -> engine::Osoby<int>& { return z.nPitZG; };
        o->ktory = &engine::OknoFormularza::KtorySkladaZG;
        o->uzupelnij = UZUPELNIJPITZG;
        // No check: an empty copy prints without a question.
        o->sprawdz = [] { return true; };
        return o;
    }();
    return opis;
}

} // namespace

bool UruchomPitZG(int osoba, int kopia, bool dodaj) {
    return zeznania::UruchomKopie(opisPitZG(), osoba, 0, kopia, dodaj);
}

void UZUPELNIJPITZG() {
    engine::FormSession& s = engine::session();
    if (!s.oAktywnyFormularzDane) return;
    engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
    // As after a change of the identifier: the copy's identification goes into the set and its
    // identifier is checked at every opening.
    ZMIANAPITZG(1, 1, true);
    if (engine::Formularz* p1 = s.F.value(0)) sections::UZUPELNIJFORMULARZNIPPESEL_1(*p1);
}

void registerPitZGOpener(engine::FormRegistry& registry) {
    engine::rejestrujOtwieracz(kTypPitZG, [](const engine::ArgumentyOtwarcia& a) {
        return UruchomPitZG(a.osoba.value_or(0), a.kopia.value_or(0));
    });
    registry.provide<OtwieraniePitZG>(std::make_shared<OtwieraniePitZG>(
        OtwieraniePitZG{[](int osoba, int kopia) { return UruchomPitZG(osoba, kopia); }}));
    registry.provide<calculators::HakStronyPitZG>(std::make_shared<calculators::HakStronyPitZG>(
        calculators::HakStronyPitZG{[](int strona, int pole) { ZMIANAPITZG(strona, pole, true); }}));
    zeznania::zapewnijPolaFormularzaNaEkranie(registry);
}

} // namespace pitzg
