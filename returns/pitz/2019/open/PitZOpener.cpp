/*
 * Gives the shared PIT/Z opener the two 2019 page builders with their field counts, and registers
 * that opener for the form window.
 */
#include "returns/pitz/2019/open/PitZOpener.h"

#include "returns/pitz/2019/pages/PitZPages.h"
#include "returns/pitz/open/PitZOpener.h"

namespace pitz {

namespace {

const StronyPitZ& stronyPitZ() {
    // Built once on first use; builders and counts (26, 13) go in page order.
    static const StronyPitZ strony{{ZrobPitZ, ZrobPitZ_2}, {kPolStrony[0], kPolStrony[1]}};
    return strony;
}

} // namespace

bool UruchomPitZ(int osoba, int gdzie) {
    return UruchomPitZ(stronyPitZ(), osoba, gdzie);
}

void registerPitZOpener(engine::FormRegistry& registry) {
    rejestrujOtwieraczPitZ(registry, [](int osoba, int gdzie) { return UruchomPitZ(osoba, gdzie); });
}

} // namespace pitz
