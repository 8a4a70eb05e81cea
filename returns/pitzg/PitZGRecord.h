// The PIT/ZG record: 37 positions, one copy per country and person. Positions 30, 32, 34 and
// 36 keep the foreign-income calculator's revenue and costs in sub-fields 2 and 3 (window 96).
// The order of the sub-fields is the file format.
//
// A copy names the main return it goes with in cInfo, derived by its computation.
#pragma once

#include "returns/pitzg/PozycjePitZG.h"

#include <functional>

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pitzg {

inline constexpr int kPozycji = 37;
inline constexpr int kOknoDochoduZagranicznego = 96;

// Declares the record on a fresh form data and installs its compute and open blocks.
void InicjalizujFormularzDanePITZG(engine::FormularzDane& fd);

// How the record's open block reaches the opener, which lives with the pages: person and copy
// index, both counted from 0.
struct OtwieraniePitZG {
    std::function<bool(int, int)> UruchomPitZG;
};

// Installs the compute hook of the year's positions and the open block on a declared record.
void KorzystajZPitZG(engine::FormularzDane& fd, const PozycjePitZG& poz);
// Provides the copy queries for the main returns, their e-declarations and the calculators,
// read by the year's positions.
void udostepnijKopiePitZG(engine::FormRegistry& registry, const PozycjePitZG& poz);

// Installs the declaration, and the copy queries for the main returns, their e-declarations
// and the calculators (after registerFormTables).
void registerPitZG(engine::FormRegistry& registry);

} // namespace pitzg
