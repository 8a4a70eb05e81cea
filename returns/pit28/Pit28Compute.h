// The PIT-28 computation: the compute hook of the record, run after every change on a page
// (with the changed position and sub-field) and with position 0 for a full recompute.
#pragma once

namespace engine {
class FormularzDane;
}

namespace pit28 {

// Keeps the identification in step with the set, the purpose of filing and the ORD-ZU annex;
// then, unless `oblicz` is false (expert mode), takes in the PIT-28/B totals (on a full
// recompute), computes sections C to L and the 1%, counts the annexes and writes the PIT/D
// attachment positions.
void ObliczFormularzDanePIT28(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

// Part L (the monthly lump sums) takes no entry when the taxpayer is exempt from all revenue
// (121 = "1"); the pages lock its fields by this.
bool czescLZablokowana(const engine::FormularzDane& fd);

} // namespace pit28
