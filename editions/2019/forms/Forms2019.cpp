#include "editions/2019/forms/Forms2019.h"

#include "editions/2019/Edition2019.h"

#include "returns/dsf1/edeclaration/EDeklaracjaDsf1.h"
#include "returns/common/edeclaration/EDeklaracjaKapitalowa.h"
#include "returns/pit28/edeclaration/EDeklaracjaPit28.h"
#include "returns/pit28b/edeclaration/EDeklaracjaPit28B.h"
#include "returns/pit36/edeclaration/EDeklaracjaPit36.h"
#include "returns/pit36l/edeclaration/EDeklaracjaPit36L.h"
#include "returns/ordzu/edeclaration/EDeklaracjaOrdZU.h"
#include "returns/pit37/edeclaration/EDeklaracjaPit37.h"
#include "returns/pitb/edeclaration/EDeklaracjaPitB.h"
#include "returns/pito/edeclaration/EDeklaracjaPitO.h"
#include "returns/pitd/edeclaration/EDeklaracjaPitD.h"
#include "returns/pitds/edeclaration/EDeklaracjaPitDS.h"
#include "returns/pitm/edeclaration/EDeklaracjaPitM.h"
#include "returns/pit2k/edeclaration/EDeklaracjaPit2K.h"
#include "returns/pitzg/edeclaration/EDeklaracjaPitZG.h"
#include "forms/calculators/Calculators.h"
#include "forms/engine/data/FormRegistry.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/common/PozycjePit11.h"
#include "returns/dsf1/Dsf1Record.h"
#include "returns/dsf1/open/Dsf1Opener.h"
#include "returns/pit28/Pit28Record.h"
#include "returns/pit28/open/Pit28Opener.h"
#include "returns/pit28b/Pit28BRecord.h"
#include "returns/pit28b/open/Pit28BOpener.h"
#include "returns/pit36/Pit36Record.h"
#include "returns/pit36/open/Pit36Opener.h"
#include "returns/pit36/totals/Pit36Totals.h"
#include "returns/pit36l/Pit36LRecord.h"
#include "returns/pit36l/open/Pit36LOpener.h"
#include "returns/pit38/2019/Pit38Record.h"
#include "returns/pit38/open/Pit38Opener.h"
#include "returns/pit39/2019/Pit39Record.h"
#include "returns/pit39/open/Pit39Opener.h"
#include "returns/pit37/Pit37Record.h"
#include "returns/pitd/PitDRecord.h"
#include "returns/pit2k/Pit2KRecord.h"
#include "returns/pit2k/open/Pit2KOpener.h"
#include "returns/pitd/open/PitDOpener.h"
#include "returns/pitd/totals/PitDTotals.h"
#include "returns/pitm/PitMRecord.h"
#include "returns/pitm/open/PitMOpener.h"
#include "returns/pit37/open/Pit37Opener.h"
#include "returns/pit37/totals/Pit37Totals.h"
#include "returns/ordzu/OrdZuRecord.h"
#include "returns/ordzu/open/OrdZuOpener.h"
#include "returns/pito/PitORecord.h"
#include "returns/pito/open/PitOOpener.h"
#include "returns/pitb/PitBRecord.h"
#include "returns/pitb/open/PitBOpener.h"
#include "returns/pitbr/PitBRRecord.h"
#include "returns/pitds/PitDSRecord.h"
#include "returns/pitds/open/PitDSOpener.h"
#include "returns/pitmit/PitMITRecord.h"
#include "returns/pitmit/open/PitMITOpener.h"
#include "returns/pitbr/open/PitBROpener.h"
#include "returns/pitz/PitZRecord.h"
#include "returns/pitz/open/PitZOpener.h"
#include "returns/pitzg/PitZGRecord.h"
#include "returns/pitzg/open/PitZGOpener.h"

