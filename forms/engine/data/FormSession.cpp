#include "forms/engine/data/FormSession.h"

namespace engine {

FormSession& session() {
    static FormSession s;
    return s;
}

ZadanieNaFormularzach::ZadanieNaFormularzach() {
    ++session().zadaniaNaFormularzach;
}

ZadanieNaFormularzach::~ZadanieNaFormularzach() {
    // FORMULARZEINIT may have reset the count while the job ran.
    int& n = session().zadaniaNaFormularzach;
    if (n > 0) --n;
}

void FORMULARZEINIT() { session() = FormSession{}; }

} // namespace engine
