/*
 * Joins the 2019 program's commands, which here are only the shared ones, and registers its forms
 * followed by the PIT/O wizards.
 */
#include "app/Tx2019Moduly.h"

#include "app/PolaczModuly.h"
#include "editions/2019/forms/Forms2019.h"
#include "frame/Polecenia.h"
#include "wizards/KreatoryPitO.h"

namespace app {

void polaczModuly2019() {
    polaczModuly();
}

void formularze2019(engine::FormRegistry& r) {
    editions::registerForms2019(r);
    wizards::rejestrujKreatoryPitO(r);
}

} // namespace app
