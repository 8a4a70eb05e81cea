// What both years' PIT/ZG records share: the compute and open blocks on a year's positions, the
// copy queries, and the foreign-income calculator's window behind the income rows.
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

inline constexpr int kOknoDochoduZagranicznego = 96;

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

} // namespace pitzg
