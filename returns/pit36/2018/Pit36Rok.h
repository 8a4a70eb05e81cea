// The 2018 PIT-36 (form variant 26): its record of 444 positions on seven pages and its table
// over the shared computation. Its spouse's income rows are 55 on (2019: 57), and its part C
// keeps the years of adding back as sub-fields of one position.
#pragma once

#include "returns/common/PozycjePit11.h"

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pit36 {

struct PozycjePit36;
struct OknaRekordu;
extern const PozycjePit36 kPit36_2018;
extern const OknaRekordu& kOknaRekordu2018; // its windows, as the record lays them out

// Where the PIT-11 wizard writes its sums on the 2018 PIT-36.
zeznania::PozycjePit11Zeznania pozycjePit11_2018();

inline constexpr int kPozycji2018 = 444;
inline constexpr int kPrzesuniecieMalzonka2018 = 55;

// Declares the 2018 record on a fresh form data; the set's settlement mode at this moment
// fixes the spouse's cells of the contribution, foreign-tax and calculator windows.
void InicjalizujFormularzDanePIT36_2018(engine::FormularzDane& fd);

// Re-declares the 2018 record when the set's settlement mode no longer matches the one it was
// declared for, every value keeping its place; true when the layout changed.
bool DostosujRekordPIT36_2018(engine::FormularzDane& fd);

// The compute hook of the 2018 record: the shared computation on the 2018 table.
void ObliczFormularzDanePIT36_2018(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

// Installs the 2018 declaration in the registry (after registerFormTables).
void registerPit36_2018(engine::FormRegistry& registry);

} // namespace pit36
