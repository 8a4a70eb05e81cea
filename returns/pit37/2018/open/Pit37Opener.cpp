/*
 * Binds the 2018 PIT-37 pages and table to the shared PIT-37 opener, refresh and totals
 * registration, so each year-neutral step runs on kPit37_2018 and the 2018 page builders.
 */
#include "returns/pit37/2018/open/Pit37Opener.h"

#include "returns/pit37/2018/Pit37Rok.h"
#include "returns/pit37/2018/pages/Pit37Pages.h"
#include "returns/pit37/Pit37Pozycje.h"
#include "returns/pit37/open/Pit37Opener.h"
#include "returns/pit37/totals/Pit37Totals.h"

namespace pit37 {

bool UruchomPit37_2018(int nOsoba) {
    // Opens person nOsoba's return on the 2018 page builders and positions.
    return UruchomPit37Roku(nOsoba, rok2018::kBudowniczowie, kPit37_2018);
}

void UzupelnijPit37_2018() {
    UzupelnijPit37Roku(kPit37_2018);
}

void registerPit37Opener_2018(engine::FormRegistry& registry) {
    rejestrujOtwieraczPit37(registry, UruchomPit37_2018);
}

void registerPit37Totals_2018(engine::FormRegistry& registry) {
    rejestrujSumatoryPit37(registry, kPit37_2018);
}

} // namespace pit37
