// The 2018 PIT-37 (form variant 25): its record and table over the shared computation. It has
// no part of exempt revenue, no kind of correction and no second line of personally performed
// activity, so its positions run lower than 2019's and the spouse's income rows are 31 on.
#pragma once

#include "returns/common/PozycjePit11.h"

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pit37 {

struct PozycjePit37;
extern const PozycjePit37 kPit37_2018;

// Where the PIT-11 wizard writes its sums on the 2018 PIT-37.
zeznania::PozycjePit11Zeznania pozycjePit11_2018();

// Declares the 2018 record on a fresh form data; the set's settlement mode fixes the windows
// of the spouse's contribution positions.
void InicjalizujFormularzDanePIT37_2018(engine::FormularzDane& fd);

// Installs the 2018 declaration in the registry (after registerFormTables).
void registerPit37_2018(engine::FormRegistry& registry);

} // namespace pit37
