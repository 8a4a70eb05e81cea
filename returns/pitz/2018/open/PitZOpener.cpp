/*
 * Opens the 2018 PIT/Z through the shared opener, using a table of the 2018 page builders and slot
 * counts, and registers that opener.
 */
#include "returns/pitz/2018/open/PitZOpener.h"

#include "returns/pitz/2018/pages/PitZPages.h"
#include "returns/pitz/open/PitZOpener.h"

namespace pitz {

namespace {

const StronyPitZ& stronyPitZ2018() {
    // A function-local static, built on the first call and reused afterwards.
    static const StronyPitZ strony{{ZrobPitZ2018, ZrobPitZ2018_2}, {kPolStrony2018[0], kPolStrony2018[1]}};
    return strony;
}

} // namespace

bool UruchomPitZ_2018(int osoba, int gdzie) {
    return UruchomPitZ(stronyPitZ2018(), osoba, gdzie);
}

void registerPitZOpener_2018(engine::FormRegistry& registry) {
    rejestrujOtwieraczPitZ(registry, UruchomPitZ_2018);
}

} // namespace pitz
