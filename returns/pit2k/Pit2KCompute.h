// The PIT-2K computation: identification in step with the set, birth dates from the PESEL,
// the identifier checks, the default kind of investment and the corrections of the years.
#pragma once

namespace engine {
class FormularzDane;
}

namespace pit2k {

// The record's compute block: `zmieniona` 0 for a whole recomputation; `oblicz` false in
// expert mode, where only the identification and the birth dates follow.
void ObliczFormularzDanePIT2K(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

} // namespace pit2k
