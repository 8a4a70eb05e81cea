/*
 * Connects a year's position table to the record and the registry. KorzystajZPitZ installs a
 * compute block running the PIT/Z computation and an open block calling the registry's opener.
 * udostepnijSumyPitZ provides the totals service, which takes the PIT/B totals.
 */
#include "returns/pitz/PitZRecord.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiDzialalnosci.h"
#include "returns/pitz/PitZCompute.h"

namespace pitz {

namespace {

// The PIT/Z totals of the set being computed, for PIT-36 and PIT-36L, the PIT/B totals taken.
class UslugiPitZZestawu : public zeznania::UslugiPitZ {
  public:
    explicit UslugiPitZZestawu(const PozycjePitZ& poz) : poz_(poz) {}
    QList<suite::Decimal> OBLICZSUMYPITZ(engine::FormularzZestawienie& z, int osoba, const QString& zeznanie) override {
        return pitz::OBLICZSUMYPITZ(z, osoba, zeznanie, 0, true, poz_);
    }

  private:
    // A reference: the table passed must outlive the service, as kPitZ2019, a namespace-scope
    // constexpr, does.
    const PozycjePitZ& poz_;
};

} // namespace

void KorzystajZPitZ(engine::FormularzDane& fd, const PozycjePitZ& poz) {
    fd.KorzystajZ(
        [&poz](engine::FormularzDane& f, int zmieniona, int sub, bool oblicz) {
            ObliczFormularzDanePITZ(f, zmieniona, sub, oblicz, poz);
        },
        [](engine::FormularzDane& f) {
            engine::FormularzZestawienie* z = f.Zestawienie();
            const OtwieraniePitZ* o = z ? z->registry().service<OtwieraniePitZ>() : nullptr;
            if (o && o->UruchomPitZ)
                o->UruchomPitZ(f.nSklada.value_or(1) - 1, f.cZalacznikDo == QStringLiteral("PIT36") ? 0 : 1);
        });
}

void udostepnijSumyPitZ(engine::FormRegistry& registry, const PozycjePitZ& poz) {
    registry.provide<zeznania::UslugiPitZ>(std::make_shared<UslugiPitZZestawu>(poz));
}

} // namespace pitz
