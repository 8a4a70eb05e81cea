#include "returns/pitbr/PitBRRecord.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/KopieZalacznika.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiDzialalnosci.h"
#include "returns/pitbr/PitBRCompute.h"

namespace pitbr {

namespace {

// The PIT/BR of the set asked about, for PIT-36 and PIT-36L.
class UslugiPitBRZestawu : public zeznania::UslugiPitBR {
  public:
    void przeliczPitBR(engine::FormularzZestawienie& z, int osoba, const QString& zeznanie) override {
        pitbr::przeliczPitBR(z, osoba, zeznanie);
    }
    suite::Decimal ODLICZENIAPITBR(engine::FormularzZestawienie& z, int osoba, const QString& zeznanie) override {
        return pitbr::ODLICZENIAPITBR(z, osoba, zeznanie);
    }
};

} // namespace

void InicjalizujFormularzDanePITBR(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji);
    // Page 1: header, status, part B.1; page 2: part B.2 to C.1.
    zeznania::StronaRekordu(fd, 1).pola(1, 2).pola(4, 32);
    zeznania::StronaRekordu(fd, 2).pola(33, 51);
    // Page 3: the partnership, part E and research unit 1; page 4: units 2 and 3.
    zeznania::StronaRekordu(fd, 3).pola(52, 62).pola(63, 72);
    zeznania::StronaRekordu(fd, 4).pola(63, 72).pola(63, 72);
    fd.KorzystajZ(ObliczFormularzDanePitBR, zeznania::blokOtwarcia(&OtwieraniePitBR::UruchomPitBR));
}

void registerPitBR(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PITBR"))) d->declare = InicjalizujFormularzDanePITBR;
    registry.provide<zeznania::UslugiPitBR>(std::make_shared<UslugiPitBRZestawu>());
}

} // namespace pitbr
