#include "app/Tx2019Moduly.h"

#include "app/PolaczModuly.h"
#include "editions/2019/forms/Forms2019.h"
#include "frame/Polecenia.h"
#include "import/ImportKPIR.h"
#include "wizards/KreatoryPitO.h"

namespace app {

void polaczModuly2019() {
    polaczModuly();
    // The ledger import writes this edition's PIT/B, PIT-36 and PIT-36L positions.
    importowanie::rejestrujImportKPIR(importowanie::ImportKPIR);
}

void formularze2019(engine::FormRegistry& r) {
    editions::registerForms2019(r);
    wizards::rejestrujKreatoryPitO(r);
}

} // namespace app
