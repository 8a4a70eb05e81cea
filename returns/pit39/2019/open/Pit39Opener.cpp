/*
 * Opens the 2019 PIT-39 by handing its two page builders, in page order, to the shared PIT-39
 * opener.
 */
#include "returns/pit39/2019/open/Pit39Opener.h"

#include "returns/pit39/2019/pages/Pit39Pages.h"

namespace pit39 {

bool UruchomPit39(int nOsoba) {
    static constexpr zeznania::BudowniczyStronyZeznania kStrony[] = {ZrobPit39, ZrobPit39_2};
    return UruchomPit39Roku(nOsoba, kStrony);
}

void registerPit39Opener(engine::FormRegistry& registry) {
    rejestrujOtwieraczPit39(registry, UruchomPit39);
}

} // namespace pit39
