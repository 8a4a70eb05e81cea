// The PIT/DS computation: the record's compute hook, and the person's totals over the copies on
// a return, which part D of copy 1 and the main returns take.
#pragma once

#include "returns/pitds/PitDSTable.h"
#include "suite/Decimal.h"

#include <QList>
#include <QString>

namespace engine {
class FormularzDane;
class FormularzZestawienie;
} // namespace engine

namespace pitds {

// Copies of the person's PIT/DS on the return ("PIT36", any other PIT-36L).
int liczbaKopii(const engine::FormularzZestawienie& z, int osoba, const QString& zeznanie);

// A section number as the form shows it: two digits with a leading zero, "" for none (0, empty
// or not a number); from 100 on, the number as it is.
QString numerDzialu(suite::Decimal numer);

// Revenue, costs, income and loss over the person's copies on the return: part B's revenue and
// costs and part C's attributable ones; a missing copy number is skipped.
QList<suite::Decimal> OBLICZSUMYPITDS(const engine::FormularzZestawienie& z, int osoba, const QString& zeznanie);

// Keeps the identification in step with the set and, unless `oblicz` is false (expert mode):
// checks the NIP, numbers the copies, computes the rows, and part D on copy 1 (zeros on the
// others); computing any copy refreshes copy 1's part D. With part E in the year's table, copy 1
// answers an unanswered question 29 or 30 with 2 (no) and the other copies hold 0 there.
void ObliczFormularzDanePITDS(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz, const TabelaPitDS& t);

} // namespace pitds
