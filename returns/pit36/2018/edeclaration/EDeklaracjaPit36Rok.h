// The 2018 PIT-36 e-declaration, "PIT-36 (26)": the PIT-36 body over the 2018 table, read back
// from a stored set by its own class name.
#pragma once

#include "returns/pit36/edeclaration/EDeklaracjaPit36.h"

namespace pit36::rok2018 {

extern const edeclaration::OpisEDeklaracjiPit36 kEDeklaracjaPit36;

class EDeklaracjaPit36_2018 final : public edeclaration::EDeklaracjaPit36 {
  public:
    explicit EDeklaracjaPit36_2018(engine::FormularzDane* fd = nullptr) : EDeklaracjaPit36(fd, kEDeklaracjaPit36) {}
};

// Installs it for "PIT36".
void registerPit36EDeclaration_2018(engine::FormRegistry& registry);

} // namespace pit36::rok2018
