/*
 * Describes a year's PIT/ZG as a copy opened in the form window and registers how it opens. The
 * form-type opener and the record's open block both start a copy through zeznania::UruchomKopie
 * with the same description. The refresh and the page hook both run zmianaSekcjiPitZG on the given
 * sections.
 */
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

namespace pitzg {

std::shared_ptr<const zeznania::OpisKopii> opisPitZG(std::vector<engine::BudowniczyStrony> strony,
                                                    std::span<const PolaSekcji> sekcje) {
    auto o = zeznania::opisKopii(QStringLiteral("PITZG"), kTypPitZG, QStringLiteral("PIT/ZG"), std::move(strony),
                                 &engine::OknoFormularza::KtorySkladaZG);
    // The copy count is read from the set's nPitZG; the int argument is ignored.
    o->kopii = [](engine::FormularzZestawienie& z, int) -> engine::Osoby<int>& { return z.nPitZG; };
    // The lambda keeps only the span, so the sections it views must outlive the description.
    o->uzupelnij = [sekcje] { UzupelnijPitZGRoku(sekcje); };
    return o;
}

void UzupelnijPitZGRoku(std::span<const PolaSekcji> sekcje) {
    engine::FormSession& s = engine::session();
    if (!s.oAktywnyFormularzDane) return;
    engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
    // As after a change of the identifier: the copy's identification goes into the set and its
    // identifier is checked at every opening.
    engine::Formularz* p1 = s.F.value(0);
    if (!p1) return;
    // Handled as a forced change of field 1 on page 1, repainting page 1.
    zmianaSekcjiPitZG(sekcje, 1, 1, true, 1);
    // Page 1 is looked up again after that call, before the identifier box is filled.
    if ((p1 = s.F.value(0))) sections::UZUPELNIJFORMULARZNIPPESEL_1(*p1);
}

void rejestrujOtwieraczPitZG(engine::FormRegistry& registry, std::shared_ptr<const zeznania::OpisKopii> opis,
                             std::span<const PolaSekcji> sekcje) {
    engine::rejestrujOtwieracz(kTypPitZG, [opis](const engine::ArgumentyOtwarcia& a) {
        // A missing person or copy number opens as 0.
        return zeznania::UruchomKopie(opis, a.osoba.value_or(0), 0, a.kopia.value_or(0), false);
    });
    registry.provide<OtwieraniePitZG>(std::make_shared<OtwieraniePitZG>(OtwieraniePitZG{
        [opis](int osoba, int kopia) { return zeznania::UruchomKopie(opis, osoba, 0, kopia, false); }}));
    registry.provide<calculators::HakStronyPitZG>(std::make_shared<calculators::HakStronyPitZG>(
        calculators::HakStronyPitZG{[sekcje](int strona, int pole) {
            // Does nothing while page 1 is not open; otherwise each change is forced and repaints
            // page 1.
            if (engine::session().F.value(0)) zmianaSekcjiPitZG(sekcje, strona, pole, true, 1);
        }}));
    zeznania::zapewnijPolaFormularzaNaEkranie(registry);
}

} // namespace pitzg
