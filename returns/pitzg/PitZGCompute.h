// The PIT/ZG computation: the record's compute hook.
#pragma once

#include "returns/pitzg/PozycjePitZG.h"

namespace engine {
class FormularzDane;
} // namespace engine

namespace pitzg {

// Keeps the identification in step with the set and, unless `oblicz` is false (expert mode):
// checks the identifier, derives the country code, caps and sums section C.1, derives the
// calculator incomes and the return the copy goes with (cInfo), then recomputes the PIT-36
// that takes the copy, unless that is the open form. The positions are the year's `poz`.
void ObliczPitZG(const PozycjePitZG& poz, engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

} // namespace pitzg
