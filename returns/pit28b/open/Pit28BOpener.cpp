#include "returns/pit28b/open/Pit28BOpener.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/DrawTarget.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "returns/common/OtwarcieKopii.h"
#include "returns/common/OtwarcieZeznania.h"
#include "returns/common/PolaNaEkranie.h"
#include "returns/pit28b/Pit28BRecord.h"
#include "returns/pit28b/pages/Pit28BPages.h"

namespace pit28b {

namespace {

const std::shared_ptr<const zeznania::OpisKopii>& opisPit28B() {
    static const std::shared_ptr<const zeznania::OpisKopii> opis = [] {
        auto o = std::make_shared<zeznania::OpisKopii>();
        o->kod = QStringLiteral("PIT28B");
        o->typ = kTypPit28B;
        o->tytul = QStringLiteral("PIT-28/B");
        o->strony = {[](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* t) {
                         return ZrobPit28B(g, t, zeznania::ustawieniaPrzyOtwarciu());
                     },
                     [](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* t) {
                         return ZrobPit28B_2(g, t, zeznania::ustawieniaPrzyOtwarciu());
                     }};
        o->szary = engine::kolorRGB(220, 220, 220);
        o->ciemny = engine::kolorRGB(150, 150, 150);
        o->kolor = engine::kolorRGB(220, 220, 220);
        o->kopii = [](engine::FormularzZestawienie& z, int) -> engine::Osoby<int>& { return z.nPit28Pit28B; };
        o->ktory = &engine::OknoFormularza::KtorySklada28B;
        o->uzupelnij = UZUPELNIJPIT28B;
        // No check: an empty copy prints without a question.
        o->sprawdz = [] { return true; };
        return o;
    }();
    return opis;
}

} // namespace

bool UruchomPit28B(int osoba, int kopia, bool dodaj) {
    return zeznania::UruchomKopie(opisPit28B(), osoba, 0, kopia, dodaj);
}

void UZUPELNIJPIT28B() {
    engine::FormSession& s = engine::session();
    if (s.oAktywnyFormularzDane) engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
}

void registerPit28BOpener(engine::FormRegistry& registry) {
    engine::rejestrujOtwieracz(kTypPit28B, [](const engine::ArgumentyOtwarcia& a) {
        return UruchomPit28B(a.osoba.value_or(0), a.kopia.value_or(0));
    });
    registry.provide<OtwieraniePit28B>(std::make_shared<OtwieraniePit28B>(
        OtwieraniePit28B{[](int osoba, int kopia) { return UruchomPit28B(osoba, kopia); }}));
    zeznania::zapewnijPolaFormularzaNaEkranie(registry);
}

} // namespace pit28b
