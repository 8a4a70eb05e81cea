// The forms of the 2018 edition: the registry's tables, then each form module's declaration
// and opener, registered explicitly.
#pragma once

#include "returns/common/PozycjePit11.h"

namespace engine {
class FormRegistry;
}

namespace editions {

// Where the PIT-11 wizard's sums go in the 2018 PIT-36 and PIT-37.
zeznania::PozycjePit11 pozycjePit11Edycji2018();

void registerForms2018(engine::FormRegistry& registry);

} // namespace editions
