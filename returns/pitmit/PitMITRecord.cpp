/*
 * Keeps a PIT/MIT record's header in step with the set. It writes the count of copies on the
 * chosen main return into position 5. Copy 1 exchanges the whole identification and the year with
 * the person's data in the set. Later copies exchange only the identifier, and always take the
 * year from the set.
 */
#include "returns/pitmit/PitMITRecord.h"

#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/KopieZalacznika.h"
#include "returns/common/WymianaDanychOsoby.h"

namespace pitmit {

namespace {

// kIdentyfikator is the first three entries of kOsoba: the only fields that copies after the first
// exchange with the set.
constexpr zeznania::PoleDanychOsoby kIdentyfikator[] = {{1, 1, 14}, {1, 2, 1}, {1, 3, 13}};
constexpr zeznania::PoleDanychOsoby kOsoba[] = {{1, 1, 14}, {1, 2, 1}, {1, 3, 13}, {6, 1, 3}, {7, 1, 4}, {8, 1, 8}};

// The count is read from the PIT-36 or the PIT-36L counter of the set, chosen by the return code.
int liczbaKopiiMIT(const engine::FormularzZestawienie& z, int osoba, const QString& zeznanie) {
    return zeznania::kopiiNaZeznaniu(z, osoba, zeznanie, &engine::FormularzZestawienie::nPit36PitMIT,
                                     &engine::FormularzZestawienie::nPit36LPitMIT);
}

} // namespace

void ObliczDanePitMIT(engine::FormularzDane& fd, int zmieniona, int, bool oblicz) {
    engine::FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    const int osoba = fd.KtoSklada();
    if (!zeznania::osobaZestawu(osoba)) return;
    // A record with no main return is counted as attached to PIT-36.
    const QString zeznanie = fd.cZalacznikDo.value_or(QStringLiteral("PIT36"));
    if (oblicz) fd.T(5, zeznania::dwaZnaki(liczbaKopiiMIT(*z, osoba, zeznanie)));
    engine::DaneOsobowe& dane = z->aDaneOsobowe[osoba];
    // A record with no copy number is treated as copy 1.
    if (fd.nZalacznikNr.value_or(1) > 1) {
        zeznania::wymienDaneOsoby(fd, dane, kIdentyfikator, zmieniona == 1);
        fd.T(4, z->cRok);
        return;
    }
    // A change of position 1, 4, 6, 7 or 8 makes the record the source, so its data and year go
    // into the set. Any other change, including recomputation, pulls them from the set. A change
    // of position 1 first derives the birth date into position 8, before the exchange reads it.
    const bool zFormularza = zmieniona == 1 || zmieniona == 4 || (zmieniona >= 6 && zmieniona <= 8);
    if (zmieniona == 1) zeznania::dataUrodzeniaZPeselu(fd, 1, 8);
    zeznania::wymienDaneOsoby(fd, dane, kOsoba, zFormularza);
    if (zFormularza)
        z->cRok = fd.Pole(4);
    else
        fd.T(4, z->cRok);
}

} // namespace pitmit
