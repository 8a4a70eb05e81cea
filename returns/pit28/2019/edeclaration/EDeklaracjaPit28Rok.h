// The 2019 PIT-28 e-declaration, "PIT-28 (22)": the module's PIT-28 body over the 2019
// description, stored in a set under the body's own class name, "EDeklaracjaPit28".
#pragma once

#include "returns/pit28/edeclaration/EDeklaracjaPit28.h"

namespace edeclaration {

extern const OpisEDeklaracjiPit28 kEDeklaracjaPit28_2019;

// Installs the 2019 PIT-28 e-declaration in the registry (the form's factory and the class used
// when a saved set is read back).
void registerPit28EDeclaration(engine::FormRegistry& registry);

} // namespace edeclaration
