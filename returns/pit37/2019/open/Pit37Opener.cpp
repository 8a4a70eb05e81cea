/*
 * Binds the shared PIT-37 opening, refilling, focus handling and totals registration to the 2019
 * table kPit37_2019 and the 2019 page builders kBudowniczowie. Each function only forwards to its
 * shared counterpart.
 */
#include "returns/pit37/2019/open/Pit37Opener.h"

#include "returns/pit37/2019/Pit37Rok.h"
#include "returns/pit37/2019/pages/Pit37Pages.h"
#include "returns/pit37/Pit37Pozycje.h"
#include "returns/pit37/open/Pit37Opener.h"
#include "returns/pit37/totals/Pit37Totals.h"

namespace pit37 {

bool UruchomPit37(int nOsoba) {
    return UruchomPit37Roku(nOsoba, kBudowniczowie, kPit37_2019);
}

void UZUPELNIJPIT37() {
    UzupelnijPit37Roku(kPit37_2019);
}

void NaZmianePolaPit37(int strona, int pole) {
    NaZmianePolaPit37(kPit37_2019, strona, pole);
}

void registerPit37Opener(engine::FormRegistry& registry) {
    // The registered opener is UruchomPit37 itself, so opening always uses the 2019 pages.
    rejestrujOtwieraczPit37(registry, UruchomPit37);
}

void registerPit37Totals(engine::FormRegistry& registry) {
    rejestrujSumatoryPit37(registry, kPit37_2019);
}

} // namespace pit37
