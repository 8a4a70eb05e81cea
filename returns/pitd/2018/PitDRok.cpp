/*
 * Binds the 2018 PIT/D table kPitD2018 and its description kOpisPitD2018 to the module's shared
 * page builder and registrations.
 */
#include "returns/pitd/2018/PitDRok.h"

#include "returns/pitd/edeclaration/EDeklaracjaPitD.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pitd/PitDRecord.h"
#include "returns/pitd/open/PitDOpener.h"
#include "returns/pitd/pages/PitDPages.h"
#include "returns/pitd/totals/PitDTotals.h"

namespace pitd {

// Page 1 of the 2018 annex. zrobStronePitD takes the page number first, then the year's table.
std::unique_ptr<engine::Formularz> ZROBPITD2018(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return zrobStronePitD(1, kPitD2018, z, zz, u, uklad);
}

std::unique_ptr<engine::Formularz> ZROBPITD2018_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                  zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return zrobStronePitD(2, kPitD2018, z, zz, u, uklad);
}

// Registers the record, the opener and the e-declaration for the 2018 table and description, plus
// the totals, whose registration takes no table.
void registerPitD_2018(engine::FormRegistry& registry) {
    registerPitD(registry, kPitD2018);
    registerPitDOpener(registry, kPitD2018);
    registerPitDTotals();
    edeclaration::registerPitDEDeclaration(registry, kOpisPitD2018);
}

} // namespace pitd
