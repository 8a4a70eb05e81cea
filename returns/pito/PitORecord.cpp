#include "returns/pito/PitORecord.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/data/UlgaNaDzieci.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pito/PitOCompute.h"
#include "returns/pito/PitOFigures.h"
#include "returns/pito/PitOPozycje.h"

namespace pito {

namespace {

using zeznania::kUkrytePole;
using zeznania::StronaRekordu;

// The annex's figures for the main returns and the child relief of the set asked about.
class UslugiPitOZestawu : public zeznania::UslugiPitO, public engine::UslugiPitODlaUlgiNaDzieci {
  public:
    explicit UslugiPitOZestawu(const PozycjePitO& poz) : poz_(poz) {}
    suite::Decimal ODLICZENIAPITO(engine::FormularzZestawienie& z, int osoba, int rodzaj,
                                  const QString& zeznanie) override {
        return pito::ODLICZENIAPITO(poz_, z, osoba, rodzaj, zeznanie);
    }
    suite::Decimal LIMITNADZIECIPOLICZPITO(engine::FormularzZestawienie& z, int osoba, const QString& zeznanie) override {
        return pito::LIMITNADZIECIPOLICZPITO(poz_, z, osoba, zeznanie);
    }
    suite::Decimal WPISANEODLICZENIEZTYTULUDZIECIPITO(engine::FormularzZestawienie& z, int osoba,
                                                      const QString& zeznanie) override {
        return pito::WPISANEODLICZENIEZTYTULUDZIECIPITO(poz_, z, osoba, zeznanie);
    }

  private:
    const PozycjePitO& poz_;
};

} // namespace

int numerZeznania(const QString& kod) {
    if (kod == QLatin1String("PIT36")) return 1;
    if (kod == QLatin1String("PIT37")) return 2;
    if (kod == QLatin1String("PIT28")) return 3;
    return 4;
}

QString kodZeznania(int numer) {
    switch (numer) {
    case 1:
        return QStringLiteral("PIT36");
    case 2:
        return QStringLiteral("PIT37");
    case 3:
        return QStringLiteral("PIT28");
    case 4:
        return QStringLiteral("PIT36L");
    default:
        return {};
    }
}

void InicjalizujFormularzDanePITO(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji);
    // Page 1: identifiers, year, copy number, identification, part B.
    StronaRekordu(fd, 1).pole(1, 3).pole(2, 3).pola(3, 30).pole(31, 2).pola(32, 35);
    // Page 2: part C, donees 1 to 3.
    StronaRekordu(fd, 2).pola(36, 44).pole(45, 2).pola(46, 49).pola(50, 52, 5);
    // Page 3: donees 4 and 5, children 1 to 3; page 4: children 4 to 6.
    StronaRekordu(fd, 3).pola(53, 54, 5).pola(55, 57, 8);
    StronaRekordu(fd, 4).pola(58, 60, 8);
    fd.DodajPole(25, 1, 1, 2, kUkrytePole);
    for (int p : {41, 42, 41, 42})
        fd.DodajPole(p, 2, 1, 2, kUkrytePole);
    KorzystajZPitO(fd, kPitO2019);
}

void KorzystajZPitO(engine::FormularzDane& fd, const PozycjePitO& poz) {
    fd.KorzystajZ(
        [&poz](engine::FormularzDane& f, int zmieniona, int sub, bool oblicz) {
            ObliczFormularzDanePITO(poz, f, zmieniona, sub, oblicz);
        },
        [&poz](engine::FormularzDane& f) {
            engine::FormularzZestawienie* z = f.Zestawienie();
            const OtwieraniePitO* o = z ? z->registry().service<OtwieraniePitO>() : nullptr;
            const ZeznanieDlaPitO* zz = poz.zeznanie(f.cZalacznikDo.value_or(QString()));
            if (o && o->UruchomPitO)
                o->UruchomPitO(f.nSklada.value_or(1) - 1, zz ? zz->numer : poz.numerInnegoZeznania,
                               f.nZalacznikNr.value_or(1) - 1);
        });
}

void registerPitOOfYear(engine::FormRegistry& registry, const PozycjePitO& poz,
                  void (*deklaracja)(engine::FormularzDane&)) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PITO"))) d->declare = deklaracja;
    auto uslugi = std::make_shared<UslugiPitOZestawu>(poz);
    registry.provide<zeznania::UslugiPitO>(uslugi);
    registry.provide<engine::UslugiPitODlaUlgiNaDzieci>(uslugi);
    // The year's positions, for the deduction wizards.
    registry.provide<PozycjePitO>(std::make_shared<PozycjePitO>(poz));
}

void registerPitO(engine::FormRegistry& registry) {
    registerPitOOfYear(registry, kPitO2019, InicjalizujFormularzDanePITO);
}

} // namespace pito
