/*
 * Registers the 2019 edition's forms with the registry and supplies the positions the PIT-11
 * wizard writes to. registerForms2019 hands registerModules one ModulFormularza row per form
 * module. registerModules first sets up the registry's tables from edition2019() and the side
 * calculators. It then runs each row's record, opener, totals and e-declaration steps, row by row
 * in list order, skipping any that are null. Last, it provides two shared tables: the 1% positions
 * gathered from rows that carry a return table, and the PIT-11 map built here. A row written with
 * fewer members leaves the rest null, so those steps and tables are simply absent for that module.
 */
#include "editions/2019/forms/Forms2019.h"

#include "editions/2019/Edition2019.h"
#include "editions/ModulyFormularzy.h"

#include "returns/dsf1/edeclaration/EDeklaracjaDsf1.h"
#include "returns/pit28/edeclaration/EDeklaracjaPit28.h"
#include "returns/pit28/2019/edeclaration/EDeklaracjaPit28Rok.h"
#include "returns/pit28b/edeclaration/EDeklaracjaPit28B.h"
#include "returns/pit36/2019/edeclaration/EDeklaracjaPit36Rok.h"
#include "returns/pit36l/2019/edeclaration/EDeklaracjaPit36LRok.h"
#include "returns/pit38/2019/edeclaration/EDeklaracjaPit38Rok.h"
#include "returns/pit39/2019/edeclaration/EDeklaracjaPit39Rok.h"
#include "returns/ordzu/edeclaration/EDeklaracjaOrdZU.h"
#include "returns/pit37/2019/edeclaration/EDeklaracjaPit37Rok.h"
#include "returns/pitb/edeclaration/EDeklaracjaPitB.h"
#include "returns/pito/edeclaration/EDeklaracjaPitO.h"
#include "returns/pit28b/2019/edeclaration/EDeklaracjaPit28BRok.h"
#include "returns/pit36/edeclaration/EDeklaracjaPit36.h"
#include "returns/pit36l/edeclaration/EDeklaracjaPit36L.h"
#include "returns/pit37/edeclaration/EDeklaracjaPit37.h"
#include "returns/pitb/2019/edeclaration/EDeklaracjaPitBRok.h"
#include "returns/pito/2019/edeclaration/EDeklaracjaPitORok.h"
#include "returns/pitd/edeclaration/EDeklaracjaPitD.h"
#include "returns/pitds/edeclaration/EDeklaracjaPitDS.h"
#include "returns/pitm/edeclaration/EDeklaracjaPitM.h"
#include "returns/pit2k/edeclaration/EDeklaracjaPit2K.h"
#include "returns/pitzg/2019/edeclaration/EDeklaracjaPitZGRok.h"
#include "forms/calculators/Calculators.h"
#include "forms/engine/data/FormRegistry.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/common/PozycjePit11.h"
#include "returns/dsf1/Dsf1Record.h"
#include "returns/dsf1/open/Dsf1Opener.h"
#include "returns/pit28/2019/Pit28Rok.h"
#include "returns/pit28/2019/open/Pit28Opener.h"
#include "returns/pit28b/Pit28BRecord.h"
#include "returns/pit28b/open/Pit28BOpener.h"
#include "returns/pit36/2019/Pit36Rok.h"
#include "returns/pit36/2019/open/Pit36Opener.h"
#include "returns/pit36l/2019/Pit36LRok.h"
#include "returns/pit36l/2019/open/Pit36LOpener.h"
#include "returns/pit28b/2019/Pit28BRok.h"
#include "returns/pit28b/2019/open/Pit28BOpener.h"
#include "returns/pit36/Pit36Record.h"
#include "returns/pit36/open/Pit36Opener.h"
#include "returns/pit36/totals/Pit36Totals.h"
#include "returns/pit36l/Pit36LRecord.h"
#include "returns/pit36l/open/Pit36LOpener.h"
#include "returns/pit38/2019/Pit38Record.h"
#include "returns/pit38/2019/open/Pit38Opener.h"
#include "returns/pit39/2019/Pit39Record.h"
#include "returns/pit39/2019/open/Pit39Opener.h"
#include "returns/pit37/2019/Pit37Rok.h"
#include "returns/pitd/PitDRecord.h"
#include "returns/pitd/2019/PitDRok.h"
#include "returns/pit2k/Pit2KRecord.h"
#include "returns/pit2k/open/Pit2KOpener.h"
#include "returns/pit2k/2019/Pit2KRok.h"
#include "returns/pitd/open/PitDOpener.h"
#include "returns/pitd/totals/PitDTotals.h"
#include "returns/pitm/PitMRecord.h"
#include "returns/pitm/open/PitMOpener.h"
#include "returns/pit37/2019/open/Pit37Opener.h"
#include "returns/pitm/2019/PitMRok.h"
#include "returns/pit37/open/Pit37Opener.h"
#include "returns/pit37/totals/Pit37Totals.h"
#include "returns/ordzu/2019/OrdZuRok.h"
#include "returns/pito/2019/PitORok.h"
#include "returns/pito/2019/open/PitOOpener.h"
#include "returns/pitb/2019/PitBRecord.h"
#include "returns/pitb/2019/open/PitBOpener.h"
#include "returns/pitbr/PitBRRecord.h"
#include "returns/pitds/PitDSRecord.h"
#include "returns/pitds/2019/PitDSRok.h"
#include "returns/pitds/open/PitDSOpener.h"
#include "returns/pitmit/2019/PitMITRecord.h"
#include "returns/pitmit/2019/open/PitMITOpener.h"
#include "returns/pitmit/2019/edeclaration/EDeklaracjaPitMITRok.h"
#include "returns/pitbr/open/PitBROpener.h"
#include "returns/pitz/2019/PitZRecord.h"
#include "returns/pitz/2019/open/PitZOpener.h"
#include "returns/pitzg/2019/PitZGRecord.h"
#include "returns/pitzg/2019/open/PitZGOpener.h"
#include "returns/pitbr/2019/PitBRRok.h"
#include "returns/pitbr/2019/open/PitBROpener.h"
#include "returns/pitz/PitZRecord.h"
#include "returns/pitz/open/PitZOpener.h"
#include "returns/pitzg/PitZGRecord.h"
#include "returns/pitzg/open/PitZGOpener.h"
#include "returns/pit36/Pit36Pozycje.h"
#include "returns/pit36l/Pit36LPozycje.h"
#include "returns/pit37/Pit37Pozycje.h"
#include "returns/pit38/Pit38Compute.h"
#include "returns/pit39/Pit39Compute.h"

