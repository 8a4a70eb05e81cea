// The 2019 PIT-37 e-declaration, "PIT-37 (26)": the PIT-37 body over the 2019 table, stored in a
// set under the body's own class name, "EDeklaracjaPit37".
#pragma once

#include "returns/pit37/edeclaration/EDeklaracjaPit37.h"

namespace edeclaration {

extern const OpisEDeklaracjiPit37 kEDeklaracjaPit37_2019;

class EDeklaracjaNaglowekPit37 : public EDeklaracjaNaglowekZeznania {
  public:
    static constexpr OpisNaglowkaZeznania kOpis{"PIT-37", "PIT-37 (26)", "2-0E", "26"};
    explicit EDeklaracjaNaglowekPit37(engine::FormularzDane* fd) : EDeklaracjaNaglowekZeznania(fd, kOpis) {}
};

// Installs the 2019 PIT-37 e-declaration in the registry (the form's factory and the class used
// when a saved set is read back).
void registerPit37EDeclaration(engine::FormRegistry& registry);

} // namespace edeclaration
