/*
 * Finds the set's PIT/D record, declares its positions and two pages, and hooks in its compute and
 * open blocks. It also installs the service the main returns use for the annex's amounts and
 * attachment positions, which forwards to the attachment and compute functions. The year's
 * TabelaPitD is captured by reference by the declaration and compute lambdas, so it must outlive
 * the registry and every form data declared with it.
 */
#include "returns/pitd/PitDRecord.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pitd/PitDAttachment.h"
#include "returns/pitd/PitDCompute.h"

namespace pitd {

namespace {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using zeznania::StronaRekordu;

// The annex's figures and attachment positions for the main returns.
class UslugiPitDZestawu : public zeznania::UslugiPitD {
  public:
    // The pitd:: qualifier is needed here and in the two methods below. An unqualified call would
    // find this same-named member and call itself.
    suite::Decimal ODLICZENIAPITD(FormularzZestawienie& z, int osoba, int rodzaj, int rodzajZeznania) override {
        return pitd::ODLICZENIAPITD(z, osoba, rodzaj, rodzajZeznania);
    }
    bool OBSLUZZMIANEPOLDOLACZENIAPITD(FormularzDane& fd, int osoba, int zmieniona, int pozycjaCzyje,
                                       int pozycjaKod) override {
        return pitd::OBSLUZZMIANEPOLDOLACZENIAPITD(fd, osoba, zmieniona, pozycjaCzyje, pozycjaKod);
    }
    void OBSLUZZMIANEPOLDOLACZENIAFORMULARZA(FormularzDane& fd, int osoba, int pozycjaCzyje, int pozycjaKod,
                                             int pozycjaMalzonka, bool otwarty) override {
        pitd::OBSLUZZMIANEPOLDOLACZENIAFORMULARZA(fd, osoba, pozycjaCzyje, pozycjaKod, pozycjaMalzonka, otwarty);
    }
};

} // namespace

FormularzDane* rekordPitD(const FormularzZestawienie& z) {
    return z.ZnajdzFormularz(std::nullopt, QStringLiteral("PITD"));
}

void InicjalizujFormularzDanePITD(FormularzDane& fd, const TabelaPitD& t) {
    // The record gets its 35 positions before the pages lay fields onto them.
    fd.UstalLiczbePol(kPozycji);
    // Page 1: both identifier boxes, year, identification, B.1 and B.3 up to 22; page 2: the
    // rest of B.3 and C.
    StronaRekordu strona1(fd, 1);
    strona1.pole(1, 3).pole(2, 3).pola(3, 16);
    // The interest worksheet's three cells.
    for (int komorka = 1; komorka <= 3; ++komorka)
        fd.DodajPole(kOdsetki, 1, komorka, 2, 1);
    // The calls run in position order: 1 to 16, the cells of position 10, then 17 onward. Since
    // sub-field order is the file format, reordering them would change the saved layout.
    strona1.pole(17, 2).pola(18, 22);
    StronaRekordu(fd, 2).pola(23, kPozycji);
    fd.KorzystajZ([&t](FormularzDane& f, int zmieniona, int sub,
                     bool oblicz) { ObliczFormularzDanePITD(f, zmieniona, sub, oblicz, t); },
                  [](FormularzDane& f) {
        // The open block reaches the window only through the set's registry. With no set, no
        // service or no function it does nothing, and the bool result is dropped.
        FormularzZestawienie* z = f.Zestawienie();
        const OtwieraniePitD* o = z ? z->registry().service<OtwieraniePitD>() : nullptr;
        if (o && o->UruchomPitD) o->UruchomPitD();
    });
}

void registerPitD(engine::FormRegistry& registry, const TabelaPitD& t) {
    // The declaration is installed only if a "PITD" form definition exists; the service is
    // provided either way.
    if (engine::FormDef* d = registry.find(QStringLiteral("PITD")))
        d->declare = [&t](FormularzDane& fd) { InicjalizujFormularzDanePITD(fd, t); };
    registry.provide<zeznania::UslugiPitD>(std::make_shared<UslugiPitDZestawu>());
}

} // namespace pitd
