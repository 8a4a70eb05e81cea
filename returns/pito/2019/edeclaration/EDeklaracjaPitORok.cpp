/*
 * Registers the 2019 PIT/O e-declaration through its PIT-3x and PIT-28 document classes.
 */
#include "returns/pito/2019/edeclaration/EDeklaracjaPitORok.h"

namespace edeclaration {

void registerPitOEDeclaration(engine::FormRegistry& registry) {
    rejestrujEDeklaracjePitO<EDeklaracjaPitO3x, EDeklaracjaPitO28>(registry);
}

} // namespace edeclaration
