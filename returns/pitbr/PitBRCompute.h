// The PIT/BR computation: the record's compute hook, and the deduction PIT-36 and PIT-36L take.
#pragma once

#include "returns/pitbr/PitBRTable.h"
#include "suite/Decimal.h"

#include <QString>

namespace engine {
class FormularzDane;
class FormularzZestawienie;
} // namespace engine

namespace pitbr {

// Copies of the person's PIT/BR on the return ("PIT36", any other PIT-36L).
int liczbaKopii(const engine::FormularzZestawienie& z, int osoba, const QString& zeznanie);

// Sets the open copy's input switches; a later copy settles its header only; copy 1 keeps its
// header with the set and, in a full run (`pelny`), computes the sums, caps the deduction at
// the person's PIT/B income on the return (outside expert mode) and caps the deductions by
// activity of every copy, for the year of `t`.
void ObliczFormularzDanePitBR(engine::FormularzDane& fd, int zmieniona, int sub, bool pelny, const TabelaPitBR& t);

// The full run of the person's copy 1 on the return, whatever the mode; nothing without one.
void przeliczPitBR(engine::FormularzZestawienie& z, int osoba, const QString& zeznanie, const TabelaPitBR& t);

// Position 43 of the person's copy 1 through its cap; 0 without one and for person 0.
suite::Decimal ODLICZENIAPITBR(const engine::FormularzZestawienie& z, int osoba, const QString& zeznanie);

} // namespace pitbr
