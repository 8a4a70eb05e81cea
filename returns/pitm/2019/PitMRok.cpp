/*
 * Binds the shared PIT/M builders, the B.3 lookup, the opener and the registrations to kPitM2019.
 * This gives callers overloads with no year argument, each forwarding the table's page wording or
 * positions.
 */
#include "returns/pitm/2019/PitMRok.h"

#include "forms/engine/page/Formularz.h"
#include "returns/pitm/PitMRecord.h"
#include "returns/pitm/open/PitMOpener.h"
#include "returns/pitm/pages/PitMPage.h"

namespace pitm {

std::unique_ptr<engine::Formularz> ZrobPitM(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                            zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return ZrobPitM(kPitM2019.strona, z, zz, u, uklad);
}

// `co` 0 gives B.3's income and any other value its advance, on the positions of form (7).
suite::Decimal WARTOSCIPITM(engine::FormularzZestawienie& z, int osoba, int co) {
    return WARTOSCIPITM(z, osoba, co, kPitM2019.pozycje);
}

bool UruchomPitM(int osoba) {
    return UruchomPitM(osoba, kPitM2019.strona);
}

// Overload resolution picks the year-independent versions by their second argument, so these
// wrappers do not call themselves.
void registerPitM(engine::FormRegistry& registry) {
    registerPitM(registry, kPitM2019);
}

void registerPitMOpener(engine::FormRegistry& registry) {
    registerPitMOpener(registry, kPitM2019.strona);
}

} // namespace pitm
