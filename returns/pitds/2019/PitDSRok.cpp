/*
 * Fixes the shared PIT/DS code to 2019. Each function forwards to the overload that takes a year's
 * table, passing kPitDS2019, or to the e-declaration's overload with kOpisPitDS2019, so callers
 * that pass no year get the 2019 forms.
 */
#include "returns/pitds/2019/PitDSRok.h"

#include "forms/engine/page/Formularz.h"
#include "returns/common/OtwarcieKopii.h"
#include "returns/pitds/PitDSCompute.h"
#include "returns/pitds/PitDSRecord.h"
#include "returns/pitds/open/PitDSOpener.h"
#include "returns/pitds/pages/PitDSPages.h"

namespace pitds {

// The extra table argument makes overload resolution pick the table-taking version, so this is a
// forward, not a recursive call.
void InicjalizujFormularzDanePITDS(engine::FormularzDane& fd) {
    InicjalizujFormularzDanePITDS(fd, kPitDS2019);
}

void ObliczFormularzDanePITDS(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    ObliczFormularzDanePITDS(fd, zmieniona, sub, oblicz, kPitDS2019);
}

std::unique_ptr<engine::Formularz> ZrobPitDS(int strona, engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return zrobStronePitDS(strona, kPitDS2019, z, zz, u, uklad);
}

std::shared_ptr<const zeznania::OpisKopii> opisPitDS() {
    return opisPitDS(kPitDS2019);
}

bool UruchomPitDS(int osoba, int gdzie, int kopia, bool dodaj) {
    return UruchomPitDS(kPitDS2019, osoba, gdzie, kopia, dodaj);
}

void registerPitDS(engine::FormRegistry& registry) {
    registerPitDS(registry, kPitDS2019);
}

void registerPitDSOpener(engine::FormRegistry& registry) {
    registerPitDSOpener(registry, kPitDS2019);
}

} // namespace pitds

namespace edeclaration {

void registerPitDSEDeclaration(engine::FormRegistry& registry) {
    registerPitDSEDeclaration(registry, pitds::kOpisPitDS2019);
}

} // namespace edeclaration
