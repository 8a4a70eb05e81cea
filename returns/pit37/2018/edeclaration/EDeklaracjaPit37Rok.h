// The 2018 PIT-37 e-declaration, "PIT-37 (25)": the PIT-37 body over the 2018 table, read back
// from a stored set by its own class name.
#pragma once

#include "returns/pit37/edeclaration/EDeklaracjaPit37.h"

namespace pit37 {

extern const edeclaration::OpisEDeklaracjiPit37 kEDeklaracjaPit37_2018;

class EDeklaracjaPit37_2018 final : public edeclaration::EDeklaracjaPit37 {
  public:
    explicit EDeklaracjaPit37_2018(engine::FormularzDane* fd = nullptr)
        : EDeklaracjaPit37(fd, kEDeklaracjaPit37_2018) {}
};

// Installs it for "PIT37".
void registerPit37EDeclaration_2018(engine::FormRegistry& registry);

} // namespace pit37
