#include "editions/2018/forms/Forms2018.h"

#include "editions/2018/Edition2018.h"

#include "forms/calculators/Calculators.h"
#include "forms/engine/data/FormRegistry.h"
#include "returns/ordzu/OrdZuRecord.h"
#include "returns/ordzu/open/OrdZuOpener.h"
#include "returns/pitb/2018/PitB2018Record.h"
#include "returns/pitb/2018/open/PitB2018Opener.h"
#include "returns/pitz/2018/PitZ2018Record.h"
#include "returns/pitz/2018/open/PitZ2018Opener.h"
#include "returns/pitzg/2018/EDeklaracjaPitZG2018.h"
#include "returns/pitzg/2018/PitZG2018Record.h"
#include "returns/pitzg/2018/open/PitZG2018Opener.h"
#include "returns/pit28/2018/Pit28_2018.h"
#include "returns/pit28a/EDeklaracjaPit28A.h"
#include "returns/pit28a/Pit28ARecord.h"
#include "returns/pit28a/open/Pit28AOpener.h"
#include "returns/pit28b/2018/Pit28B2018.h"
#include "returns/pit2k/2018/Pit2K2018.h"
#include "returns/pit37/2018/Pit37_2018.h"
#include "returns/pit36l/2018/Pit36L_2018.h"
#include "returns/pitd/2018/PitD2018.h"
#include "returns/pitm/2018/PitM2018.h"
#include "returns/pitmit/2018/open/PitMIT2018Opener.h"
#include "returns/pito/2018/EDeklaracjaPitO2018.h"
#include "returns/pito/2018/PitO2018.h"
#include "returns/pit38/2018/Pit38Record.h"
#include "returns/pit38/2018/edeclaration/EDeklaracjaPit38.h"
#include "returns/pit38/2018/open/Pit38Opener.h"
#include "returns/pit39/2018/Pit39Record.h"
#include "returns/pit39/2018/edeclaration/EDeklaracjaPit39.h"
#include "returns/pitds/2018/PitDS2018.h"
#include "returns/pito/2018/open/PitO2018Opener.h"
#include "returns/pit39/2018/open/Pit39Opener.h"
#include "returns/pitbr/2018/PitBR2018.h"
#include "returns/common/KreatoryZeznan.h"

namespace editions {

void registerForms2018(engine::FormRegistry& registry) {
    engine::registerFormTables(registry, edition2018());
    pito::registerPitO_2018(registry);
    pito::registerPitO2018Opener(registry);
    pito::registerPitO2018EDeclaration(registry);
    calculators::registerCalculators();
    pitzg::registerPitZG2018(registry);
    pitzg::registerPitZG2018Opener(registry);
    pitzg::registerPitZG2018EDeclaration(registry);
    pitd::registerPitD2018(registry);
    pit2k::registerPit2K2018(registry);
    pitm::registerPitM2018(registry);
    pitmit::rok2018::registerPitMIT2018(registry);
    pitb::registerPitB_2018(registry);
    pitb::registerPitBOpener_2018(registry);
    pitz::registerPitZ_2018(registry);
    pitz::registerPitZOpener_2018(registry);
    ordzu::registerOrdZu(registry, ordzu::kZeznania2018);
    ordzu::registerOrdZuOpener_2018(registry);
    pit38::rok2018::registerPit38(registry);
    pit38::rok2018::registerPit38Opener(registry);
    pit38::rok2018::registerPit38EDeclaration(registry);
    pit39::rok2018::registerPit39(registry);
    pit39::rok2018::registerPit39Opener(registry);
    pit39::rok2018::registerPit39EDeclaration(registry);
    pitds::registerPitDS2018(registry);
    pit28::registerPit28_2018(registry);
    pit28b::registerPit28B_2018(registry);
    pit37::registerPit37_2018(registry);
    pit36l::registerPit36L_2018(registry);
    pitbr::registerPitBR2018(registry);
    pit28a::registerPit28A(registry);
    pit28a::registerPit28AOpener(registry);
    pit28a::registerPit28AEDeclaration(registry);
    // The 1% request's positions of every return of the edition, also those whose pages come later.
    registry.provide<zeznania::PozycjeOpp>(std::make_shared<zeznania::PozycjeOpp>(zeznania::PozycjeOpp{{
        {QStringLiteral("PIT28"), {139, 140, 141}},
        {QStringLiteral("PIT36"), {415, 416, 417}},
        {QStringLiteral("PIT36L"), {141, 142, 143}},
        {QStringLiteral("PIT37"), {123, 124, 125}},
        {QStringLiteral("PIT38"), {51, 52, 53}},
        {QStringLiteral("PIT39"), {48, 49, 50}},
    }}));
}

} // namespace editions
