// The PIT/Z computation: the record's compute hook, and the totals of the annex that the main
// returns take into their business row, both walking a year's table of positions.
#pragma once

#include "suite/Decimal.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace engine {
class FormularzZestawienie;
class FormularzDane;
} // namespace engine

namespace pitz {

// Part B's income from qualified intellectual property (2019): the amount typed, the loss
// after it, the income it adds and the exempt income after the addition.
struct SekcjaIP {
    int kwota, strataPo, doDoliczenia, zwolnionyPo;
};

// A year's PIT/Z. Part B's taken totals (6 to 9) and split pairs (10 to 17) stand alike in both
// years; its results and part C move with the intellectual-property section.
struct PozycjePitZ {
    std::optional<SekcjaIP> ip;
    // Part B's results: revenue, costs, income, loss, exempt income.
    std::array<int, 5> wynikiB;
    // Part C's first position (revenue taken); the year, the 20 % amount, the loss and income
    // after the addition, the income after it and the four results follow in that order.
    int pierwszaC;
};

// Derives the person's PIT/Z on the return ("PIT36" or "PIT36L") and answers revenue, costs,
// income, loss and the exempt income (five numbers). Part B when the return is PIT-36 with the
// exemption this year (the set's nPit36Opcja 0), else part C; the other part is cleared.
// `zmieniona` is the position just typed (it keeps its value in a split pair). With
// `zPitB` the person's PIT/B totals on that return replace part B's or part C's first four
// positions, 0 when the person has no PIT/B copy there. Without the annex: a failure message,
// no change, five zeros.
QList<suite::Decimal> OBLICZSUMYPITZ(engine::FormularzZestawienie& z, int osoba, const QString& zeznanie,
                                     int zmieniona, bool zPitB, const PozycjePitZ& poz);

// Keeps the identification in step with the set and, unless `oblicz` is false (expert mode),
// derives the amounts without taking the PIT/B totals.
void ObliczFormularzDanePITZ(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz,
                             const PozycjePitZ& poz);

} // namespace pitz
