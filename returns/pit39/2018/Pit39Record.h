// The 2018 PIT-39 record (variant 9): its 55 positions on two pages, bound by explicit field
// numbers (page 1's field 30 is the document number), and the table of rules the shared PIT-39
// computation runs on. The order of the sub-fields is the 2018 file format.
#pragma once

#include "returns/pit39/Pit39Compute.h"

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pit39::rok2018 {

inline constexpr int kPozycji = 55;

extern const PozycjePit39 kPit39;

// Declares the record on a fresh form data and installs the compute and open hooks.
void InicjalizujFormularzDanePIT39(engine::FormularzDane& fd);

// The 2018 computation: the shared one over kPit39.
void ObliczFormularzDanePIT39(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

// Installs the declaration (after registerFormTables).
void registerPit39_2018(engine::FormRegistry& registry);

} // namespace pit39::rok2018
