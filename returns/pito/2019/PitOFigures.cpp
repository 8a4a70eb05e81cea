/*
 * Binds the year-generic PIT/O figures to the 2019 position table, so callers reading the 2019
 * table pass only the set, the person and the return code.
 */
#include "returns/pito/2019/PitOFigures.h"

#include "returns/pito/2019/PitORok.h"
#include "returns/pito/PitOFigures.h"
#include "returns/pito/PitOPozycje.h"

namespace pito {

using engine::FormularzZestawienie;
using suite::Decimal;

// Each wrapper adds kPitO2019 as the first argument and returns the shared result unchanged.
Decimal ODLICZENIAPITO(FormularzZestawienie& z, int osoba, int rodzaj, const QString& kod) {
    return ODLICZENIAPITO(kPitO2019, z, osoba, rodzaj, kod);
}
Decimal LIMITZPODATKUPITO(const FormularzZestawienie& z, int osoba, const QString& kod) {
    return LIMITZPODATKUPITO(kPitO2019, z, osoba, kod);
}
Decimal LIMITNADZIECIPOLICZPITO(FormularzZestawienie& z, int osoba, const QString& kod) {
    return LIMITNADZIECIPOLICZPITO(kPitO2019, z, osoba, kod);
}
Decimal WPISANEODLICZENIEZTYTULUDZIECIPITO(const FormularzZestawienie& z, int osoba, const QString& kod) {
    return WPISANEODLICZENIEZTYTULUDZIECIPITO(kPitO2019, z, osoba, kod);
}

} // namespace pito
