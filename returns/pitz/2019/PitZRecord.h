// The 2019 PIT/Z record: 39 positions, 1 to 26 on page 1 and 27 to 39 on page 2, one sub-field
// each. The order is the file format. Part B has the intellectual-property section (18 to 21),
// its results stand at 22 to 26 and part C starts at 27.
#pragma once

#include "returns/pitz/PitZCompute.h"

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pitz {

inline constexpr int kPozycji = 39;

inline constexpr PozycjePitZ kPitZ2019 = {SekcjaIP{18, 19, 20, 21}, {22, 23, 24, 26, 25}, 27};

// Declares the record on a fresh form data and installs its compute and open blocks.
void InicjalizujFormularzDanePITZ(engine::FormularzDane& fd);

// Installs the declaration and the totals PIT-36 and PIT-36L take (after registerFormTables).
void registerPitZ(engine::FormRegistry& registry);

} // namespace pitz
