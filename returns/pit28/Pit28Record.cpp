#include "returns/pit28/Pit28Record.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pit28/Pit28Compute.h"
#include "returns/pit28/Pit28Rates.h"
#include "returns/pit28/PozycjePit28.h"

namespace pit28 {

using zeznania::StronaRekordu;

void InicjalizujFormularzDanePIT28(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji);
    // Page 1: identifier, document number, year, office, purpose and correction marks (3 has
    // no data), identification and section C.
    StronaRekordu(fd, 1).pole(1, 3).pole(2).pole(4).pole(5).pole(6, 3).pola(7, 71);
    zeznania::DODAJPOLAUZASADNIENIADLAORDZU(fd, 6);
    StronaRekordu(fd, 2).pola(72, 97);
    StronaRekordu(fd, 3).pola(98, 124);
    StronaRekordu(fd, 4).pola(125, 148).pole(149, 2).pole(150).pole(151).pole(152, 2).pole(153).pole(154).pole(155, 2);
    // The 1% amount as typed, which the computation takes up to the limit.
    fd.DodajPole(139, 1, 1, 2, zeznania::kUkrytePole);
    // Page 5: the proxy (156, the signature, has no data).
    StronaRekordu(fd, 5).pole(157);
    KorzystajZPit28(fd, kPit28_2019);
}

void KorzystajZPit28(engine::FormularzDane& fd, const PozycjePit28& poz) {
    fd.KorzystajZ([&poz](engine::FormularzDane& f, int zmieniona, int sub,
                         bool oblicz) { ObliczPit28(poz, f, zmieniona, sub, oblicz); },
                  zeznania::otworzZeznanie);
}

void registerPit28(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PIT28"))) d->declare = InicjalizujFormularzDanePIT28;
    registerPit28Transfer(registry, kPit28_2019);
}

} // namespace pit28
