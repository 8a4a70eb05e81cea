// The PIT-36 computation: the compute hook of the record, run after every change on a page
// (with the changed position and sub-field) and with position 0 for a full recompute; the
// tax by the scale; and the focus hook of the summed contribution positions.
#pragma once

#include "suite/Decimal.h"

#include <QString>
#include <optional>

namespace engine {
class FormularzDane;
}

namespace pit36 {

struct PozycjePit36;

// Brings every derived position up to date in three stages: annexes and identification;
// checks, options, PIT/Z and the income table; deductions, tax and settlement. With `oblicz`
// false (expert mode) only the first stage runs, and it leaves the annex rows as typed.
// Reads the positions of the year's table `poz`.
void ObliczFormularzDanePIT36(const PozycjePit36& poz, engine::FormularzDane& fd, int zmieniona, int sub,
                              bool oblicz);

// The tax of part H: the scale on the tax base, halved income and doubled tax for every way
// of taxation but the individual one, and the rate raised by foreign income applied to the
// domestic base only; never negative. Rounded to grosze before the doubling or after it, as
// the year's table says.
suite::Decimal POLICZPIT36PODATEK(const PozycjePit36& poz, const engine::FormularzDane& fd);

// What the field of a summed contribution position shows when the focus enters it while
// the set's additional totals windows are off: the sum of its first three rows. Nothing for
// any other field, or with the additional windows on.
// The summed positions are the year's contributions (`poz.skladki`).
std::optional<QString> tekstPolaSumowanegoPIT36(const engine::FormularzDane& fd, int strona, int pole,
                                                const PozycjePit36& poz);

// The focus hook of pages 3 and 4 of the open PIT-36: writes that sum into the page field.
void NaZmianePolaPit36(int strona, int poleOtrzymujace, int poleTracace, const PozycjePit36& poz);

} // namespace pit36
