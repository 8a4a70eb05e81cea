#include "editions/2018/forms/Forms2018.h"

#include "editions/2018/Edition2018.h"

#include "forms/calculators/Calculators.h"
#include "forms/engine/data/FormRegistry.h"
#include "returns/pito/2018/PitO2018.h"

namespace editions {

void registerForms2018(engine::FormRegistry& registry) {
    engine::registerFormTables(registry, edition2018());
    pito::registerPitO_2018(registry);
    calculators::registerCalculators();
}

} // namespace editions