namespace editions {

// Keys the map by form type, the text "PIT36" or "PIT37", to that return's 2019 positions for the
// PIT-11 sums. registerModules moves this value into the registry as the shared PozycjePit11, so
// in this edition only these two returns receive the wizard's sums.
zeznania::PozycjePit11 pozycjePit11Edycji2019() {
    return {{{QStringLiteral("PIT36"), pit36::pozycjePit11_2019()}, {QStringLiteral("PIT37"), pit37::pozycjePit11_2019()}}};
}

// Six rows name a return table: PIT-37, PIT-36, PIT-28 and PIT-36L point at their zeznanie table,
// and PIT-38 and PIT-39 at their wspolne table. Only these feed pozycjeOpp, which still keeps one
// only when its organizacja position is non-zero. Every other row leaves the pointer null and gets
// no 1% entry.
void registerForms2019(engine::FormRegistry& registry) {
    using namespace edeclaration;
    // Steps run row after row in this order, so a module lower in the list registers after
    // everything above it. PIT/D's totals step takes no registry, so it is wrapped in a
    // capture-less lambda, which converts to the Krok function pointer. Only PIT-37, PIT-36 and
    // PIT/D register totals windows. PITBR and PITZ stop after their opener, so they have no
    // e-declaration step.
    registerModules(
        registry, edition2019(),
        {
            {pit37::registerPit37, pit37::registerPit37Opener, pit37::registerPit37Totals, registerPit37EDeclaration,
             &pit37::kPit37_2019.zeznanie},
            {pit36::registerPit36, pit36::registerPit36Opener, pit36::registerPit36Totals, registerPit36EDeclaration,
             &pit36::kPit36_2019.zeznanie},
            {pit28::registerPit28, pit28::registerPit28Opener, nullptr, registerPit28EDeclaration,
             &pit28::kPit28_2019.zeznanie},
            {pit28b::registerPit28B, pit28b::registerPit28BOpener, nullptr, registerPit28BEDeclaration},
            {pit36l::registerPit36L, pit36l::registerPit36LOpener, nullptr, registerPit36LEDeclaration,
             &pit36l::kPit36L_2019.zeznanie},
            {pit38::registerPit38, pit38::registerPit38Opener, nullptr, registerPit38EDeclaration,
             &pit38::kPit38_2019.wspolne},
            {pit39::registerPit39, pit39::registerPit39Opener, nullptr, registerPit39EDeclaration,
             &pit39::kPit39_2019.wspolne},
            {pito::registerPitO, pito::registerPitOOpener, nullptr, registerPitOEDeclaration},
            {pitd::registerPitD, pitd::registerPitDOpener, [](engine::FormRegistry&) { pitd::registerPitDTotals(); },
             registerPitDEDeclaration},
            {pit2k::registerPit2K, pit2k::registerPit2KOpener, nullptr, registerPit2KEDeclaration},
            {pitm::registerPitM, pitm::registerPitMOpener, nullptr, registerPitMEDeclaration},
            {pitb::registerPitB, pitb::registerPitBOpener, nullptr, registerPitBEDeclaration},
            {pitds::registerPitDS, pitds::registerPitDSOpener, nullptr, registerPitDSEDeclaration},
            {pitmit::registerPitMIT, pitmit::registerPitMITOpener, nullptr, registerPitMITEDeclaration},
            {pitbr::registerPitBR, pitbr::registerPitBROpener},
            {pitz::registerPitZ, pitz::registerPitZOpener},
            {pitzg::registerPitZG, pitzg::registerPitZGOpener, nullptr, registerPitZGEDeclarations},
            {ordzu::registerOrdZu, ordzu::registerOrdZuOpener, nullptr, registerOrdZuEDeclaration},
            {dsf1::registerDsf1, dsf1::registerDsf1Opener, nullptr, registerDsf1EDeclaration},
        },
        pozycjePit11Edycji2019());
}

} // namespace editions
