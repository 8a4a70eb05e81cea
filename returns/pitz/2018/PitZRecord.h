// The 2018 PIT/Z record: 36 positions, 1 to 22 on page 1 (slot = position) and 23 to 35 on page 2
// (slot = position − 22), one sub-field each; position 36 has none. The order of the sub-fields
// is the file format. Part B has no intellectual-property section, so its results stand at 18 to
// 22 and part C starts at 23; the computation and totals are the annex's own, read by this table.
#pragma once

#include "returns/pitz/PitZCompute.h"

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pitz {

inline constexpr int kPozycji2018 = 36;
inline constexpr int kOstatniaNaStronach2018 = 35;
inline constexpr int kPierwszaStrony2_2018 = 23;

inline constexpr PozycjePitZ kPitZ2018 = {std::nullopt, {18, 19, 20, 21, 22}, kPierwszaStrony2_2018};

// Declares the record on a fresh form data and installs its compute and open blocks.
void InicjalizujFormularzDanePITZ2018(engine::FormularzDane& fd);

// Installs the declaration, the totals the 2018 PIT-36 and PIT-36L take and the annex's
// e-declaration (after registerFormTables).
void registerPitZ_2018(engine::FormRegistry& registry);

} // namespace pitz
