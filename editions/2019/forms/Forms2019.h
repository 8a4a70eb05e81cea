// The forms of the 2019 edition: the registry's tables, then each form module's declaration
// and opener, registered explicitly.
#pragma once

#include "returns/common/PozycjePit11.h"

namespace engine {
class FormRegistry;
}

namespace editions {

void registerForms2019(engine::FormRegistry& registry);
// Where the PIT-11 wizard writes its sums in this edition's PIT-36 and PIT-37.
zeznania::PozycjePit11 pozycjePit11Edycji2019();

} // namespace editions
