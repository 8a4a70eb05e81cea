/*
 * Opens the 2018 PIT-36L through the shared opener, which is given this year's four page builders
 * and its page-1 change hook. It also registers the foreign-tax worksheet window, whose limit
 * comes from kPit36L_2018. Nothing here keeps state beyond the constant descriptions.
 */
#include "returns/pit36l/2018/open/Pit36LOpener.h"

#include "returns/common/SumatoryKapitalowe.h"
#include "returns/pit36l/2018/Pit36LRok.h"
#include "returns/pit36l/2018/pages/Pit36LPages.h"
#include "returns/pit36l/Pit36LPozycje.h"
#include "returns/pit36l/open/Pit36LOpener.h"

namespace pit36l::rok2018 {

namespace {

// The order is the page order: the builder at index i draws page i + 1.
constexpr zeznania::BudowniczyStronyZeznania kStrony[] = {ZrobPit36L, ZrobPit36L_2, ZrobPit36L_3, ZrobPit36L_4};
// 19 is page-1 field of position 17.
const OpisOtwarciaPit36L kOtwarcie{kStrony, ZmianaPit36L, 19};

// 45 is field 15 of page 2, the worksheet's row 1; closing runs page 1's hook.
const zeznania::OpisSumatorowKapitalowych& arkusz() {
    // Built once, on first use. The limit is the year's table entry, so the worksheet and the
    // computation cap the deduction alike.
    static const zeznania::OpisSumatorowKapitalowych a = {
        .typ = kTypPit36L,
        .przychody = 0,
        .koszty = 0,
        .wiersz1 = {},
        .limit = kPit36L_2018.limitZagraniczny,
        .pierwszePole1 = 15,
        .pierwszePole2 = 0,
        .poZamknieciu = ZmianaPit36L,
    };
    return a;
}

} // namespace

bool UruchomPit36L(int nOsoba) {
    return UruchomPit36LRoku(kOtwarcie, nOsoba);
}

void UZUPELNIJPIT36L() {
    UzupelnijPit36LRoku(kOtwarcie);
}

void registerPit36LOpener_2018(engine::FormRegistry& registry) {
    rejestrujOtwieraczPit36L(registry, UruchomPit36L, arkusz());
}

} // namespace pit36l::rok2018
