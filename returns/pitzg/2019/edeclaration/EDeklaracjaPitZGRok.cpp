/*
 * Installs the PIT/ZG and PIT/Z e-declarations, each bound to its 2019 layout.
 */
#include "returns/pitzg/2019/edeclaration/EDeklaracjaPitZGRok.h"

namespace edeclaration {

void registerPitZGEDeclarations(engine::FormRegistry& registry) {
    rejestrujEDeklaracjePitZG(registry, kUkladPitZG2019);
    rejestrujEDeklaracjePitZ(registry, kUkladPitZ2019);
}

} // namespace edeclaration
