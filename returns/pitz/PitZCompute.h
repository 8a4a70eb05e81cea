// The PIT/Z computation: the record's compute hook, and the totals of the annex that the main
// returns take into their business row.
#pragma once

#include "suite/Decimal.h"

#include <QList>
#include <QString>

namespace engine {
class FormularzZestawienie;
class FormularzDane;
} // namespace engine

namespace pitz {

// Derives the person's PIT/Z on the return ("PIT36" or "PIT36L") and answers revenue, costs,
// income, loss and the exempt income (five numbers). Part B when the return is PIT-36 with the
// exemption this year (the set's nPit36Opcja 0), else part C; the other part is cleared.
// `zmieniona` is the position just typed (it keeps its value in a split pair). With
// `zPitB` the person's PIT/B totals replace part B's or part C's first four positions, but only
// when the person has PIT/B copies on that return. Without the annex: a failure message, no
// change, five zeros.
QList<suite::Decimal> OBLICZSUMYPITZ(engine::FormularzZestawienie& z, int osoba, const QString& zeznanie,
                                     int zmieniona = 0, bool zPitB = true);

// Keeps the identification in step with the set and, unless `oblicz` is false (expert mode),
// derives the amounts without taking the PIT/B totals.
void ObliczFormularzDanePITZ(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

} // namespace pitz
