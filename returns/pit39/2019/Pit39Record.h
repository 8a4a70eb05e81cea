// The PIT-39 record: its 55 positions, each with its sub-fields (page fields, window and
// calculator rows, hidden stores) in a fixed order. The order is the file format: saved sets
// hold the contents by position and sub-field number.
#pragma once

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pit39 {

inline constexpr int kPozycji = 55;

// Declares the record on a fresh form data and installs its compute and open hooks. PIT-39's
// windows take no additional totals, so it installs no hook for that option.
void InicjalizujFormularzDanePIT39(engine::FormularzDane& fd);

// Installs the PIT-39 declaration (after registerFormTables).
void registerPit39(engine::FormRegistry& registry);

} // namespace pit39
