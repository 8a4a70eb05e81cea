// The PIT-38 record: its 69 positions, each with its sub-fields (page fields, window and
// calculator rows, hidden stores) in a fixed order. The order is the file format: saved sets
// hold the contents by position and sub-field number.
#pragma once

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pit38 {

inline constexpr int kPozycji = 69;

// Declares the record on a fresh form data, offers the statutory rate in both rate positions
// (a set read afterwards puts back what it holds) and installs its compute and open hooks.
// PIT-38's windows take no additional totals, so it installs no hook for that option.
void InicjalizujFormularzDanePIT38(engine::FormularzDane& fd);

// Installs the PIT-38 declaration (after registerFormTables).
void registerPit38(engine::FormRegistry& registry);

} // namespace pit38
