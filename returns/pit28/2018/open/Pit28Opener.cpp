/*
 * Binds the four page builders, the page-1 change hook and the part-L lock into one constant
 * opening description, which the module's shared open and refill routines read; registration gives
 * the form window the open function.
 */
#include "returns/pit28/2018/open/Pit28Opener.h"

#include "returns/pit28/2018/pages/Pit28Pages.h"
#include "returns/pit28/open/Pit28Opener.h"

namespace pit28::rok2018 {

namespace {

constexpr zeznania::BudowniczyStronyZeznania kStrony[] = {ZrobPit28_2018, ZrobPit28_2018_2, ZrobPit28_2018_3, ZrobPit28_2018_4};
// Built once at static initialisation and read by both UruchomPit28 and UzupelnijPit28_2018.
const OtwarciePit28 kOtwarcie{.strony = kStrony, .zmianaStrony1 = ZmianaPit28_2018, .czescL = UstawCzescLPit28_2018};

} // namespace

bool UruchomPit28(int nOsoba) {
    return UruchomPit28Roku(nOsoba, kOtwarcie);
}

void UzupelnijPit28_2018() {
    UzupelnijPit28Roku(kOtwarcie);
}

} // namespace pit28::rok2018

namespace pit28 {

void registerPit28Opener_2018(engine::FormRegistry& registry) {
    rejestrujOtwieraczPit28(registry, rok2018::UruchomPit28);
}

} // namespace pit28
