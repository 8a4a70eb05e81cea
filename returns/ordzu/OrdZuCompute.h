// The ORD-ZU computation: identification exchanged with the set's personal data (a second
// subject only for spouses settling jointly) and the nine lines kept equal to the main
// return's slots.
#pragma once

namespace engine {
class FormularzDane;
}

namespace ordzu {

void ObliczFormularzDaneOrdZU(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

} // namespace ordzu
