// The 2019 business annexes inside a PIT-36 or PIT-36L e-declaration: PIT/B (17) under the
// body's own class name, and PIT/BR (4) walking its 2019 description.
#pragma once

#include "returns/pitb/edeclaration/EDeklaracjaPitB.h"

namespace engine {
class FormRegistry;
}

namespace edeclaration {

inline constexpr OpisPitBR kOpisPitBR2019{"PITBR (4)", "4", "EDeklaracjaPitBR", 72, false};

// Installs both annexes' e-declarations ("PITB", "PITBR") and their classes for reading.
void registerPitBEDeclaration(engine::FormRegistry& registry);

} // namespace edeclaration
