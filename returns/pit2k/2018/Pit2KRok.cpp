/*
 * Builds the 2018 PIT-2K page with the shared page builder and the 2018 table, and registers the
 * shared record, an opener bound to that table and the shared e-declaration.
 */
#include "returns/pit2k/2018/Pit2KRok.h"

#include "returns/pit2k/edeclaration/EDeklaracjaPit2K.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pit2k/Pit2KRecord.h"
#include "returns/pit2k/open/Pit2KOpener.h"
#include "returns/pit2k/pages/Pit2KPage.h"

namespace pit2k {

std::unique_ptr<engine::Formularz> ZrobPit2K2018(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                 zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return zrobStronePit2K(kPit2K2018, z, zz, u, uklad);
}

void registerPit2K_2018(engine::FormRegistry& registry) {
    registerPit2K(registry);
    registerPit2KOpener(registry, kPit2K2018);
    edeclaration::registerPit2KEDeclaration(registry);
}

} // namespace pit2k
