/*
 * Hands each 2019 entry point to the shared PIT/O opener with kStronyPitO2019, so opening, filling
 * in and window registration all use the 2019 pages.
 */
#include "returns/pito/2019/open/PitOOpener.h"

#include "returns/pito/2019/pages/PitOPages.h"
#include "returns/pito/open/PitOOpener.h"
#include "returns/pito/pages/PitOWiersze.h"

namespace pito {

bool UruchomPitO(int osoba, int numer, int kopia, bool dodaj) {
    return UruchomPitO(kStronyPitO2019, osoba, numer, kopia, dodaj);
}

void UZUPELNIJPITO() {
    UZUPELNIJPITO(kStronyPitO2019);
}

void registerPitOOpener(engine::FormRegistry& registry) {
    registerPitOOpener(registry, kStronyPitO2019);
}

} // namespace pito
