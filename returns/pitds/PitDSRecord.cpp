/*
 * Declares where each PIT/DS position sits on the pages, and hooks in the record's computation and
 * open block. Registering installs that declaration and the totals service that the main returns
 * call. The table `t` is held by reference in both lambdas, so it must outlive the forms and the
 * registry.
 */
#include "returns/pitds/PitDSRecord.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/KopieZalacznika.h"
#include "returns/common/UslugiDzialalnosci.h"
#include "returns/pitds/PitDSCompute.h"

namespace pitds {

namespace {

class UslugiPitDSZestawu : public zeznania::UslugiPitDS {
  public:
    QList<suite::Decimal> OBLICZSUMYPITDS(engine::FormularzZestawienie& z, int osoba,
                                          const QString& zeznanie) override {
        return pitds::OBLICZSUMYPITDS(z, osoba, zeznanie);
    }
};

// Rows of positions od..do, row after row, on consecutive fields of the page.
void wiersze(engine::FormularzDane& fd, int strona, int pole, int od, int doPozycji) {
    // The row number is never passed, only the running field number. Positions 7 to 13 from field
    // 7 land on fields 7–13, 14–20 and 21–27.
    for (int w = 1; w <= kWierszy; ++w)
        for (int p = od; p <= doPozycji; ++p)
            fd.DodajPole(p, strona, pole++, 2);
}

} // namespace

void InicjalizujFormularzDanePITDS(engine::FormularzDane& fd, const TabelaPitDS& t) {
    fd.UstalLiczbePol(t.pozycji);
    for (int p = 1; p <= 6; ++p)
        fd.DodajPole(p, 1, p, 2);
    wiersze(fd, 1, 7, 7, 13);
    wiersze(fd, 2, 1, 14, 24);
    // Part C's 3 rows of 11 take page 2 fields 1 to 33, so part D's positions 25 to 28 take fields
    // 34 to 37.
    for (int p = 25; p <= 28; ++p)
        fd.DodajPole(p, 2, 34 + p - 25, 2);
    // Part E's questions; the last position is declared without a field and holds nothing.
    if (t.czescE)
        for (int p = 29; p <= 30; ++p)
            fd.DodajPole(p, 3, p - 28, 2);
    fd.KorzystajZ([&t](engine::FormularzDane& f, int zmieniona, int sub,
                       bool oblicz) { ObliczFormularzDanePITDS(f, zmieniona, sub, oblicz, t); },
                  zeznania::blokOtwarcia(&OtwieraniePitDS::UruchomPitDS));
}

void registerPitDS(engine::FormRegistry& registry, const TabelaPitDS& t) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PITDS")))
        d->declare = [&t](engine::FormularzDane& fd) { InicjalizujFormularzDanePITDS(fd, t); };
    registry.provide<zeznania::UslugiPitDS>(std::make_shared<UslugiPitDSZestawu>());
}

} // namespace pitds
