/*
 * Opens a 2018 PIT/BR copy through the copy opener on the 2018 page look, and registers that
 * opener.
 */
#include "returns/pitbr/2018/open/PitBROpener.h"

#include "returns/common/OtwarcieKopii.h"
#include "returns/pitbr/2018/pages/PitBRPages.h"
#include "returns/pitbr/open/PitBROpener.h"

namespace pitbr {

bool UruchomPitBR_2018(int osoba, int gdzie, int kopia, bool dodaj) {
    // Built on the first call and kept for every later one.
    static const std::shared_ptr<const zeznania::OpisKopii> opis = opisKopiiPitBR(kWygladPitBR2018);
    // Any return index other than 0 is taken as PIT-36L (1).
    return zeznania::UruchomKopie(opis, osoba, gdzie == 0 ? 0 : 1, kopia, dodaj);
}

void registerPitBROpener_2018(engine::FormRegistry& registry) {
    rejestrujOtwieraczPitBR(registry, UruchomPitBR_2018);
}

} // namespace pitbr
