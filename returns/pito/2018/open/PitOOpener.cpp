/*
 * Binds the shared PIT/O opener and its registration to the 2018 page table, so both open the same
 * four pages.
 */
#include "returns/pito/2018/open/PitOOpener.h"

#include "returns/pito/2018/pages/PitOPages.h"
#include "returns/pito/pages/PitOWiersze.h"
#include "returns/pito/open/PitOOpener.h"

namespace pito {

bool UruchomPitO_2018(int osoba, int numer, int kopia, bool dodaj) {
    return UruchomPitO(kStronyPitO2018, osoba, numer, kopia, dodaj);
}

void registerPitOOpener_2018(engine::FormRegistry& registry) {
    registerPitOOpener(registry, kStronyPitO2018);
}

} // namespace pito
