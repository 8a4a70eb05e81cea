// The 2018 PIT/B computation: the record's compute hook, and the totals of a person's copies on
// a return that the 2018 PIT-36, PIT-36L, PIT/Z and PIT/BR take.
#pragma once

#include "suite/Decimal.h"

#include <QList>
#include <QString>

namespace engine {
class FormularzDane;
class FormularzZestawienie;
} // namespace engine

namespace pitb {

// First position of each partnership block (C.1 to C.3), eleven positions each.
inline constexpr int kSpolki2018[] = {19, 30, 41};

// Revenue, costs, income and loss over every copy of the person on the return ("PIT36", any
// other PIT-36L): the revenue and costs of the activities and the taxpayer's parts of the
// partnerships, netted once; zeros without a copy.
QList<suite::Decimal> OBLICZSUMYPITB2018(const engine::FormularzZestawienie& z, int osoba, const QString& zeznanie);

// Keeps the identification in step with the set and, unless `oblicz` is false (expert mode):
// checks a typed NIP, numbers the copies, computes parts B and C, part D (on copy 1; zeros on
// the others) and part E (copy 1's answers). Computing any copy refreshes copy 1's part D.
void ObliczFormularzDanePITB2018(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

} // namespace pitb
