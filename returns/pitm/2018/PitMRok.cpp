/*
 * Builds and registers the 2018 PIT/M by handing kPitM2018's wording and positions to the builders
 * shared with 2019.
 */
#include "returns/pitm/2018/PitMRok.h"

#include "returns/pitm/edeclaration/EDeklaracjaPitM.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pitm/PitMRecord.h"
#include "returns/pitm/open/PitMOpener.h"
#include "returns/pitm/pages/PitMPage.h"

namespace pitm {

std::unique_ptr<engine::Formularz> ZrobPitM2018(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return ZrobPitM(kPitM2018.strona, z, zz, u, uklad);
}

void registerPitM_2018(engine::FormRegistry& registry) {
    registerPitM(registry, kPitM2018);
    // kPitM2018 is an inline constexpr object with static storage, so the reference the opener
    // keeps to its wording stays valid.
    registerPitMOpener(registry, kPitM2018.strona);
    edeclaration::registerPitMEDeclaration(registry);
}

} // namespace pitm
