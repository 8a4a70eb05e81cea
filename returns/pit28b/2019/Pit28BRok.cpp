#include "returns/pit28b/2019/Pit28BRok.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/common/StronaRekordu.h"

namespace pit28b {

using engine::FormularzDane;
using engine::FormularzZestawienie;

void InicjalizujFormularzDanePIT28B(FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji);
    // Page 1: identification, the first partnership whole, the start of the second.
    zeznania::StronaRekordu(fd, 1).pola(1, 6).pola(7, 35).pola(7, 16);
    // Page 2: the rest of the second partnership, C.3 and part D.
    zeznania::StronaRekordu(fd, 2).pola(17, 35).pola(36, 48);
    fd.KorzystajZ(ObliczFormularzDanePIT28B, otworzKopie);
}

void ObliczFormularzDanePIT28B(FormularzDane& fd, int zmieniona, int, bool oblicz) {
    ObliczPit28B(kPit28B2019, fd, zmieniona, oblicz);
}

std::optional<pit28::PrzychodyPit28B> SUMYPIT28B(const FormularzZestawienie& z, int osoba) {
    return SUMYPIT28B(kPit28B2019, z, osoba);
}

void registerPit28B(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PIT28B"))) d->declare = InicjalizujFormularzDanePIT28B;
    registry.provide<pit28::UslugiPit28B>(uslugiSum(kPit28B2019));
}

} // namespace pit28b
