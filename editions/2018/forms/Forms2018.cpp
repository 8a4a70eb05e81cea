#include "editions/2018/forms/Forms2018.h"

#include "editions/2018/Edition2018.h"

#include "forms/calculators/Calculators.h"
#include "forms/engine/data/FormRegistry.h"
#include "returns/pitm/2018/PitM2018.h"
#include "returns/pitmit/2018/open/PitMIT2018Opener.h"

namespace editions {

void registerForms2018(engine::FormRegistry& registry) {
    engine::registerFormTables(registry, edition2018());
    calculators::registerCalculators();
    pitm::registerPitM2018(registry);
    pitmit::rok2018::registerPitMIT2018(registry);
}

} // namespace editions
