// The 2018 PIT-36 e-declaration, "PIT-36 (26)": the PIT-36 body over the 2018 table, read back
// from a stored set by its own class name.
#pragma once

#include "returns/pit36/edeclaration/EDeklaracjaPit36.h"

namespace edeclaration {

// The 2018 return attaches every copy of each person's PIT/B.
inline constexpr ZalacznikiDzialalnosci kDzialalnoscPit36_2018{"PIT36", "zb36", "zbr36", kParametrPit36, true};

} // namespace edeclaration

namespace pit36::rok2018 {

extern const edeclaration::OpisEDeklaracjiPit36 kEDeklaracjaPit36;

class EDeklaracjaPit36_2018 final : public edeclaration::EDeklaracjaPit36 {
  public:
    explicit EDeklaracjaPit36_2018(engine::FormularzDane* fd = nullptr) : EDeklaracjaPit36(fd, kEDeklaracjaPit36) {}
};

// Installs it for "PIT36".
void registerPit36EDeclaration_2018(engine::FormRegistry& registry);

} // namespace pit36::rok2018
