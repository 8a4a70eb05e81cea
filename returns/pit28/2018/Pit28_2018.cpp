#include "returns/pit28/2018/Pit28_2018.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pit28/Pit28Rates.h"
#include "returns/pit28/Pit28Record.h"

namespace pit28 {

using zeznania::StronaRekordu;

void InicjalizujFormularzDanePIT28_2018(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji2018);
    // Page 1: identifier, document number, year, office, purpose (3, the office's status, has
    // no data), identification and part C.
    StronaRekordu(fd, 1).pole(1, 3).pole(2).pola(4, 72);
    zeznania::DODAJPOLAUZASADNIENIADLAORDZU(fd, 6);
    StronaRekordu(fd, 2).pola(73, 99);
    StronaRekordu(fd, 3).pola(100, 125);
    // Page 4: 154, the signature, has no data.
    StronaRekordu(fd, 4).pola(126, 150).pole(151, 2).pole(152).pole(153).pole(155).pole(156);
    // The 1% amount as typed, which the computation takes up to the limit.
    fd.DodajPole(140, 1, 1, 2, zeznania::kUkrytePole);
    KorzystajZPit28(fd, kPit28_2018);
}

void registerPit28_2018(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PIT28"))) d->declare = InicjalizujFormularzDanePIT28_2018;
    registerPit28Transfer(registry, kPit28_2018);
}

} // namespace pit28
