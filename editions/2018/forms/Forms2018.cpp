/*
 * Registers the 2018 forms in the form registry with a single registerModules call. The call
 * receives the 2018 edition settings, a list of per-form entries and the PIT-11 position map for
 * the PIT-11 wizard. Each entry is a braced list of up to five values: the form's registration,
 * its opener, a totals function, its e-declaration registration and a pointer into the form's
 * constant table. Shorter entries give only the leading values, and nullptr fills the third slot
 * wherever a later slot is given.
 */
#include "editions/2018/forms/Forms2018.h"

#include "editions/2018/Edition2018.h"
#include "editions/ModulyFormularzy.h"

#include "returns/ordzu/edeclaration/EDeklaracjaOrdZU.h"
#include "forms/calculators/Calculators.h"
#include "forms/engine/data/FormRegistry.h"
#include "returns/ordzu/2018/OrdZuRok.h"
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
#include "returns/pit36/Pit36Pozycje.h"
#include "returns/pit36l/Pit36LPozycje.h"
#include "returns/pit37/Pit37Pozycje.h"

namespace editions {

// Maps only the PIT36 and PIT37 keys to their 2018 PIT-11 position tables. The outer braces build
// the PozycjePit11 value from that list of pairs.
zeznania::PozycjePit11 pozycjePit11Edycji2018() {
    return {{{QStringLiteral("PIT36"), pit36::pozycjePit11_2018()}, {QStringLiteral("PIT37"), pit37::pozycjePit11_2018()}}};
}

// A totals function is given only for PIT-37 and PIT-36. A table pointer is given only for PIT-38
// and PIT-39 (their wspolne member) and for PIT-28, PIT-37, PIT-36L and PIT-36 (their zeznanie
// member). The PIT-28A entry and ORD-ZU's e-declaration use functions without a year in their
// names.
void registerForms2018(engine::FormRegistry& registry) {
    // edition2018() builds its Edition once, in a static local, on the first call, so every later
    // call gets the same object.
    registerModules(
        registry, edition2018(),
        {
            {pito::registerPitO_2018, pito::registerPitOOpener_2018, nullptr, pito::registerPitOEDeclaration_2018},
            {pitzg::registerPitZG_2018, pitzg::registerPitZGOpener_2018, nullptr, pitzg::registerPitZGEDeclaration_2018},
            {pitd::registerPitD_2018},
            {pit2k::registerPit2K_2018},
            {pitm::registerPitM_2018},
            {pitmit::rok2018::registerPitMIT_2018},
            {pitb::registerPitB_2018, pitb::registerPitBOpener_2018},
            {pitz::registerPitZ_2018, pitz::registerPitZOpener_2018},
            {ordzu::registerOrdZu_2018, ordzu::registerOrdZuOpener_2018, nullptr, edeclaration::registerOrdZuEDeclaration},
            {pit38::rok2018::registerPit38_2018, pit38::rok2018::registerPit38Opener_2018, nullptr,
             pit38::rok2018::registerPit38EDeclaration_2018, &pit38::rok2018::kPit38.wspolne},
            {pit39::rok2018::registerPit39_2018, pit39::rok2018::registerPit39Opener_2018, nullptr,
             pit39::rok2018::registerPit39EDeclaration_2018, &pit39::rok2018::kPit39.wspolne},
            {pitds::registerPitDS_2018},
            {pit28::registerPit28_2018, pit28::registerPit28Opener_2018, nullptr, pit28::registerPit28EDeclaration_2018,
             &pit28::kPit28_2018.zeznanie},
            {pit28b::registerPit28B_2018, pit28b::registerPit28BOpener_2018},
            {pit37::registerPit37_2018, pit37::registerPit37Opener_2018, pit37::registerPit37Totals_2018,
             pit37::registerPit37EDeclaration_2018, &pit37::kPit37_2018.zeznanie},
            {pit36l::registerPit36L_2018, pit36l::rok2018::registerPit36LOpener_2018, nullptr,
             pit36l::rok2018::registerPit36LEDeclaration_2018, &pit36l::kPit36L_2018.zeznanie},
            {pit36::registerPit36_2018, pit36::rok2018::registerPit36Opener_2018, pit36::rok2018::registerPit36Totals_2018,
             pit36::rok2018::registerPit36EDeclaration_2018, &pit36::kPit36_2018.zeznanie},
            {pitbr::registerPitBR_2018, pitbr::registerPitBROpener_2018},
            {pit28a::registerPit28A, pit28a::registerPit28AOpener, nullptr, pit28a::registerPit28AEDeclaration},
        },
        pozycjePit11Edycji2018());
}

} // namespace editions
