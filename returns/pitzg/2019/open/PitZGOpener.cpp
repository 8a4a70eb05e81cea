/*
 * Binds the shared PIT/ZG copy opener to the two 2019 pages and their sections. One copy
 * description, built on first use, serves both opening a copy and the registry's opener.
 */
#include "returns/pitzg/2019/open/PitZGOpener.h"

#include "returns/common/OtwarcieKopii.h"
#include "returns/common/OtwarcieZeznania.h"
#include "returns/pitzg/2019/pages/PitZGPages.h"
#include "returns/pitzg/open/PitZGOpener.h"

namespace pitzg {

namespace {

// A function-local static: it is built once, and the same pointer is returned on each later call.
const std::shared_ptr<const zeznania::OpisKopii>& opisPitZG2019() {
    static const std::shared_ptr<const zeznania::OpisKopii> opis =
        opisPitZG(zeznania::stronyPrzyOtwarciu({ZrobPitZG, ZrobPitZG_2}), kSekcjeStron);
    return opis;
}

} // namespace

bool UruchomPitZG(int osoba, int kopia, bool dodaj) {
    return zeznania::UruchomKopie(opisPitZG2019(), osoba, 0, kopia, dodaj);
}

void UZUPELNIJPITZG() {
    UzupelnijPitZGRoku(kSekcjeStron);
}

void registerPitZGOpener(engine::FormRegistry& registry) {
    rejestrujOtwieraczPitZG(registry, opisPitZG2019(), kSekcjeStron);
}

} // namespace pitzg
