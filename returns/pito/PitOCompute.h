// The PIT/O computation: the record's compute hook, run after every change on a page (with the
// changed position and sub-field), for a full recompute (position 0) and when the main return
// asks for the annex's totals.
#pragma once

namespace engine {
class FormularzDane;
}

namespace pito {

struct PozycjePitO;

// Keeps the identification in step with the set and, unless `oblicz` is false (expert mode):
// checks identifiers, warns of a deduction entered in another annex, numbers the copy and, on
// copy 1, caps and totals parts B and C and fills the child blocks of the series.
// Reads the positions of the year's table `poz`.
void ObliczFormularzDanePITO(const PozycjePitO& poz, engine::FormularzDane& fd, int zmieniona, int sub,
                             bool oblicz);

} // namespace pito
