// The PIT-28 computation: the compute hook of the record, run after every change on a page
// (with the changed position and sub-field) and with position 0 for a full recompute, over the
// positions of the year's form.
#pragma once

namespace engine {
class FormularzDane;
}

namespace pit28 {

struct PozycjePit28;

// Keeps the identification in step with the set, the purpose of filing and the ORD-ZU annex;
// then, unless `oblicz` is false (expert mode), takes in the annex totals (on a full
// recompute), computes parts C to L and the 1%, counts the annexes and writes the PIT/D
// attachment positions.
void ObliczPit28(const PozycjePit28& poz, engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

// Part L (the monthly lump sums) takes no entry when the taxpayer is exempt from all revenue;
// the pages lock its fields by this.
bool czescLZablokowana(const engine::FormularzDane& fd, const PozycjePit28& poz);

} // namespace pit28
