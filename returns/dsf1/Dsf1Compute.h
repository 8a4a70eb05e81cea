// The DSF-1 computation: the compute hook of the record, run after every change on the page
// (with the changed position and sub-field) and with position 0 for a full recompute.
#pragma once

namespace engine {
class FormularzDane;
}

namespace dsf1 {

// Keeps the identification in step with the set, the purpose of filing and the ORD-ZU annex;
// then, unless `oblicz` is false (expert mode), checks the identifiers and computes the levy
// (21 to 25). DSF-1 has no annexes, so nothing is taken in on a full recompute.
void ObliczFormularzDaneDsf1(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

} // namespace dsf1
