// The PIT-37 computation: the compute hook of the record, run after every change on a page
// (with the changed position and sub-field) and with position 0 for a full recompute.
#pragma once

namespace engine {
class FormularzDane;
}

namespace pit37 {

struct PozycjePit37;

// Brings every derived position up to date, section by section in the order of the form.
// With `oblicz` false (expert mode) only the identification, the purpose of filing and the
// ORD-ZU annex are kept in step with the set; every amount stays as typed.
// Reads the positions of the year's table `poz`.
void ObliczFormularzDanePIT37(const PozycjePit37& poz, engine::FormularzDane& fd, int zmieniona, int sub,
                              bool oblicz);

} // namespace pit37
