/*
 * Opens a 2018 PIT-28/B copy through the shared copy opener and registers that opener for the
 * form. The copy description is built once, from the two 2018 page builders.
 */
#include "returns/pit28b/2018/open/Pit28BOpener.h"

#include "returns/common/OtwarcieKopii.h"
#include "returns/pit28b/2018/pages/Pit28BPages.h"
#include "returns/pit28b/open/Pit28BOpener.h"

namespace pit28b {

bool UruchomPit28B_2018(int osoba, int kopia, bool dodaj) {
    static const std::shared_ptr<const zeznania::OpisKopii> opis = opisKopiiPit28B(ZrobPit28B2018, ZrobPit28B2018_2);
    return zeznania::UruchomKopie(opis, osoba, 0, kopia, dodaj);
}

void registerPit28BOpener_2018(engine::FormRegistry& registry) {
    rejestrujOtwieraczPit28B(registry, UruchomPit28B_2018);
}

} // namespace pit28b
