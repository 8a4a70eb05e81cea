// The PIT/D record: 35 positions on two pages and the interest worksheet (totals window 1).
// One PIT/D serves the whole set; the set says whose return it goes with (nPitDKogo,
// nPitDGdzie). The order of the sub-fields is the file format.
#pragma once

#include "returns/pitd/PitDTable.h"

#include <functional>

namespace engine {
class FormRegistry;
class FormularzDane;
class FormularzZestawienie;
} // namespace engine

namespace pitd {

inline constexpr int kPozycji = 35;
// The first positions of the three deduction blocks: B.1 interest, B.3 from income, C from tax.
inline constexpr int kOdsetki = 10, kOdDochodu = 20, kOdPodatku = 29;

// The set's PIT/D record; null when the set holds none.
engine::FormularzDane* rekordPitD(const engine::FormularzZestawienie& z);

// Declares the record on a fresh form data and installs its compute block, for the year of
// `t`, and its open block.
void InicjalizujFormularzDanePITD(engine::FormularzDane& fd, const TabelaPitD& t);

// How the record's open block reaches the PIT/D window, which lives with the pages.
struct OtwieraniePitD {
    std::function<bool()> UruchomPitD;
};

// Installs the declaration and the services PIT/D offers the main returns (after
// registerFormTables) for the year of `t`.
void registerPitD(engine::FormRegistry& registry, const TabelaPitD& t);

} // namespace pitd
