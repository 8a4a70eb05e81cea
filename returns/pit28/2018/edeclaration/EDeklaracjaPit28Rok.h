// The 2018 PIT-28 e-declaration, "PIT-28 (21)": the module's PIT-28 body over the 2018
// description.
#pragma once

#include "returns/pit28/edeclaration/EDeklaracjaPit28.h"

namespace pit28::rok2018 {

extern const edeclaration::OpisEDeklaracjiPit28 kEDeklaracjaPit28;

using EDeklaracjaPit28 = edeclaration::EDeklaracjaPit28Roku<kEDeklaracjaPit28>;

} // namespace pit28::rok2018

namespace pit28 {

// Installs it for "PIT28".
void registerPit28EDeclaration_2018(engine::FormRegistry& registry);

} // namespace pit28
