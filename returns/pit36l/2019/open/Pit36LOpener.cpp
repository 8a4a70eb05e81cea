/*
 * Binds the shared PIT-36L opening routines to one 2019 description, kOtwarcie2019, built from the
 * 2019 page builders, the page-1 change hook and field 25, so opening, refilling and registration
 * all use the same set.
 */
#include "returns/pit36l/2019/open/Pit36LOpener.h"

#include "returns/pit36l/2019/open/Pit36LWorksheet.h"
#include "returns/pit36l/2019/pages/Pit36LPages.h"
#include "returns/pit36l/open/Pit36LOpener.h"

namespace pit36l {

namespace {

// 25 is page-1 field of position 24.
const OpisOtwarciaPit36L kOtwarcie2019{kBudowniczowie, ZmianaPit36L, 25};

} // namespace

bool UruchomPit36L(int nOsoba) {
    return UruchomPit36LRoku(kOtwarcie2019, nOsoba);
}

void UZUPELNIJPIT36L() {
    UzupelnijPit36LRoku(kOtwarcie2019);
}

void registerPit36LOpener(engine::FormRegistry& registry) {
    rejestrujOtwieraczPit36L(registry, UruchomPit36L, arkuszPit36L());
}

} // namespace pit36l
