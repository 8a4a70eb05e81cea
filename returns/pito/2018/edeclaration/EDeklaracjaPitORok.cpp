#include "returns/pito/2018/edeclaration/EDeklaracjaPitORok.h"

namespace pito {

void registerPitO2018EDeclaration(engine::FormRegistry& registry) {
    edeclaration::rejestrujEDeklaracjePitO<EDeklaracjaPitO3x2018, EDeklaracjaPitO28_2018>(registry);
}

} // namespace pito
