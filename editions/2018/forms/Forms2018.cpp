#include "editions/2018/forms/Forms2018.h"

#include "editions/2018/Edition2018.h"

#include "forms/calculators/Calculators.h"
#include "forms/engine/data/FormRegistry.h"
#include "returns/pitb/2018/PitB2018Record.h"
#include "returns/pitb/2018/open/PitB2018Opener.h"
#include "returns/pitz/2018/PitZ2018Record.h"
#include "returns/pitzg/2018/EDeklaracjaPitZG2018.h"
#include "returns/pitzg/2018/PitZG2018Record.h"
#include "returns/pitzg/2018/open/PitZG2018Opener.h"

namespace editions {

void registerForms2018(engine::FormRegistry& registry) {
    engine::registerFormTables(registry, edition2018());
    calculators::registerCalculators();
    pitzg::registerPitZG2018(registry);
    pitzg::registerPitZG2018Opener(registry);
    pitzg::registerPitZG2018EDeclaration(registry);
    pitb::registerPitB_2018(registry);
    pitb::registerPitBOpener_2018(registry);
    pitz::registerPitZ_2018(registry);
}

} // namespace editions
