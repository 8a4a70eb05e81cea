// The PIT/DS record: 28 positions (2018: 31, part E's 29 and 30 on page 3 and 31 with no
// sub-field); the section rows of parts B (7 to 13) and C (14 to 24) hold
// three sub-fields each, one per row. The order of the sub-fields is the file format.
//
// A set holds one record per copy: person, main return ("PIT36" or "PIT36L") and copy number.
// Copy 1 carries part D, the person's totals over every copy on that return.
#pragma once

#include "returns/pitds/PitDSTable.h"

#include <functional>

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pitds {

inline constexpr int kWierszy = 3;

// Declares the record on a fresh form data and installs its compute and open blocks, for the
// year of `t`.
void InicjalizujFormularzDanePITDS(engine::FormularzDane& fd, const TabelaPitDS& t);

// How the record's open block reaches the opener, which lives with the pages: person counted
// from 0, main return (0 PIT-36, 1 PIT-36L), copy index counted from 0.
struct OtwieraniePitDS {
    std::function<bool(int, int, int)> UruchomPitDS;
};

// Installs the declaration and the totals the main returns take, for the year of `t`.
void registerPitDS(engine::FormRegistry& registry, const TabelaPitDS& t);

} // namespace pitds
