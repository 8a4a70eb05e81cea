/*
 * Sets up a PIT-2K form data with its position count, the field layout of its single page, and its
 * compute and open blocks; registerPit2K attaches this setup to the PIT2K form definition.
 */
#include "returns/pit2k/Pit2KRecord.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/StronaRekordu.h"
#include "returns/pit2k/Pit2KCompute.h"

namespace pit2k {

void InicjalizujFormularzDanePIT2K(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji);
    // Both identifier boxes, both persons' identification, the four kind marks, the
    // statement's amounts and years, the representative.
    zeznania::StronaRekordu(fd, 1)
        .pole(1, 3)
        .pole(2, 3)
        .pola(3, 8)
        .pole(kRodzaj, kRodzajow)
        .pola(10, kPelnomocnik);
    // The open block looks up the opener in the set's registry on each call, and does nothing when
    // the set, the service or its function is missing.
    fd.KorzystajZ(ObliczFormularzDanePIT2K, [](engine::FormularzDane& f) {
        engine::FormularzZestawienie* z = f.Zestawienie();
        const OtwieraniePit2K* o = z ? z->registry().service<OtwieraniePit2K>() : nullptr;
        if (o && o->UruchomPit2K) o->UruchomPit2K();
    });
}

void registerPit2K(engine::FormRegistry& registry) {
    // When no PIT2K form is registered, nothing is installed.
    if (engine::FormDef* d = registry.find(QStringLiteral("PIT2K")))
        d->declare = InicjalizujFormularzDanePIT2K;
}

} // namespace pit2k
