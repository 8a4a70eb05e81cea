/*
 * Binds the shared PIT/MIT copy opener and its registration to the one 2019 page, so that direct
 * calls and the form window open the same pages.
 */
#include "returns/pitmit/2019/open/PitMITOpener.h"

#include "returns/pitmit/2019/pages/PitMITPage.h"
#include "returns/pitmit/open/PitMITOpener.h"

namespace pitmit {

namespace {

// The 2019 form's single page, as its builder and its change hook.
constexpr StronaPitMIT kStrony[] = {{ZrobPitMIT, ZMIANAPITMIT}};

} // namespace

bool UruchomPitMIT(int osoba, int gdzie, int kopia, bool dodaj) {
    return UruchomPitMIT(kStrony, osoba, gdzie, kopia, dodaj);
}

void registerPitMITOpener(engine::FormRegistry& registry) {
    registerPitMITOpener(registry, UruchomPitMIT);
}

} // namespace pitmit
