/*
 * Describes PIT-28/B to the shared copy opener and sends both ways of opening into a year's
 * `uruchom`. The copy count comes from the set's per-person nPit28Pit28B, and refreshing goes
 * through UZUPELNIJPIT28B. Both the form window's form-type opener and the record's
 * OtwieraniePit28B service call the same `uruchom`, always with false as its third argument.
 */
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

namespace pit28b {

std::shared_ptr<const zeznania::OpisKopii> opisKopiiPit28B(zeznania::BudowniczyStronyZeznania strona1,
                                                           zeznania::BudowniczyStronyZeznania strona2) {
    auto o = zeznania::opisKopii(QStringLiteral("PIT28B"), kTypPit28B, QStringLiteral("PIT-28/B"),
                                 zeznania::stronyPrzyOtwarciu({strona1, strona2}),
                                 &engine::OknoFormularza::KtorySklada28B);
    // The int argument is ignored: each person's copy count is taken from nPit28Pit28B.
    o->kopii = [](engine::FormularzZestawienie& z, int) -> engine::Osoby<int>& { return z.nPit28Pit28B; };
    o->uzupelnij = UZUPELNIJPIT28B;
    return o;
}

void UZUPELNIJPIT28B() {
    engine::FormSession& s = engine::session();
    // Does nothing when no form data is active.
    if (s.oAktywnyFormularzDane) engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
}

void rejestrujOtwieraczPit28B(engine::FormRegistry& registry, bool (*uruchom)(int, int, bool)) {
    engine::rejestrujOtwieracz(kTypPit28B, [uruchom](const engine::ArgumentyOtwarcia& a) {
        // When the arguments give no person or copy, the first one is opened, index 0.
        return uruchom(a.osoba.value_or(0), a.kopia.value_or(0), false);
    });
    registry.provide<OtwieraniePit28B>(std::make_shared<OtwieraniePit28B>(
        OtwieraniePit28B{[uruchom](int osoba, int kopia) { return uruchom(osoba, kopia, false); }}));
    zeznania::zapewnijPolaFormularzaNaEkranie(registry);
}

} // namespace pit28b
