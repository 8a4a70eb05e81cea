/*
 * Binds the 2018 PIT-36 to the year-independent opening and totals code. kOknaPit36_2018 points at
 * the 2018 position table and record windows and adds the row indices and messages the totals
 * windows need; each of the four functions passes it, and opening also passes kBudowniczowie, to
 * the shared routines.
 */
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/DrawTarget.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/OtwarcieZeznania.h"
#include "returns/common/PolaNaEkranie.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pit36/2018/Pit36Rok.h"
#include "returns/pit36/Pit36Compute.h"
#include "returns/pit36/Pit36Pozycje.h"
#include "returns/pit36/2018/open/Pit36Opener.h"
#include "returns/pit36/2018/pages/Pit36Pages.h"
#include "returns/pit36/open/Pit36Opener.h"
#include "returns/pit36/pages/Pit36Pages.h"
#include "returns/pit36/totals/Pit36Totals.h"
#include "suite/Rounding.h"
#include "suite/Text.h"


namespace pit36::rok2018 {

namespace {

// Row indices rather than record positions; wierszEmerytur below uses the same numbering.
constexpr int kPrzyPodatku[] = {3, 4};
constexpr int kDochodIStrata[] = {0, 5, 6, 7, 9, 10, 11};

} // namespace

// The foreign-income message ends with "w pozycji " and a trailing space, ready for a position
// number to follow.
const OknaSumatorowPit36 kOknaPit36_2018 = {
    .poz = &kPit36_2018,
    .rekord = &kOknaRekordu2018,
    .wierszePrzyPodatku = kPrzyPodatku,
    .wierszeDochoduIStraty = kDochodIStrata,
    .wierszEmerytur = 2,
    .zaDuzyDochod = u"Dochód osiągnięty za granicą nie może przekroczyć kwoty dochodu wykazanej na stronie "
                    u"drugiej formularza PIT/36 w pozycji ",
    .malzonekSkladek = u"Małzonek",
};

bool UruchomPit36(int nOsoba) {
    return UruchomPit36Roku(nOsoba, kBudowniczowie, kOknaPit36_2018);
}

void UZUPELNIJPIT36() {
    UzupelnijPit36Roku(kOknaPit36_2018);
}

void registerPit36Opener_2018(engine::FormRegistry& registry) {
    rejestrujOtwieraczPit36(registry, UruchomPit36);
}

void registerPit36Totals_2018(engine::FormRegistry& registry) {
    rejestrujSumatoryPit36(registry, kOknaPit36_2018);
}

} // namespace pit36::rok2018
