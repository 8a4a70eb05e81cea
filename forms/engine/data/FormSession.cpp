#include "forms/engine/data/FormSession.h"

namespace engine {

FormSession& session() {
    static FormSession s;
    return s;
}

void FORMULARZEINIT() { session() = FormSession{}; }

} // namespace engine
