#include "editions/2019/forms/Forms2019.h"

#include "forms/engine/data/FormRegistry.h"
#include "returns/pit37/Pit37Record.h"
#include "returns/pit37/open/Pit37Opener.h"
#include "returns/pit37/totals/Pit37Totals.h"

namespace editions {

void registerForms2019(engine::FormRegistry& registry) {
    engine::registerFormTables(registry);
    pit37::registerPit37(registry);
    pit37::registerPit37Opener();
    pit37::registerPit37Totals();
}

} // namespace editions
