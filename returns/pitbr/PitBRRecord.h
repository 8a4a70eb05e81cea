// The PIT/BR record: 74 positions on four pages; the research units (positions 63 to 72, 2018:
// to 73) have one sub-field per unit, the first on page 3 and the other two on page 4; position
// 3 and those after the units are on no page. The order of the sub-fields is the file format.
//
// A set holds one record per copy: person, main return ("PIT36" or "PIT36L") and copy number.
// Copy 1 carries the whole annex; later copies only their header and more research units.
#pragma once

#include "returns/pitbr/PitBRTable.h"

#include <functional>

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pitbr {

inline constexpr int kPozycji = 74;

// Declares the record on a fresh form data and installs its compute and open blocks, for the
// year of `t`.
void InicjalizujFormularzDanePITBR(engine::FormularzDane& fd, const TabelaPitBR& t);

// How the record's open block reaches the opener, which lives with the pages: person counted
// from 0, main return (0 PIT-36, 1 PIT-36L), copy index counted from 0.
struct OtwieraniePitBR {
    std::function<bool(int, int, int)> UruchomPitBR;
};

// Installs the declaration and the deduction the main returns take (after registerFormTables),
// for the year of `t`.
void registerPitBR(engine::FormRegistry& registry, const TabelaPitBR& t);

} // namespace pitbr
