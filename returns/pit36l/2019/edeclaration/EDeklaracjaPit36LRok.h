// The 2019 PIT-36L e-declaration, "PIT36L (16)": the PIT-36L body over the 2019 description,
// stored in a set under the body's own class name, "EDeklaracjaPit36L".
#pragma once

#include "returns/pit36l/edeclaration/EDeklaracjaPit36L.h"
#include "returns/pitb/edeclaration/EDeklaracjaPitB.h"

namespace edeclaration {

extern const OpisEDeklaracjiPit36L kEDeklaracjaPit36L2019;

// The 2019 return attaches copy 1 of each person's business annexes.
inline constexpr ZalacznikiDzialalnosci kDzialalnoscPit36L{"PIT36L", "zb36l", "zbr36l", kParametrPit36L};

// Installs the 2019 PIT-36L e-declaration in the registry (the form's factory and the class used
// when a saved set is read back).
void registerPit36LEDeclaration(engine::FormRegistry& registry);

} // namespace edeclaration
