// The PIT/Z record: 39 positions, 1 to 26 on page 1 and 27 to 39 on page 2, one sub-field
// each. The order is the file format.
//
// A set holds one record per person and main return ("PIT36" or "PIT36L").
#pragma once

#include "returns/pitz/PitZCompute.h"

#include <functional>

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pitz {

inline constexpr int kPozycji = 39;

// Declares the record on a fresh form data and installs its compute and open blocks.
void InicjalizujFormularzDanePITZ(engine::FormularzDane& fd);

// Installs the compute block on a year's table and the open block.
void KorzystajZPitZ(engine::FormularzDane& fd, const PozycjePitZ& poz);
// Provides the totals PIT-36 and PIT-36L take, on a year's table.
void udostepnijSumyPitZ(engine::FormRegistry& registry, const PozycjePitZ& poz);

// How the record's open block reaches the opener, which lives with the pages: person counted
// from 0 and main return (0 PIT-36, 1 PIT-36L).
struct OtwieraniePitZ {
    std::function<bool(int, int)> UruchomPitZ;
};

// Installs the declaration and the totals PIT-36 and PIT-36L take (after registerFormTables).
void registerPitZ(engine::FormRegistry& registry);

} // namespace pitz
