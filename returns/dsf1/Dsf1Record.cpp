/*
 * Declares the DSF-1 record on fresh form data and installs its compute and open hooks.
 * registerDsf1 hooks this declaration onto the DSF1 form definition.
 */
#include "returns/dsf1/Dsf1Record.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/dsf1/Dsf1Compute.h"

namespace dsf1 {

void InicjalizujFormularzDaneDsf1(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji);
    // Position 1 takes 3 page fields and positions 2 to 25 one each, which gives the 27 fields.
    zeznania::StronaRekordu(fd, 1).pole(1, 3).pola(2, kPozycji);
    zeznania::DODAJPOLAUZASADNIENIADLAORDZU(fd, 6);
    fd.KorzystajZ(ObliczFormularzDaneDsf1, zeznania::otworzZeznanie);
}

void registerDsf1(engine::FormRegistry& registry) {
    // Does nothing when no DSF1 definition has been registered yet.
    if (engine::FormDef* d = registry.find(QStringLiteral("DSF1"))) d->declare = InicjalizujFormularzDaneDsf1;
}

} // namespace dsf1
