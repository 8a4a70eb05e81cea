// The 2019 PIT-39 e-declaration, "PIT-39 (10)": the capital returns' body over the 2019 table,
// read back from a stored set by the class name "EDeklaracjaPit39".
#pragma once

#include "returns/common/edeclaration/EDeklaracjaKapitalowa.h"

namespace edeclaration {

extern const OpisEDeklaracjiKapitalowej kEDeklaracjaPit39;

// Installs it for "PIT39".
void registerPit39EDeclaration(engine::FormRegistry& registry);

} // namespace edeclaration
