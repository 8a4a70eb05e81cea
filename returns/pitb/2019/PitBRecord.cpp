#include "returns/pitb/2019/PitBRecord.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "import/TabelaImportuKPIR.h"
#include "returns/common/KopieZalacznika.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiDzialalnosci.h"
#include "returns/pitb/2019/PitBCompute.h"
#include "returns/pitb/PitBRecord.h"
#include "returns/pitb/edeclaration/SumyPitB.h"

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
    // The ledger import: partnerships in sub-fields of 11 to 17, the sole owner at 7 and 8.
    // PIT-36L: quarterly mark 18, contributions 33 and 52, advances 24, months from 60/84 and
    // 78/105. PIT-36 (the spouse one column on, 57 positions on for advances and rental):
    // quarterly mark 54, contributions 188 and 230 sub-field 4, advances 77, rental 91 and 92.
    importowanie::TabelaImportuKPIR t;
    t.pit36lKwartalnie = 18;
    t.pit36lSpoleczne = 33;
    t.pit36lZdrowotne = 52;
    t.pit36lZaliczki = 24;
    t.pit36lNalezne = {{1, 60}, {7, 84}};
    t.pit36lWplacone = {{1, 78}, {7, 105}};
    t.pit36Kwartalnie = 54;
    t.pit36Spoleczne = 188;
    t.pit36Zdrowotne = 230;
    t.pit36Zaliczki = 77;
    t.krokKolumny = 57;
    t.pit36Nalezne = {std::vector<importowanie::ZakresMiesiecy>{{1, 242}, {7, 266}}, {{1, 294}, {7, 318}}};
    t.pit36Wplacone = {std::vector<importowanie::ZakresMiesiecy>{{1, 260}, {7, 287}}, {{1, 312}, {7, 339}}};
    t.najemPrzychod = 91;
    t.najemKoszt = 92;
    registry.provide<importowanie::TabelaImportuKPIR>(std::make_shared<importowanie::TabelaImportuKPIR>(t));
}

} // namespace pitb
