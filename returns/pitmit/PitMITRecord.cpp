#include "returns/pitmit/PitMITRecord.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/KopieZalacznika.h"
#include "returns/common/WymianaDanychOsoby.h"

namespace pitmit {

namespace {

const QString kKodMIT = QStringLiteral("PITMIT");

constexpr zeznania::PoleDanychOsoby kIdentyfikator[] = {{1, 1, 14}, {1, 2, 1}, {1, 3, 13}};
constexpr zeznania::PoleDanychOsoby kOsoba[] = {{1, 1, 14}, {1, 2, 1}, {1, 3, 13}, {6, 1, 3}, {7, 1, 4}, {8, 1, 8}};

int liczbaKopiiMIT(const engine::FormularzZestawienie& z, int osoba, const QString& zeznanie) {
    return zeznania::kopiiNaZeznaniu(z, osoba, zeznanie, &engine::FormularzZestawienie::nPit36PitMIT,
                                     &engine::FormularzZestawienie::nPit36LPitMIT);
}

} // namespace

void InicjalizujFormularzDanePITMIT(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji);
    int pole = 1;
    const auto dodaj = [&](int pozycja) { fd.DodajPole(pozycja, 1, pole++); };
    for (int i = 0; i < 3; ++i)
        dodaj(1);
    dodaj(2);
    for (int p = 4; p <= 8; ++p)
        dodaj(p);
    for (int w = 1; w <= kWierszy; ++w) {
        dodaj(9);
        dodaj(10);
    }
    for (int p = 11; p <= 22; ++p)
        dodaj(p);
    fd.KorzystajZ(ObliczDanePitMIT, zeznania::blokOtwarcia(&OtwieraniePitMIT::UruchomPitMIT));
}

void ObliczDanePitMIT(engine::FormularzDane& fd, int zmieniona, int, bool oblicz) {
    engine::FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    const int osoba = fd.KtoSklada();
    if (!zeznania::osobaZestawu(osoba)) return;
    const QString zeznanie = fd.cZalacznikDo.value_or(QStringLiteral("PIT36"));
    if (oblicz) fd.T(5, zeznania::dwaZnaki(liczbaKopiiMIT(*z, osoba, zeznanie)));
    engine::DaneOsobowe& dane = z->aDaneOsobowe[osoba];
    if (fd.nZalacznikNr.value_or(1) > 1) {
        zeznania::wymienDaneOsoby(fd, dane, kIdentyfikator, zmieniona == 1);
        fd.T(4, z->cRok);
        return;
    }
    const bool zFormularza = zmieniona == 1 || zmieniona == 4 || (zmieniona >= 6 && zmieniona <= 8);
    if (zmieniona == 1) zeznania::dataUrodzeniaZPeselu(fd, 1, 8);
    zeznania::wymienDaneOsoby(fd, dane, kOsoba, zFormularza);
    if (zFormularza)
        z->cRok = fd.Pole(4);
    else
        fd.T(4, z->cRok);
}

void registerPitMIT(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(kKodMIT)) d->declare = InicjalizujFormularzDanePITMIT;
}

} // namespace pitmit
