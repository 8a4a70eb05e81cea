// The 2018 PIT/ZG record: 35 positions on one page, one copy per country and person. Positions
// 30, 32 and 34 keep the foreign-income calculator's revenue and costs in sub-fields 2 and 3
// (window 96). The order of the sub-fields is the file format. Computation, copy queries and
// e-declaration are the annex's own, read by the 2018 table.
#pragma once

#include "returns/pitzg/PozycjePitZG.h"

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pitzg {

inline constexpr int kPozycji2018 = 35;

// C.3 has one income for PIT-38, C.4 follows it at 34 and 35.
inline constexpr DochodZKalkulatora kDochodyPit38_2018[] = {{32, 33}};
inline constexpr DochodZKalkulatora kDochodyPit39_2018[] = {{34, 35}};
inline constexpr SekcjaZeznania kSekcje2018[] = {{"PIT36L", kPit36L, kDochodyPit36L},
                                                 {"PIT38", kPit38, kDochodyPit38_2018},
                                                 {"PIT39", kPit39, kDochodyPit39_2018}};
inline constexpr PozycjePitZG kPitZG2018 = {kWierszeC1, 27, 28, 29, kSekcje2018};

// Declares the record on a fresh form data and installs its compute and open blocks.
void InicjalizujFormularzDanePITZG2018(engine::FormularzDane& fd);

// Installs the declaration, and the copy queries for the main returns, their e-declarations
// and the calculators (after registerFormTables).
void registerPitZG_2018(engine::FormRegistry& registry);

} // namespace pitzg
