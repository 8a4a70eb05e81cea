/*
 * Binds a year's PIT/O position table to the engine. It installs the record's compute and open
 * hooks, the services that the main returns and the child relief call, and a copy of the table for
 * the deduction wizards. The hooks and services refer to the caller's table, not that copy, so the
 * table must outlive the registry and the records.
 */
#include "returns/pito/PitORecord.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/data/UlgaNaDzieci.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pito/PitOCompute.h"
#include "returns/pito/PitOFigures.h"
#include "returns/pito/PitOPozycje.h"

namespace pito {

namespace {

// The annex's figures for the main returns and the child relief of the set asked about.
class UslugiPitOZestawu : public zeznania::UslugiPitO, public engine::UslugiPitODlaUlgiNaDzieci {
  public:
    // One object serves both interfaces, and each override forwards to the free function with the
    // stored table.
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
    // A reference to the table passed to registerPitOOfYear, not to the copy it provides.
    const PozycjePitO& poz_;
};

} // namespace

int numerZeznania(const QString& kod) {
    if (kod == QLatin1String("PIT36")) return 1;
    if (kod == QLatin1String("PIT37")) return 2;
    if (kod == QLatin1String("PIT28")) return 3;
    // PIT36L and any unlisted code give 4, so an unknown code comes back from kodZeznania as
    // PIT36L.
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

void KorzystajZPitO(engine::FormularzDane& fd, const PozycjePitO& poz) {
    fd.KorzystajZ(
        [&poz](engine::FormularzDane& f, int zmieniona, int sub, bool oblicz) {
            ObliczFormularzDanePITO(poz, f, zmieniona, sub, oblicz);
        },
        [&poz](engine::FormularzDane& f) {
            engine::FormularzZestawienie* z = f.Zestawienie();
            // Without a set, the opener service or its function, opening does nothing.
            const OtwieraniePitO* o = z ? z->registry().service<OtwieraniePitO>() : nullptr;
            const ZeznanieDlaPitO* zz = poz.zeznanie(f.cZalacznikDo.value_or(QString()));
            // Person and copy are stored from 1 and passed from 0. A missing value counts as 1, so
            // unset fields open person 0, copy 0.
            if (o && o->UruchomPitO)
                o->UruchomPitO(f.nSklada.value_or(1) - 1, zz ? zz->numer : poz.numerInnegoZeznania,
                               f.nZalacznikNr.value_or(1) - 1);
        });
}

void registerPitOOfYear(engine::FormRegistry& registry, const PozycjePitO& poz,
                  void (*deklaracja)(engine::FormularzDane&)) {
    // The declaration is installed only if the PITO form is already registered.
    if (engine::FormDef* d = registry.find(QStringLiteral("PITO"))) d->declare = deklaracja;
    // The same object is provided under both service interfaces below.
    auto uslugi = std::make_shared<UslugiPitOZestawu>(poz);
    registry.provide<zeznania::UslugiPitO>(uslugi);
    registry.provide<engine::UslugiPitODlaUlgiNaDzieci>(uslugi);
    // The year's positions, for the deduction wizards.
    registry.provide<PozycjePitO>(std::make_shared<PozycjePitO>(poz));
}

} // namespace pito
