// The 2019 PIT-38 e-declaration, "PIT-38 (14)": the capital returns' body over the 2019 table,
// read back from a stored set by the class name "EDeklaracjaPit38".
#pragma once

#include "returns/common/edeclaration/EDeklaracjaKapitalowa.h"

namespace edeclaration {

extern const OpisEDeklaracjiKapitalowej kEDeklaracjaPit38;

// Installs it for "PIT38".
void registerPit38EDeclaration(engine::FormRegistry& registry);

} // namespace edeclaration
