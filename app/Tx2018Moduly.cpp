/*
 * Registers the 2018 edition's forms, then the PIT/O deduction wizards in the same registry.
 */
#include "app/Tx2018Moduly.h"

#include "editions/2018/forms/Forms2018.h"
#include "wizards/KreatoryPitO.h"

namespace app {

void formularze2018(engine::FormRegistry& r) {
    editions::registerForms2018(r);
    wizards::rejestrujKreatoryPitO(r);
}

} // namespace app
