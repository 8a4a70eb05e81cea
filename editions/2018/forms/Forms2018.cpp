#include "editions/2018/forms/Forms2018.h"

#include "editions/2018/Edition2018.h"

#include "forms/calculators/Calculators.h"
#include "forms/engine/data/FormRegistry.h"
#include "returns/pit38/2018/Pit38Record.h"
#include "returns/pit38/2018/edeclaration/EDeklaracjaPit38.h"
#include "returns/pit38/2018/open/Pit38Opener.h"
#include "returns/pit39/2018/Pit39Record.h"
#include "returns/pit39/2018/edeclaration/EDeklaracjaPit39.h"

namespace editions {

void registerForms2018(engine::FormRegistry& registry) {
    engine::registerFormTables(registry, edition2018());
    calculators::registerCalculators();
    pit38::rok2018::registerPit38(registry);
    pit38::rok2018::registerPit38Opener(registry);
    pit38::rok2018::registerPit38EDeclaration(registry);
    pit39::rok2018::registerPit39(registry);
    pit39::rok2018::registerPit39EDeclaration(registry);
}

} // namespace editions
