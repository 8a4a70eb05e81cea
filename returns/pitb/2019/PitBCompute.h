// The 2019 PIT/B computation: the record's compute hook, and part D of a person's copies on a
// return, which the main returns, PIT/Z and the PIT/BR cap take as the PIT/B totals.
#pragma once

#include "returns/pitb/PitBCompute.h"
#include "returns/pitb/edeclaration/SumyPitB.h"
#include "suite/Decimal.h"

#include <QList>
#include <QString>

namespace engine {
class FormularzDane;
class FormularzZestawienie;
} // namespace engine

namespace pitb {

// Part D, positions 22 to 33, of the person's copies on the return: summed from every copy's
// part B and C as they stand, with the intellectual-property income of copy 1, each value as
// the record stores it (2 decimals; 26 as typed); beside it part B's revenue and costs of every
// copy. The copies' page and the e-declaration both take these.
edeclaration::SumyPitB czescD(const engine::FormularzZestawienie& z, int osoba, const QString& zeznanie);

// Revenue, costs, income and loss of the person's copies on the return: part D as it stands
// (in expert mode, what the copies hold in 30 to 33); zeros without a copy.
QList<suite::Decimal> OBLICZSUMYPITB(const engine::FormularzZestawienie& z, int osoba, const QString& zeznanie);

// Keeps the identification in step with the set and, unless `oblicz` is false (expert mode):
// checks the NIP, numbers the copies, computes parts B and C, and part D on copy 1 (zeros on
// the others); computing any copy refreshes copy 1's part D.
void ObliczFormularzDanePITB(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

} // namespace pitb
