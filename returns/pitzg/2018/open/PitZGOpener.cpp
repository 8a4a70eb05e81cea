/*
 * Opens 2018 PIT/ZG copies through one copy description. That description is built from the 2018
 * page builder and section table on first use and is shared by the opener and its registration.
 */
#include "returns/pitzg/2018/open/PitZGOpener.h"

#include "returns/common/OtwarcieKopii.h"
#include "returns/common/OtwarcieZeznania.h"
#include "returns/pitzg/2018/pages/PitZGPages.h"
#include "returns/pitzg/open/PitZGOpener.h"

namespace pitzg {

namespace {

const std::shared_ptr<const zeznania::OpisKopii>& opisPitZG2018() {
    static const std::shared_ptr<const zeznania::OpisKopii> opis =
        opisPitZG(zeznania::stronyPrzyOtwarciu({ZrobPitZG2018}), kSekcjeStron2018);
    return opis;
}

} // namespace

bool UruchomPitZG_2018(int osoba, int kopia, bool dodaj) {
    // The main-return argument is always 0 here.
    return zeznania::UruchomKopie(opisPitZG2018(), osoba, 0, kopia, dodaj);
}

void registerPitZGOpener_2018(engine::FormRegistry& registry) {
    rejestrujOtwieraczPitZG(registry, opisPitZG2018(), kSekcjeStron2018);
}

} // namespace pitzg
