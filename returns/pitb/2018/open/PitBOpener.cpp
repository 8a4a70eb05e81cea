/*
 * Opens 2018 PIT/B copies through the shared copy launcher, with the year's two page builders. It
 * also registers that entry point as the PIT/B opener.
 */
#include "returns/pitb/2018/open/PitBOpener.h"

#include "returns/common/OtwarcieKopii.h"
#include "returns/pitb/2018/pages/PitBPages.h"
#include "returns/pitb/open/PitBOpener.h"

namespace pitb {

namespace {

const std::shared_ptr<const zeznania::OpisKopii>& opisPitB2018() {
    // A function-local static is initialised on the first call, so every later launch shares one
    // description.
    static const std::shared_ptr<const zeznania::OpisKopii> opis = opisKopiiPitB(ZrobPitB2018, ZrobPitB2018_2);
    return opis;
}

} // namespace

bool UruchomPitB_2018(int osoba, int gdzie, int kopia, bool dodaj) {
    // Any non-zero `gdzie` becomes 1, so callers passing 1 or 2 open the copy the same way.
    return zeznania::UruchomKopie(opisPitB2018(), osoba, gdzie == 0 ? 0 : 1, kopia, dodaj);
}

void registerPitBOpener_2018(engine::FormRegistry& registry) {
    rejestrujOtwieraczPitB(registry, UruchomPitB_2018);
}

} // namespace pitb
