/*
 * Declares the PIT/BR record on its form definition and offers its recomputation and deduction to
 * the main returns as a registry service. The declaration and the service both hold the year's
 * table by reference, so the table passed to registerPitBR must outlive the registry.
 */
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
    explicit UslugiPitBRZestawu(const TabelaPitBR& t) : t_(t) {}
    void przeliczPitBR(engine::FormularzZestawienie& z, int osoba, const QString& zeznanie) override {
        pitbr::przeliczPitBR(z, osoba, zeznanie, t_);
    }
    suite::Decimal ODLICZENIAPITBR(engine::FormularzZestawienie& z, int osoba, const QString& zeznanie) override {
        return pitbr::ODLICZENIAPITBR(z, osoba, zeznanie);
    }

  private:
    const TabelaPitBR& t_;
};

} // namespace

void InicjalizujFormularzDanePITBR(engine::FormularzDane& fd, const TabelaPitBR& t) {
    const int ostatnia = t.ostatniaJednostki;
    fd.UstalLiczbePol(kPozycji);
    // Page 1: header, status, part B.1; page 2: part B.2 to C.1.
    zeznania::StronaRekordu(fd, 1).pola(1, 2).pola(4, 32);
    zeznania::StronaRekordu(fd, 2).pola(33, 51);
    // Page 3: the partnership, part E and research unit 1; page 4: units 2 and 3.
    zeznania::StronaRekordu(fd, 3).pola(52, 62).pola(63, ostatnia);
    // The same range is bound twice because page 4 shows two units, 2 and 3, after page 3 took
    // unit 1.
    zeznania::StronaRekordu(fd, 4).pola(63, ostatnia).pola(63, ostatnia);
    // The compute block passes every run to ObliczFormularzDanePitBR with this year's table; the
    // open block reaches the opener through the OtwieraniePitBR service.
    fd.KorzystajZ([&t](engine::FormularzDane& f, int zmieniona, int sub,
                       bool pelny) { ObliczFormularzDanePitBR(f, zmieniona, sub, pelny, t); },
                  zeznania::blokOtwarcia(&OtwieraniePitBR::UruchomPitBR));
}

void registerPitBR(engine::FormRegistry& registry, const TabelaPitBR& t) {
    // Without a PITBR definition nothing is declared, yet the service below is still provided.
    if (engine::FormDef* d = registry.find(QStringLiteral("PITBR")))
        d->declare = [&t](engine::FormularzDane& fd) { InicjalizujFormularzDanePITBR(fd, t); };
    registry.provide<zeznania::UslugiPitBR>(std::make_shared<UslugiPitBRZestawu>(t));
}

} // namespace pitbr
