// The 2018 PIT-36L e-declaration, "PIT36L (15)": the PIT-36L body over the 2018 description.
#pragma once

#include "returns/pit36l/edeclaration/EDeklaracjaPit36L.h"
#include "returns/pitb/edeclaration/EDeklaracjaPitB.h"

namespace edeclaration {

// The 2018 return attaches every copy of each person's PIT/B.
inline constexpr ZalacznikiDzialalnosci kDzialalnoscPit36L_2018{"PIT36L", "zb36l", "zbr36l", kParametrPit36L, true};

} // namespace edeclaration

namespace pit36l::rok2018 {

extern const edeclaration::OpisEDeklaracjiPit36L kEDeklaracjaPit36L;

// The body of the 2018 form; a stored set reads it back under the same class name.
class EDeklaracjaPit36L2018 final : public edeclaration::EDeklaracjaPit36L {
  public:
    explicit EDeklaracjaPit36L2018(engine::FormularzDane* fd = nullptr)
        : EDeklaracjaPit36L(fd, kEDeklaracjaPit36L) {}
};

// Installs it for "PIT36L".
void registerPit36LEDeclaration_2018(engine::FormRegistry& registry);

} // namespace pit36l::rok2018
