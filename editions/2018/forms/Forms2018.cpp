#include "editions/2018/forms/Forms2018.h"

#include "editions/2018/Edition2018.h"

#include "returns/ordzu/edeclaration/EDeklaracjaOrdZU.h"
#include "forms/calculators/Calculators.h"
#include "forms/engine/data/FormRegistry.h"
#include "returns/ordzu/OrdZuRecord.h"
#include "returns/ordzu/open/OrdZuOpener.h"
#include "returns/pitb/2018/PitBRecord.h"
#include "returns/pitb/2018/open/PitBOpener.h"
#include "returns/pitz/2018/PitZRecord.h"
#include "returns/pitz/2018/open/PitZOpener.h"
#include "returns/pitzg/2018/edeclaration/EDeklaracjaPitZGRok.h"
#include "returns/pitzg/2018/PitZGRecord.h"
#include "returns/pitzg/2018/open/PitZGOpener.h"
#include "returns/pit28/2018/Pit28Rok.h"
#include "returns/pit28/2018/edeclaration/EDeklaracjaPit28Rok.h"
#include "returns/pit28/2018/open/Pit28Opener.h"
#include "returns/pit28a/edeclaration/EDeklaracjaPit28A.h"
#include "returns/pit28a/Pit28ARecord.h"
#include "returns/pit28a/open/Pit28AOpener.h"
#include "returns/pit28b/2018/Pit28BRok.h"
#include "returns/pit28b/2018/open/Pit28BOpener.h"
#include "returns/pit2k/2018/Pit2KRok.h"
#include "returns/pit37/2018/Pit37Rok.h"
#include "returns/pit36/2018/edeclaration/EDeklaracjaPit36Rok.h"
#include "returns/pit37/2018/edeclaration/EDeklaracjaPit37Rok.h"
#include "returns/pit37/2018/open/Pit37Opener.h"
#include "returns/pit36l/2018/Pit36LRok.h"
#include "returns/pit36l/2018/edeclaration/EDeklaracjaPit36LRok.h"
#include "returns/pit36l/2018/open/Pit36LOpener.h"
#include "returns/pit36/2018/Pit36Rok.h"
#include "returns/pit36/2018/open/Pit36Opener.h"
#include "returns/pitd/2018/PitDRok.h"
#include "returns/pitm/2018/PitMRok.h"
#include "returns/pitmit/2018/open/PitMITOpener.h"
#include "returns/pito/2018/edeclaration/EDeklaracjaPitORok.h"
#include "returns/pito/2018/PitORok.h"
#include "returns/pit38/2018/Pit38Record.h"
#include "returns/pit38/2018/edeclaration/EDeklaracjaPit38Rok.h"
#include "returns/pit38/2018/open/Pit38Opener.h"
#include "returns/pit39/2018/Pit39Record.h"
#include "returns/pit39/2018/edeclaration/EDeklaracjaPit39Rok.h"
#include "returns/pitds/2018/PitDSRok.h"
#include "returns/pito/2018/open/PitOOpener.h"
#include "returns/pit39/2018/open/Pit39Opener.h"
#include "returns/pitbr/2018/PitBRRok.h"
#include "returns/pitbr/2018/open/PitBROpener.h"
#include "returns/common/KreatoryZeznan.h"

namespace editions {

zeznania::PozycjePit11 pozycjePit11Edycji2018() {
    // Rows 1 work, 6 personal activity, 8 copyright, 10 other sources (which takes the rows
    // without positions) and 11 the PIT-40A/11A's pensions; the contributions' foreign parts
    // only on PIT-36; no exempt revenue.
    zeznania::PozycjePit11Zeznania pit36;
    pit36.zrodla.resize(12);
    pit36.zrodla[0] = {43, 44, 0, 0, 47, 48, 49};
    pit36.zrodla[5] = {64, 65, 0, 0, 68, 0, 0};
    pit36.zrodla[7] = {74, 75, 0, 0, 78, 79, 80};
    pit36.zrodla[9] = {89, 90, 0, 0, 93, 0, 0};
    pit36.zrodla[10] = {50, 0, 0, 0, 52, 0, 0};
    pit36.skladki = {{{165, 167}, {207, 209}}};
    pit36.przesuniecieZrodel = pit36::kPrzesuniecieMalzonka2018;
    zeznania::PozycjePit11Zeznania pit37;
    pit37.zrodla.resize(12);
    pit37.zrodla[0] = {35, 36, 0, 0, 39, 40, 41};
    pit37.zrodla[5] = {45, 46, 0, 0, 49, 0, 0};
    pit37.zrodla[7] = {50, 51, 0, 0, 54, 55, 56};
    pit37.zrodla[9] = {57, 58, 0, 0, 61, 0, 0};
    pit37.zrodla[10] = {42, 0, 0, 0, 44, 0, 0};
    pit37.skladki = {{{97, 0}, {107, 0}}};
    pit37.przesuniecieZrodel = 31;
    return {{{QStringLiteral("PIT36"), pit36}, {QStringLiteral("PIT37"), pit37}}};
}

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
    edeclaration::registerOrdZuEDeclaration(registry);
    pit38::rok2018::registerPit38(registry);
    pit38::rok2018::registerPit38Opener(registry);
    pit38::rok2018::registerPit38EDeclaration(registry);
    pit39::rok2018::registerPit39(registry);
    pit39::rok2018::registerPit39Opener(registry);
    pit39::rok2018::registerPit39EDeclaration(registry);
    pitds::registerPitDS2018(registry);
    pit28::registerPit28_2018(registry);
    pit28::registerPit28Opener_2018(registry);
    pit28::registerPit28EDeclaration_2018(registry);
    pit28b::registerPit28B_2018(registry);
    pit28b::registerPit28BOpener_2018(registry);
    pit37::registerPit37_2018(registry);
    pit37::registerPit37Opener_2018(registry);
    pit37::registerPit37Totals_2018(registry);
    pit37::registerPit37EDeclaration_2018(registry);
    pit36l::registerPit36L_2018(registry);
    pit36l::rok2018::registerPit36LOpener(registry);
    pit36l::rok2018::registerPit36LEDeclaration(registry);
    pit36::registerPit36_2018(registry);
    pit36::rok2018::registerPit36Opener2018(registry);
    pit36::rok2018::registerPit36Totals2018(registry);
    pit36::rok2018::registerPit36EDeclaration(registry);
    pitbr::registerPitBR2018(registry);
    pitbr::registerPitBROpener_2018(registry);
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
    registry.provide<zeznania::PozycjePit11>(std::make_shared<zeznania::PozycjePit11>(pozycjePit11Edycji2018()));
}

} // namespace editions
