// The 2019 PIT-37 (form variant 26): its record and table over the shared computation.
#pragma once

#include "returns/common/PozycjePit11.h"

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pit37 {

inline constexpr int kPozycji = 151;

struct PozycjePit37;
extern const PozycjePit37 kPit37_2019;

// Where the PIT-11 wizard writes its sums on the 2019 PIT-37.
zeznania::PozycjePit11Zeznania pozycjePit11_2019();

// Declares the 2019 record on a fresh form data; the set's settlement mode at this moment fixes
// the windows of the spouse's contribution positions.
void InicjalizujFormularzDanePIT37(engine::FormularzDane& fd);
// Re-declares the 2019 record when the set's settlement mode no longer matches the one it was
// declared for (see the overload taking a table).
bool DostosujRekordPIT37(engine::FormularzDane& fd);
// The 2019 computation: the shared one over the 2019 table.
void ObliczFormularzDanePIT37(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

// Installs the 2019 declaration in the registry (after registerFormTables).
void registerPit37(engine::FormRegistry& registry);

} // namespace pit37
