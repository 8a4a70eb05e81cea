// The 2018 PIT-28/B (15) record: 102 positions, 1 to 35 on page 1 (field = position) and 36 to
// 76 on page 2 (field = position − 35); 77 to 102 have no field and hold nothing. The second
// partnership (C.2) is the first's positions plus 29, C.3 sums both from 65.
#pragma once

#include "returns/pit28b/Pit28BRecord.h"

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pit28b {

inline constexpr int kPozycji2018 = 102;
inline constexpr int kPierwszaPozycjaStrony2_2018 = 36;
inline constexpr int kOstatniePole2018 = 76;

inline constexpr PozycjePit28B kPit28B2018 = {.bloki = {{0, 1}, {29, 1}}, .sumy = 65};

// Declares the 2018 record on a fresh form data and installs its compute and open blocks.
void InicjalizujFormularzDanePIT28B_2018(engine::FormularzDane& fd);

// Installs the 2018 declaration, the totals the 2018 PIT-28 takes and the e-declaration (after
// registerFormTables).
void registerPit28B_2018(engine::FormRegistry& registry);

} // namespace pit28b
