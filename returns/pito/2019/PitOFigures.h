// The figures PIT/O and its main return exchange (PitOFigures.h), read by the 2019 table.
#pragma once

#include "suite/Decimal.h"

#include <QString>

namespace engine {
class FormularzZestawienie;
} // namespace engine

namespace pito {

suite::Decimal ODLICZENIAPITO(engine::FormularzZestawienie& z, int osoba, int rodzaj, const QString& zeznanie);
suite::Decimal LIMITZPODATKUPITO(const engine::FormularzZestawienie& z, int osoba, const QString& zeznanie);
suite::Decimal LIMITNADZIECIPOLICZPITO(engine::FormularzZestawienie& z, int osoba, const QString& zeznanie);
suite::Decimal WPISANEODLICZENIEZTYTULUDZIECIPITO(const engine::FormularzZestawienie& z, int osoba,
                                                   const QString& zeznanie);

} // namespace pito
