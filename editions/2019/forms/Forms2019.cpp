#include "editions/2019/forms/Forms2019.h"

#include "edeclaration/pit36/EDeklaracjaPit36.h"
#include "edeclaration/pit37/EDeklaracjaPit37.h"
#include "edeclaration/pitb/EDeklaracjaPitB.h"
#include "edeclaration/pito/EDeklaracjaPitO.h"
#include "edeclaration/pitzg/EDeklaracjaPitZG.h"
#include "forms/calculators/Calculators.h"
#include "forms/engine/data/FormRegistry.h"
#include "returns/pit36/Pit36Record.h"
#include "returns/pit36/open/Pit36Opener.h"
#include "returns/pit36/totals/Pit36Totals.h"
#include "returns/pit37/Pit37Record.h"
#include "returns/pit37/open/Pit37Opener.h"
#include "returns/pit37/totals/Pit37Totals.h"
#include "returns/pito/PitORecord.h"
#include "returns/pito/open/PitOOpener.h"
#include "returns/pitb/PitBRecord.h"
#include "returns/pitb/open/PitBOpener.h"
#include "returns/pitbr/PitBRRecord.h"
#include "returns/pitz/PitZRecord.h"
#include "returns/pitzg/PitZGRecord.h"

namespace editions {

void registerForms2019(engine::FormRegistry& registry) {
    engine::registerFormTables(registry);
    pit37::registerPit37(registry);
    pit37::registerPit37Opener(registry);
    pit37::registerPit37Totals(registry);
    calculators::registerCalculators();
    pit36::registerPit36(registry);
    pit36::registerPit36Opener(registry);
    pit36::registerPit36Totals(registry);
    edeclaration::registerPit37EDeclaration(registry);
    edeclaration::registerPit36EDeclaration(registry);
    edeclaration::registerPitBEDeclaration(registry);
    pito::registerPitO(registry);
    pito::registerPitOOpener(registry);
    edeclaration::registerPitOEDeclaration(registry);
    pitb::registerPitB(registry);
    pitb::registerPitBOpener(registry);
    pitbr::registerPitBR(registry);
    pitz::registerPitZ(registry);
    pitzg::registerPitZG(registry);
    edeclaration::registerPitZGEDeclarations(registry);
}

} // namespace editions
