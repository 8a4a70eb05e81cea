/*
 * Binds the shared PIT-2K page builder and opener to the 2019 table.
 */
#include "returns/pit2k/2019/Pit2KRok.h"

#include "forms/engine/page/Formularz.h"
#include "returns/pit2k/open/Pit2KOpener.h"
#include "returns/pit2k/pages/Pit2KPage.h"

namespace pit2k {

std::unique_ptr<engine::Formularz> ZrobPit2K(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return zrobStronePit2K(kPit2K2019, z, zz, u, uklad);
}

bool UruchomPit2K() {
    return UruchomPit2K(kPit2K2019);
}

void registerPit2KOpener(engine::FormRegistry& registry) {
    // The opener keeps a reference to the table; kPit2K2019 has static storage, so that reference
    // stays valid.
    registerPit2KOpener(registry, kPit2K2019);
}

} // namespace pit2k
