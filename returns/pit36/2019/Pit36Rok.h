// The 2019 PIT-36 (form variant 27): its record of 475 positions on eight pages and its table
// over the shared computation. Its spouse's income rows are 57 on (2018: 55), and its part C
// keeps each box and year of adding back as a position of its own.
#pragma once

#include "returns/common/PozycjePit11.h"

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pit36 {

struct PozycjePit36;
struct OknaRekordu;
extern const PozycjePit36 kPit36_2019;
extern const OknaRekordu& kOknaRekordu2019; // its windows, as the record lays them out

// Where the PIT-11 wizard writes its sums on the 2019 PIT-36.
zeznania::PozycjePit11Zeznania pozycjePit11_2019();

inline constexpr int kPozycji = 475;
inline constexpr int kPrzesuniecieMalzonka = 57; // spouse's income-table position less the taxpayer's

// Declares the record on a fresh form data; the set's settlement mode at this moment fixes
// the spouse's cells of the contribution, foreign-tax and calculator windows.
void InicjalizujFormularzDanePIT36(engine::FormularzDane& fd);

// True when the record was declared for spouses settling jointly.
bool rekordWspolny(const engine::FormularzDane& fd);

// Re-declares the record when the set's settlement mode no longer matches the one it was
// declared for, moving every value into its place in the new layout (a window row stays the
// same row, a hidden value the same hidden value). On a return of one person the spouse's
// window rows are kept aside, counted nowhere, until the spouses settle jointly again. True
// when the layout changed.
bool DostosujRekordPIT36(engine::FormularzDane& fd);

// The set's additional-totals option switched: re-totals the windows of the PIT-36 on screen
// (the contribution windows, then the income-table windows of both persons); nothing when
// the form on screen is not a PIT-36.
void ZMIENIONODODATKOWESUMATORYPIT36(engine::FormularzDane& fd, bool wartosc);

// Installs the PIT-36 declaration in the registry (after registerFormTables).
void registerPit36(engine::FormRegistry& registry);

} // namespace pit36
