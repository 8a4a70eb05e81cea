/*
 * Binds the shared PIT/BR copy opener to the 2019 look: one copy description is built on first use
 * from kWygladPitBR2019, and the 2019 opener is what registration hands to the form window.
 */
#include "returns/pitbr/2019/open/PitBROpener.h"

#include "returns/common/OtwarcieKopii.h"
#include "returns/pitbr/2019/pages/PitBRPages.h"
#include "returns/pitbr/open/PitBROpener.h"

namespace pitbr {

namespace {

const std::shared_ptr<const zeznania::OpisKopii>& opisPitBR() {
    static const std::shared_ptr<const zeznania::OpisKopii> opis = opisKopiiPitBR(kWygladPitBR2019);
    return opis;
}

} // namespace

bool UruchomPitBR(int osoba, int gdzie, int kopia, bool dodaj) {
    // Any nonzero `gdzie` folds to 1, so the copy opener only ever sees 0 (PIT-36) or 1 (PIT-36L).
    return zeznania::UruchomKopie(opisPitBR(), osoba, gdzie == 0 ? 0 : 1, kopia, dodaj);
}

void registerPitBROpener(engine::FormRegistry& registry) {
    rejestrujOtwieraczPitBR(registry, UruchomPitBR);
}

} // namespace pitbr
