/*
 * Opens PIT-28/A copies and refreshes the open one. Both paths use one copy description, built
 * once. The description names the page builder, the window's person field, the set's per-person
 * copy count (the same counter SUMYPIT28A walks) and the refresh. Registration makes the form type
 * and the record's open block both reach UruchomPit28A.
 */
#include "returns/pit28a/open/Pit28AOpener.h"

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
#include "returns/pit28a/Pit28ARecord.h"
#include "returns/pit28a/pages/Pit28APage.h"

namespace pit28a {

namespace {

const std::shared_ptr<const zeznania::OpisKopii>& opisPit28A() {
    // Identifier problems are reported while typing; the print check finds nothing.
    static const std::shared_ptr<const zeznania::OpisKopii> opis = [] {
        auto o = zeznania::opisKopii(QStringLiteral("PIT28A"), kTypPit28A, QStringLiteral("PIT-28/A"),
                                     zeznania::stronyPrzyOtwarciu({ZrobPit28A}),
                                     &engine::OknoFormularza::KtorySklada28A);
        o->kopii = [](engine::FormularzZestawienie& z, int) -> engine::Osoby<int>& { return z.nPit28Pit28A; };
        o->uzupelnij = UZUPELNIJPIT28A;
        return o;
    }();
    return opis;
}

} // namespace

bool UruchomPit28A(int osoba, int kopia, bool dodaj) {
    return zeznania::UruchomKopie(opisPit28A(), osoba, 0, kopia, dodaj);
}

void UZUPELNIJPIT28A() {
    engine::FormSession& s = engine::session();
    // With no active form there is nothing to recompute.
    if (!s.oAktywnyFormularzDane) return;
    engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
    // The identifier box is refreshed only when the window holds a page at index 0.
    if (engine::Formularz* p1 = s.F.value(0)) sections::UZUPELNIJFORMULARZNIPPESEL_1(*p1);
}

void registerPit28AOpener(engine::FormRegistry& registry) {
    engine::rejestrujOtwieracz(kTypPit28A, [](const engine::ArgumentyOtwarcia& a) {
        // Missing arguments open the taxpayer's first copy.
        return UruchomPit28A(a.osoba.value_or(0), a.kopia.value_or(0));
    });
    registry.provide<OtwieraniePit28A>(std::make_shared<OtwieraniePit28A>(
        OtwieraniePit28A{[](int osoba, int kopia) { return UruchomPit28A(osoba, kopia); }}));
    zeznania::zapewnijPolaFormularzaNaEkranie(registry);
}

} // namespace pit28a
