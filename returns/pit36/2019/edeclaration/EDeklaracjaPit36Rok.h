// The 2019 PIT-36 e-declaration, "PIT-36 (27)": the PIT-36 body over the 2019 table, read back
// from a stored set by the body's own class name, "EDeklaracjaPit36".
#pragma once

#include "returns/pit36/edeclaration/EDeklaracjaPit36.h"

namespace edeclaration {

class EDeklaracjaNaglowekPit36 : public EDeklaracjaNaglowekZeznania {
  public:
    static constexpr OpisNaglowkaZeznania kOpis{"PIT-36", "PIT-36 (27)", "1-1E", "27"};
    explicit EDeklaracjaNaglowekPit36(engine::FormularzDane* fd) : EDeklaracjaNaglowekZeznania(fd, kOpis) {}
};

extern const OpisEDeklaracjiPit36 kEDeklaracjaPit36_2019;

// The 2019 return attaches copy 1 of each person's business annexes.
inline constexpr ZalacznikiDzialalnosci kDzialalnoscPit36{"PIT36", "zb36", "zbr36", kParametrPit36};

// Installs the 2019 PIT-36 e-declaration in the registry (the form's factory and the class used
// when a saved set is read back).
void registerPit36EDeclaration(engine::FormRegistry& registry);

} // namespace edeclaration
