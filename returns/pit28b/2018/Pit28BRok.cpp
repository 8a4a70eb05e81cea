/*
 * Declares the 2018 PIT-28/B record and registers it. Positions 1 to 35 are bound to page 1 and 36
 * to 76 to page 2, and the shared computation runs on the 2018 layout. Registration also provides
 * the totals service and the 2018 e-declaration.
 */
#include "returns/pit28b/2018/Pit28BRok.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/pit28b/2018/edeclaration/EDeklaracjaPit28BRok.h"
#include "returns/common/StronaRekordu.h"

namespace pit28b {

namespace {

// Fits the shared computation to the compute-block signature; the third argument is ignored.
void oblicz2018(engine::FormularzDane& fd, int zmieniona, int, bool oblicz) {
    ObliczPit28B(kPit28B2018, fd, zmieniona, oblicz);
}

} // namespace

void InicjalizujFormularzDanePIT28B_2018(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji2018);
    zeznania::StronaRekordu(fd, 1).pola(1, kPierwszaPozycjaStrony2_2018 - 1);
    zeznania::StronaRekordu(fd, 2).pola(kPierwszaPozycjaStrony2_2018, kOstatniePole2018);
    fd.KorzystajZ(oblicz2018, otworzKopie);
}

void registerPit28B_2018(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PIT28B"))) d->declare = InicjalizujFormularzDanePIT28B_2018;
    registry.provide<pit28::UslugiPit28B>(uslugiSum(kPit28B2018));
    edeclaration::rejestrujEDeklaracje<EDeklaracjaPit28B2018>(registry, QStringLiteral("PIT28B"),
                                                              QStringLiteral("EDeklaracjaPit28B2018"));
}

} // namespace pit28b
