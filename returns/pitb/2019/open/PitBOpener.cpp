/*
 * Opens the 2019 PIT/B copies through the shared copy opener, with both page builders described
 * once.
 */
#include "returns/pitb/2019/open/PitBOpener.h"

#include "returns/common/OtwarcieKopii.h"
#include "returns/pitb/2019/pages/PitBPages.h"
#include "returns/pitb/open/PitBOpener.h"

namespace pitb {

namespace {

const std::shared_ptr<const zeznania::OpisKopii>& opisPitB() {
    // Built on first use and kept for the rest of the run.
    static const std::shared_ptr<const zeznania::OpisKopii> opis = opisKopiiPitB(ZrobPitB, ZrobPitB_2);
    return opis;
}

} // namespace

bool UruchomPitB(int osoba, int gdzie, int kopia, bool dodaj) {
    // Any place other than 0 is passed on as 1.
    return zeznania::UruchomKopie(opisPitB(), osoba, gdzie == 0 ? 0 : 1, kopia, dodaj);
}

void registerPitBOpener(engine::FormRegistry& registry) {
    rejestrujOtwieraczPitB(registry, UruchomPitB);
}

} // namespace pitb
