/*
 * Wires PIT/B into the copy opener: a copy description from a year's two page builders, the
 * refresh of the open copy, and the opener registration. Registration sends both the form window's
 * type 6 and the record's open block to the same year's opener. It also makes the computation
 * reach the fields on screen.
 */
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

namespace pitb {

std::shared_ptr<const zeznania::OpisKopii> opisKopiiPitB(zeznania::BudowniczyStronyZeznania strona1,
                                                         zeznania::BudowniczyStronyZeznania strona2) {
    return zeznania::opisZalacznikaPit36(
        QStringLiteral("PITB"), kTypPitB, QStringLiteral("PIT/B"),
        zeznania::stronyPrzyOtwarciu({strona1, strona2}),
        &engine::FormularzZestawienie::nPit36PitB, &engine::FormularzZestawienie::nPit36LPitB,
        &engine::OknoFormularza::KtorySkladaB, &engine::OknoFormularza::DoKtoregoSkladaB, UZUPELNIJPITB);
}

void UZUPELNIJPITB() {
    engine::FormSession& s = engine::session();
    // With no active form data nothing is refreshed.
    if (s.oAktywnyFormularzDane) engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
}

void rejestrujOtwieraczPitB(engine::FormRegistry& registry, bool (*uruchom)(int, int, int, bool)) {
    engine::rejestrujOtwieracz(kTypPitB, [uruchom](const engine::ArgumentyOtwarcia& a) {
        // Missing person, return or copy in the window's arguments each default to 0, and false
        // asks for no new copy.
        return uruchom(a.osoba.value_or(0), a.doKtorego.value_or(0), a.kopia.value_or(0), false);
    });
    // The record's open block reaches the opener through the registry, as OtwieraniePitB.
    registry.provide<OtwieraniePitB>(std::make_shared<OtwieraniePitB>(
        OtwieraniePitB{[uruchom](int osoba, int gdzie, int kopia) { return uruchom(osoba, gdzie, kopia, false); }}));
    zeznania::zapewnijPolaFormularzaNaEkranie(registry);
}

} // namespace pitb
