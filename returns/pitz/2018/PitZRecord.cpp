/*
 * Sets up the 2018 PIT/Z record and registers it. The declare hook sizes the form data, splits the
 * positions between the two pages and attaches the annex's shared logic. Registration installs
 * that hook on the PITZ form, exposes the annex's totals and adds its e-declaration.
 */
#include "returns/pitz/2018/PitZRecord.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/pitz/2018/edeclaration/EDeklaracjaPitZRok.h"
#include "returns/common/StronaRekordu.h"
#include "returns/pitz/PitZRecord.h"

namespace pitz {

void InicjalizujFormularzDanePITZ2018(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji2018);
    zeznania::StronaRekordu(fd, 1).pola(1, kPierwszaStrony2_2018 - 1);
    zeznania::StronaRekordu(fd, 2).pola(kPierwszaStrony2_2018, kOstatniaNaStronach2018);
    KorzystajZPitZ(fd, kPitZ2018);
}

void registerPitZ_2018(engine::FormRegistry& registry) {
    // With no PITZ form found, only the declare hook is skipped; the totals and e-declaration are
    // still registered.
    if (engine::FormDef* d = registry.find(QStringLiteral("PITZ"))) d->declare = InicjalizujFormularzDanePITZ2018;
    udostepnijSumyPitZ(registry, kPitZ2018);
    edeclaration::rejestrujEDeklaracje<EDeklaracjaPitZ2018>(registry, QStringLiteral("PITZ"),
                                                            QStringLiteral("EDeklaracjaPitZ2018"));
}

} // namespace pitz
