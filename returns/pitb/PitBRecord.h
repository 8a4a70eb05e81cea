// The PIT/B record: 34 positions bound to the two pages; the partnership block (positions 11
// to 21) is shown twice on page 1, one sub-field per block. The order of the sub-fields is the
// file format.
//
// A set holds one record per copy: person, main return ("PIT36" or "PIT36L") and copy number.
// Copy 1 carries part D, the person's totals over every copy on that return.
#pragma once

#include <functional>

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pitb {

inline constexpr int kPozycji = 34;

// Declares the record on a fresh form data and installs its compute and open blocks.
void InicjalizujFormularzDanePITB(engine::FormularzDane& fd);

// How the record's open block reaches the opener, which lives with the pages: person counted
// from 0, main return (0 PIT-36, 1 PIT-36L), copy index counted from 0.
struct OtwieraniePitB {
    std::function<bool(int, int, int)> UruchomPitB;
};

// Installs the declaration, the totals the main returns take and the sums the annex's
// e-declaration writes (after registerFormTables).
void registerPitB(engine::FormRegistry& registry);

} // namespace pitb
