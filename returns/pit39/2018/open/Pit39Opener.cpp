/*
 * Opens the 2018 PIT-39 on its two page builders, page 1 then page 2, and registers that opener
 * through the shared PIT-39 registration.
 */
#include "returns/pit39/2018/open/Pit39Opener.h"

#include "returns/pit39/2018/pages/Pit39Pages.h"
#include "returns/pit39/open/Pit39Opener.h"

namespace pit39::rok2018 {

bool UruchomPit39(int nOsoba) {
    // The builders' order here is the order of the pages.
    static constexpr zeznania::BudowniczyStronyZeznania kStrony[] = {ZrobPit39, ZrobPit39_2};
    return UruchomPit39Roku(nOsoba, kStrony);
}

void registerPit39Opener_2018(engine::FormRegistry& registry) {
    rejestrujOtwieraczPit39(registry, UruchomPit39);
}

} // namespace pit39::rok2018
