/*
 * Binds the 2019 position table to PIT/Z: the declaration sizes and pages the record, and
 * registration installs it with the totals service.
 */
#include "returns/pitz/2019/PitZRecord.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/common/StronaRekordu.h"
#include "returns/pitz/PitZRecord.h"

namespace pitz {

void InicjalizujFormularzDanePITZ(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji);
    zeznania::StronaRekordu(fd, 1).pola(1, 26);
    zeznania::StronaRekordu(fd, 2).pola(27, 39);
    KorzystajZPitZ(fd, kPitZ2019);
}

void registerPitZ(engine::FormRegistry& registry) {
    // A missing PITZ form skips the declaration only; the totals are still provided.
    if (engine::FormDef* d = registry.find(QStringLiteral("PITZ"))) d->declare = InicjalizujFormularzDanePITZ;
    udostepnijSumyPitZ(registry, kPitZ2019);
}

} // namespace pitz
