#include "returns/pitb/2018/PitBRecord.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "import/TabelaImportuKPIR.h"
#include "returns/common/KopieZalacznika.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiDzialalnosci.h"
#include "returns/pitb/2018/edeclaration/EDeklaracjaPitBRok.h"
#include "returns/pitb/2018/PitBCompute.h"
#include "returns/pitb/PitBRecord.h"

namespace pitb {

namespace {

// The 2018 PIT/B totals of the set asked about, for PIT-36, PIT-36L, PIT/Z and the PIT/BR cap.
class UslugiPitB2018 : public zeznania::UslugiPitB {
  public:
    QList<suite::Decimal> OBLICZSUMYPITB(engine::FormularzZestawienie& z, int osoba, const QString& zeznanie) override {
        return OBLICZSUMYPITB2018(z, osoba, zeznanie);
    }
};

} // namespace

void InicjalizujFormularzDanePITB2018(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji2018);
    zeznania::StronaRekordu(fd, 1).pola(1, kPierwszaPozycjaStrony2_2018 - 1);
    zeznania::StronaRekordu(fd, 2).pola(kPierwszaPozycjaStrony2_2018, kPozycji2018);
    fd.KorzystajZ(ObliczFormularzDanePITB2018, zeznania::blokOtwarcia(&OtwieraniePitB::UruchomPitB));
}

void registerPitB_2018(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PITB"))) d->declare = InicjalizujFormularzDanePITB2018;
    registry.provide<zeznania::UslugiPitB>(std::make_shared<UslugiPitB2018>());
    edeclaration::rejestrujEDeklaracje<EDeklaracjaPitB2018>(registry, QStringLiteral("PITB"),
                                                            QStringLiteral("EDeklaracjaPitB2018"));
    // The ledger import: part B rows of one's own business from 7 and 13, part C partnership
    // rows from 19, 30 and 41; column 12 salaries out of the month's costs (factor 0); the
    // post office. PIT-36L: contributions 27 and 47, advances 17, months from 56/80 and 74/101.
    // PIT-36 (the spouse 55 positions on for advances and rental): contributions 165 and 207
    // sub-field 4, advances 57, rental 69 to 72, the months by column.
    using suite::literals::operator""_dec;
    importowanie::TabelaImportuKPIR t;
    t.wierszeWlasne = {7, 13};
    t.wierszeSpolki = {19, 30, 41};
    t.pit36lSpoleczne = 27;
    t.pit36lZdrowotne = 47;
    t.pit36lZaliczki = 17;
    t.pit36lNalezne = {{1, 56}, {7, 80}};
    t.pit36lWplacone = {{1, 74}, {7, 101}};
    t.pit36Spoleczne = 165;
    t.pit36Zdrowotne = 207;
    t.pit36Zaliczki = 57;
    t.krokKolumny = 55;
    t.pit36Nalezne = {std::vector<importowanie::ZakresMiesiecy>{{1, 219}, {7, 243}}, {{1, 271}, {7, 295}}};
    t.pit36Wplacone = {std::vector<importowanie::ZakresMiesiecy>{{1, 237}, {7, 264}}, {{1, 289}, {7, 316}}};
    t.najemPrzychod = 69;
    t.najemKoszt = 70;
    t.najemDochod = 71;
    t.najemStrata = 72;
    t.czynnikWynagrodzen = 0_dec;
    t.poczta = true;
    registry.provide<importowanie::TabelaImportuKPIR>(std::make_shared<importowanie::TabelaImportuKPIR>(t));
}

} // namespace pitb
