// The 2019 PIT/B (17) record: 34 positions bound to the two pages; the partnership block
// (positions 11 to 21) is shown twice on page 1, one sub-field per block. The order of the
// sub-fields is the file format.
#pragma once

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pitb {

inline constexpr int kPozycji = 34;

// Declares the record on a fresh form data and installs its compute and open blocks.
void InicjalizujFormularzDanePITB(engine::FormularzDane& fd);

// Installs the declaration, the totals the main returns take and the sums the annex's
// e-declaration writes (after registerFormTables).
void registerPitB(engine::FormRegistry& registry);

} // namespace pitb
