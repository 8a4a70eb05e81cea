// The 2019 PIT-38 record (variant 14): its 69 positions, each with its sub-fields (page fields,
// window and calculator rows, hidden stores) in a fixed order, and the table of positions and
// rules the shared PIT-38 computation runs on. The order is the file format: saved sets hold the
// contents by position and sub-field number.
#pragma once

#include "returns/pit38/Pit38Compute.h"

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pit38 {

inline constexpr int kPozycji = 69;

extern const PozycjePit38 kPit38_2019;

// Other revenue and costs: the sums of their two window rows (typed, and from PIT/ZG).
inline constexpr int kInnePrzychody = 22, kInneKoszty = 23;

// The 2019 computation: the shared one over kPit38_2019.
void ObliczFormularzDanePIT38(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

// Declares the record on a fresh form data, offers the statutory rate in both rate positions
// (a set read afterwards puts back what it holds) and installs its compute and open hooks.
// PIT-38's windows take no additional totals, so it installs no hook for that option.
void InicjalizujFormularzDanePIT38(engine::FormularzDane& fd);

// Installs the PIT-38 declaration (after registerFormTables).
void registerPit38(engine::FormRegistry& registry);

} // namespace pit38
