/*
 * Gives the 2019 PIT/D table and description to the module's shared code. It does this through
 * parameterless entry points that each forward to the overload taking a table or description.
 */
#include "returns/pitd/2019/PitDRok.h"

#include "returns/pitd/edeclaration/EDeklaracjaPitD.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pitd/PitDRecord.h"
#include "returns/pitd/open/PitDOpener.h"
#include "returns/pitd/pages/PitDPages.h"

namespace pitd {

// Page 1 of the 2019 annex, built by the same zrobStronePitD as 2018 but with kPitD2019.
std::unique_ptr<engine::Formularz> ZROBPITD(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                            zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return zrobStronePitD(1, kPitD2019, z, zz, u, uklad);
}

std::unique_ptr<engine::Formularz> ZROBPITD_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                              zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return zrobStronePitD(2, kPitD2019, z, zz, u, uklad);
}

// Forwards to the opener's overload with the 2019 table.
bool URUCHOMPITD() {
    return URUCHOMPITD(kPitD2019);
}

// Calls the table-taking overload with kPitD2019.
void registerPitD(engine::FormRegistry& registry) {
    registerPitD(registry, kPitD2019);
}

void registerPitDOpener(engine::FormRegistry& registry) {
    registerPitDOpener(registry, kPitD2019);
}

} // namespace pitd

namespace edeclaration {

// Forwards with the 2019 description kOpisPitD2019.
void registerPitDEDeclaration(engine::FormRegistry& registry) {
    registerPitDEDeclaration(registry, pitd::kOpisPitD2019);
}

} // namespace edeclaration
