#include "wizards/Kreatory.h"

#include "wizards/OknoNowegoZestawu.h"

namespace wizards {

frame::Kreatory kreatory() {
    frame::Kreatory k;
    k.nowyZestaw = [](document::Serializator& s) { NOWYZESTAW(s); };
    return k;
}

} // namespace wizards
