// What both years' PIT/Z records share: the compute and open blocks on a year's table, the
// totals the main returns take, and the way the open block reaches the opener.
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

// Installs the compute block on a year's table and the open block.
void KorzystajZPitZ(engine::FormularzDane& fd, const PozycjePitZ& poz);
// Provides the totals PIT-36 and PIT-36L take, on a year's table.
void udostepnijSumyPitZ(engine::FormRegistry& registry, const PozycjePitZ& poz);

// How the record's open block reaches the opener, which lives with the pages: person counted
// from 0 and main return (0 PIT-36, 1 PIT-36L).
struct OtwieraniePitZ {
    std::function<bool(int, int)> UruchomPitZ;
};

} // namespace pitz
