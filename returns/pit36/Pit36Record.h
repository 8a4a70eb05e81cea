// The PIT-36 record: its 475 positions, each with its sub-fields (page fields, totals-window
// cells, hidden values) in a fixed order. The order is the file format: the computation and
// the e-declaration read fixed sub-field indexes, and saved sets hold the contents by it.
#pragma once

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pit36 {

inline constexpr int kPozycji = 475;
inline constexpr int kWierszySumatora = 10; // rows of every totals window of the record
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
