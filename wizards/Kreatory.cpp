#include "wizards/Kreatory.h"

#include "wizards/DolaczFormularz.h"
#include "wizards/OdlaczFormularz.h"
#include "wizards/OknoNowegoZestawu.h"

namespace wizards {

frame::Kreatory kreatory() {
    frame::Kreatory k;
    k.nowyZestaw = [](document::Serializator& s) { NOWYZESTAW(s); };
    k.dolacz = [](document::Serializator& s) { DOLACZFORMULARZ(s); };
    k.odlacz = [](document::Serializator& s) { ODLACZFORMULARZ(s); };
    return k;
}

} // namespace wizards
