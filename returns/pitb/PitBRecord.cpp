#include "returns/pitb/PitBRecord.h"

#include "edeclaration/pitb/SumyPitB.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/KopieZalacznika.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiDzialalnosci.h"
#include "returns/pitb/PitBCompute.h"

namespace pitb {

namespace {

// The PIT/B totals of the set asked about, for PIT-36, PIT-36L, PIT/Z and the PIT/BR cap.
class UslugiPitBZestawu : public zeznania::UslugiPitB {
  public:
    QList<suite::Decimal> OBLICZSUMYPITB(engine::FormularzZestawienie& z, int osoba, const QString& zeznanie) override {
        return pitb::OBLICZSUMYPITB(z, osoba, zeznanie);
    }
};

// Part B and D of the person's copies for the annex's e-declaration.
class SumyPitBDlaEDeklaracji : public edeclaration::UslugaSumPitB {
  public:
    edeclaration::SumyPitB sumy(const engine::FormularzZestawienie& z, int osoba,
                                const QString& zeznanie) const override {
        return czescD(z, osoba, zeznanie);
    }
};

} // namespace

void InicjalizujFormularzDanePITB(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji);
    // Page 1: identification, part B, then the two partnership blocks of part C.
    zeznania::StronaRekordu(fd, 1).pola(1, 10).pola(11, 21).pola(11, 21);
    // Page 2: part D and the note of part E.
    zeznania::StronaRekordu(fd, 2).pola(22, 34);
    fd.KorzystajZ(ObliczFormularzDanePITB, zeznania::blokOtwarcia(&OtwieraniePitB::UruchomPitB));
}

void registerPitB(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PITB"))) d->declare = InicjalizujFormularzDanePITB;
    registry.provide<zeznania::UslugiPitB>(std::make_shared<UslugiPitBZestawu>());
    registry.provide<edeclaration::UslugaSumPitB>(std::make_shared<SumyPitBDlaEDeklaracji>());
}

} // namespace pitb
