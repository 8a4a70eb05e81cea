/*
 * Registers the 2018 PIT/O document classes: the PIT-36/PIT-37 variant, then the PIT-28 variant.
 */
#include "returns/pito/2018/EDeklaracjaPitO2018.h"

namespace pito {

void registerPitOEDeclaration_2018(engine::FormRegistry& registry) {
    edeclaration::rejestrujEDeklaracjePitO<EDeklaracjaPitO3x2018, EDeklaracjaPitO28_2018>(registry);
}

} // namespace pito
