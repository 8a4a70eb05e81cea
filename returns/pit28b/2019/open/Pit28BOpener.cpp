/*
 * Opens 2019 PIT-28/B copies through the shared copy opener and registers that opener for the
 * form. The copy description is built on first use from the two 2019 page builders and then shared
 * by every call.
 */
#include "returns/pit28b/2019/open/Pit28BOpener.h"

#include "returns/common/OtwarcieKopii.h"
#include "returns/pit28b/2019/pages/Pit28BPages.h"
#include "returns/pit28b/open/Pit28BOpener.h"

namespace pit28b {

namespace {

const std::shared_ptr<const zeznania::OpisKopii>& opisPit28B() {
    static const std::shared_ptr<const zeznania::OpisKopii> opis = opisKopiiPit28B(ZrobPit28B, ZrobPit28B_2);
    return opis;
}

} // namespace

bool UruchomPit28B(int osoba, int kopia, bool dodaj) {
    return zeznania::UruchomKopie(opisPit28B(), osoba, 0, kopia, dodaj);
}

void registerPit28BOpener(engine::FormRegistry& registry) {
    rejestrujOtwieraczPit28B(registry, UruchomPit28B);
}

} // namespace pit28b
