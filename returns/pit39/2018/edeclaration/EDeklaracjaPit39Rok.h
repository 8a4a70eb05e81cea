// The 2018 PIT-39 e-declaration, "PIT-39 (9)": the capital returns' body over the 2018 table.
#pragma once

#include "returns/common/edeclaration/EDeklaracjaKapitalowa.h"

namespace pit39::rok2018 {

extern const edeclaration::OpisEDeklaracjiKapitalowej kEDeklaracjaPit39;

// Installs it for "PIT39".
void registerPit39EDeclaration_2018(engine::FormRegistry& registry);

} // namespace pit39::rok2018
