/*
 * Registers the two 2018 PIT/O document classes with the registry for writing and reading.
 */
#include "returns/pito/2018/edeclaration/EDeklaracjaPitORok.h"

namespace pito {

void registerPitOEDeclaration_2018(engine::FormRegistry& registry) {
    edeclaration::rejestrujEDeklaracjePitO<EDeklaracjaPitO3x2018, EDeklaracjaPitO28_2018>(registry);
}

} // namespace pito
