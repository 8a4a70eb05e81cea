// The PIT/D computation: identification in step with the set, the identifier checks and the
// three deduction blocks; the share of each block a main return asks for; and the main
// returns' recomputation after the annex changed.
#pragma once

#include "returns/pitd/PitDTable.h"
#include "suite/Decimal.h"

#include <QString>

namespace engine {
class FormularzDane;
class FormularzZestawienie;
} // namespace engine

namespace pitd {

// The record's compute block for the year of `t`: `zmieniona` 0 for a whole recomputation;
// `oblicz` false in expert mode, where only the identification follows the set.
void ObliczFormularzDanePITD(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz, const TabelaPitD& t);

// The savings limit as the year's form prints it: whole złoty, thousands apart by the table's
// separator ("11 340", "11.340").
QString limitOszczednosci(suite::Decimal limit, const TabelaPitD& t);

// One deduction block from its total N: the split between PIT-28 (N+1) and PIT-36/PIT-37 (N+2),
// then each side's application columns (N+3, N+4 and N+5, N+6). `kolumny` as the placement's
// column codes. Where the user chooses the split, the part typed is capped by the total.
void ObliczFormularzDanePITDOdliczenia(engine::FormularzDane& fd, int zmieniona, bool aktywny28,
                                       bool aktywny3637, bool wniosek28, bool wniosek3637, int kolumny28,
                                       int kolumny3637, int N);

// The block `rodzaj` (0 B.1, 1 B.3, any other C) of set `z` that belongs on the return of
// person `osoba`; `rodzajZeznania` 2 for PIT-28, any other for PIT-36 or PIT-37. 0 without a
// PIT/D or a side for that return.
suite::Decimal ODLICZENIAPITD(engine::FormularzZestawienie& z, int osoba, int rodzaj, int rodzajZeznania);

// Recomputes the main returns so they take up the annex's amounts: each person's PIT-36,
// PIT-37 and PIT-28 (filled from its annexes first); only the taxpayer's in a joint set; never
// the form open on screen.
void PODLICZDLAPITD(engine::FormularzZestawienie& z);

} // namespace pitd
