// The 2018 PIT-38 e-declaration, "PIT-38 (13)": the capital returns' body over the 2018 table.
#pragma once

#include "returns/common/edeclaration/EDeklaracjaKapitalowa.h"

namespace pit38::rok2018 {

extern const edeclaration::OpisEDeklaracjiKapitalowej kEDeklaracjaPit38;

// Installs it for "PIT38".
void registerPit38EDeclaration_2018(engine::FormRegistry& registry);

} // namespace pit38::rok2018
