// The 2019 PIT/ZG (7) record: 37 positions, one copy per country and person. Positions 30, 32,
// 34 and 36 keep the foreign-income calculator's revenue and costs in sub-fields 2 and 3
// (window 96). The order of the sub-fields is the file format.
#pragma once

#include "returns/pitzg/PozycjePitZG.h"

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pitzg {

inline constexpr int kPozycji = 37;

// C.3 has two incomes for PIT-38, C.4 follows them at 36 and 37.
inline constexpr DochodZKalkulatora kDochodyPit38_2019[] = {{32, 33}, {34, 35}};
inline constexpr DochodZKalkulatora kDochodyPit39_2019[] = {{36, 37}};
inline constexpr SekcjaZeznania kSekcje2019[] = {{"PIT36L", kPit36L, kDochodyPit36L},
                                                 {"PIT38", kPit38, kDochodyPit38_2019},
                                                 {"PIT39", kPit39, kDochodyPit39_2019}};

inline constexpr PozycjePitZG kPitZG2019 = {kWierszeC1, 27, 28, 29, kSekcje2019};

// Declares the record on a fresh form data and installs its compute and open blocks.
void InicjalizujFormularzDanePITZG(engine::FormularzDane& fd);

// The record's compute hook: the annex's computation on the 2019 positions.
void ObliczFormularzDanePITZG(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

// Installs the declaration, and the copy queries for the main returns, their e-declarations
// and the calculators (after registerFormTables).
void registerPitZG(engine::FormRegistry& registry);

} // namespace pitzg
