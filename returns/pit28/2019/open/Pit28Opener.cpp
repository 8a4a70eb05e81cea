/*
 * Binds the module's generic PIT-28 opening to the 2019 pages: five page builders, the page-1
 * change hook and the part-L lock.
 */
#include "returns/pit28/2019/open/Pit28Opener.h"

#include "returns/pit28/2019/pages/Pit28Pages.h"
#include "returns/pit28/open/Pit28Opener.h"

namespace pit28 {

namespace {

constexpr zeznania::BudowniczyStronyZeznania kStrony[] = {ZROBPIT28, ZROBPIT28_2, ZROBPIT28_3, ZROBPIT28_4,
                                                          ZROBPIT28_5};
// UruchomPit28 and UZUPELNIJPIT28 both pass this one table, so opening and refilling use the same
// pages.
const OtwarciePit28 kOtwarcie{.strony = kStrony, .zmianaStrony1 = ZMIANAPIT28, .czescL = USTAWCZESCLPIT28};

} // namespace

bool UruchomPit28(int nOsoba) {
    return UruchomPit28Roku(nOsoba, kOtwarcie);
}

void UZUPELNIJPIT28() {
    UzupelnijPit28Roku(kOtwarcie);
}

void registerPit28Opener(engine::FormRegistry& registry) {
    rejestrujOtwieraczPit28(registry, UruchomPit28);
}

} // namespace pit28
