#include "returns/pitzg/2019/PitZGRecord.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/common/StronaRekordu.h"
#include "returns/pitzg/PitZGCompute.h"
#include "returns/pitzg/PitZGRecord.h"

namespace pitzg {

void InicjalizujFormularzDanePITZG(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji);
    // Page 1: the identifier box on fields 1 to 3, then positions 2 to 35 one field each.
    zeznania::StronaRekordu(fd, 1).pole(1, 3).pola(2, 35);
    // The calculator's revenue (its field 1), then its costs (field 2).
    for (int pole = 1; pole <= 2; ++pole)
        for (int n : {30, 32, 34})
            fd.DodajPole(n, 1, pole, 2, kOknoDochoduZagranicznego);
    zeznania::StronaRekordu(fd, 2).pola(36, 37);
    for (int pole = 1; pole <= 2; ++pole)
        fd.DodajPole(36, 1, pole, 2, kOknoDochoduZagranicznego);
    KorzystajZPitZG(fd, kPitZG2019);
}

void ObliczFormularzDanePITZG(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    ObliczPitZG(kPitZG2019, fd, zmieniona, sub, oblicz);
}

void registerPitZG(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PITZG"))) d->declare = InicjalizujFormularzDanePITZG;
    udostepnijKopiePitZG(registry, kPitZG2019);
}

} // namespace pitzg
