// The 2018 PIT-38 record (variant 13): its 59 positions on two pages, no virtual-currency part,
// and the table of positions and rules the shared PIT-38 computation runs on. The order of the
// sub-fields is the 2018 file format.
#pragma once

#include "returns/pit38/Pit38Compute.h"

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pit38::rok2018 {

inline constexpr int kPozycji = 59;

extern const PozycjePit38 kPit38;

// Declares the record on a fresh form data, offers the statutory rate and installs the compute
// and open hooks.
void InicjalizujFormularzDanePIT38(engine::FormularzDane& fd);

// The 2018 computation: the shared one over kPit38.
void ObliczFormularzDanePIT38(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

// Installs the declaration (after registerFormTables).
void registerPit38_2018(engine::FormRegistry& registry);

} // namespace pit38::rok2018
