// The 2019 PIT-39 record (variant 10): its 55 positions, each with its sub-fields (page fields,
// window and calculator rows, hidden stores) in a fixed order, and the table of rules the shared
// PIT-39 computation runs on. The order is the file format: saved sets hold the contents by
// position and sub-field number.
#pragma once

#include "returns/pit39/Pit39Compute.h"

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pit39 {

inline constexpr int kPozycji = 55;

extern const PozycjePit39 kPit39_2019;

// The 2019 computation: the shared one over kPit39_2019.
void ObliczFormularzDanePIT39(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

// Declares the record on a fresh form data and installs its compute and open hooks. PIT-39's
// windows take no additional totals, so it installs no hook for that option.
void InicjalizujFormularzDanePIT39(engine::FormularzDane& fd);

// Installs the PIT-39 declaration (after registerFormTables).
void registerPit39(engine::FormRegistry& registry);

} // namespace pit39