namespace editions {

zeznania::PozycjePit11 pozycjePit11Edycji2019() {
    // Rows 1 work, 3 foreign pensions, 4 personal activity, 7 copyright, 8 other sources; the
    // merged rows 2, 5 and 6 and the PIT-40A/11A rows have none.
    zeznania::PozycjePit11Zeznania pit36;
    pit36.zrodla.resize(8);
    pit36.zrodla[0] = {63, 64, 0, 0, 67, 68, 69};
    pit36.zrodla[2] = {70, 0, 0, 0, 72, 0, 0};
    pit36.zrodla[3] = {84, 85, 0, 0, 88, 89, 90};
    pit36.zrodla[6] = {96, 97, 0, 0, 100, 101, 102};
    pit36.zrodla[7] = {111, 112, 0, 0, 115, 0, 0};
    pit36.skladki = {{{188, 190}, {230, 232}}};
    pit36.zwolnione = {59, 61};
    pit36.przesuniecieZrodel = pit36::kPrzesuniecieMalzonka;
    zeznania::PozycjePit11Zeznania pit37;
    pit37.zrodla.resize(8);
    pit37.zrodla[0] = {40, 41, 0, 0, 44, 45, 46};
    pit37.zrodla[2] = {47, 0, 0, 0, 49, 0, 0};
    pit37.zrodla[3] = {50, 51, 0, 0, 54, 55, 56};
    pit37.zrodla[6] = {57, 58, 0, 0, 61, 62, 63};
    pit37.zrodla[7] = {64, 65, 0, 0, 68, 0, 0};
    pit37.skladki = {{{106, 0}, {116, 0}}}; // no place for contributions paid abroad
    pit37.zwolnione = {36, 38};
    pit37.przesuniecieZrodel = 33;
    return {{{QStringLiteral("PIT36"), pit36}, {QStringLiteral("PIT37"), pit37}}};
}

void registerForms2019(engine::FormRegistry& registry) {
    engine::registerFormTables(registry, edition2019());
    pit37::registerPit37(registry);
    pit37::registerPit37Opener(registry);
    pit37::registerPit37Totals(registry);
    calculators::registerCalculators();
    pit36::registerPit36(registry);
    pit36::registerPit36Opener(registry);
    pit36::registerPit36Totals(registry);
    edeclaration::registerPit37EDeclaration(registry);
    edeclaration::registerPit36EDeclaration(registry);
    edeclaration::registerPitBEDeclaration(registry);
    pit28::registerPit28(registry);
    pit28::registerPit28Opener(registry);
    edeclaration::registerPit28EDeclaration(registry);
    pit28b::registerPit28B(registry);
    pit28b::registerPit28BOpener(registry);
    edeclaration::registerPit28BEDeclaration(registry);
    pit36l::registerPit36L(registry);
    pit36l::registerPit36LOpener(registry);
    edeclaration::registerPit36LEDeclaration(registry);
    pit38::registerPit38(registry);
    pit38::registerPit38Opener(registry);
    pit39::registerPit39(registry);
    pit39::registerPit39Opener(registry);
    edeclaration::registerCapitalEDeclarations(registry);
    pito::registerPitO(registry);
    pito::registerPitOOpener(registry);
    edeclaration::registerPitOEDeclaration(registry);
    pitd::registerPitD(registry);
    pitd::registerPitDOpener(registry);
    pitd::registerPitDTotals();
    edeclaration::registerPitDEDeclaration(registry);
    pit2k::registerPit2K(registry);
    pit2k::registerPit2KOpener(registry);
    edeclaration::registerPit2KEDeclaration(registry);
    pitm::registerPitM(registry);
    pitm::registerPitMOpener(registry);
    edeclaration::registerPitMEDeclaration(registry);
    pitb::registerPitB(registry);
    pitds::registerPitDS(registry);
    pitds::registerPitDSOpener(registry);
    pitmit::registerPitMIT(registry);
    edeclaration::registerPitDSEDeclaration(registry);
    pitmit::registerPitMITOpener(registry);
    pitb::registerPitBOpener(registry);
    pitbr::registerPitBR(registry);
    pitbr::registerPitBROpener(registry);
    pitz::registerPitZ(registry);
    pitz::registerPitZOpener(registry);
    pitzg::registerPitZG(registry);
    pitzg::registerPitZGOpener(registry);
    edeclaration::registerPitZGEDeclarations(registry);
    ordzu::registerOrdZu(registry);
    ordzu::registerOrdZuOpener(registry);
    edeclaration::registerOrdZuEDeclaration(registry);
    dsf1::registerDsf1(registry);
    dsf1::registerDsf1Opener(registry);
    edeclaration::registerDsf1EDeclaration(registry);
    // The 1% request's positions of every return of the edition, also those whose pages come later.
    registry.provide<zeznania::PozycjeOpp>(std::make_shared<zeznania::PozycjeOpp>(zeznania::PozycjeOpp{{
        {QStringLiteral("PIT28"), {138, 139, 140}},
        {QStringLiteral("PIT36"), {440, 441, 442}},
        {QStringLiteral("PIT36L"), {146, 147, 148}},
        {QStringLiteral("PIT37"), {132, 133, 134}},
        {QStringLiteral("PIT38"), {62, 63, 64}},
        {QStringLiteral("PIT39"), {48, 49, 50}},
    }}));
    registry.provide<zeznania::PozycjePit11>(std::make_shared<zeznania::PozycjePit11>(pozycjePit11Edycji2019()));
}

} // namespace editions
