#include "returns/pitzg/2018/PitZGRecord.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/common/StronaRekordu.h"
#include "returns/pitzg/PitZGRecord.h"

namespace pitzg {

void InicjalizujFormularzDanePITZG2018(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji2018);
    // The identifier box on fields 1 to 3, then positions 2 to 35 one field each.
    zeznania::StronaRekordu(fd, 1).pole(1, 3).pola(2, kPozycji2018);
    // The calculator's revenue (its field 1), then its costs (field 2).
    for (int pole = 1; pole <= 2; ++pole)
        for (const SekcjaZeznania& s : kPitZG2018.sekcje)
            for (const DochodZKalkulatora& d : s.dochody)
                fd.DodajPole(d.dochod, 1, pole, 2, kOknoDochoduZagranicznego);
    KorzystajZPitZG(fd, kPitZG2018);
}

void registerPitZG_2018(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PITZG"))) d->declare = InicjalizujFormularzDanePITZG2018;
    udostepnijKopiePitZG(registry, kPitZG2018);
}

} // namespace pitzg
