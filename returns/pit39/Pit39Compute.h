// The PIT-39 computation: the compute hook of the record, run after every change on a page
// (with the changed position and sub-field) and with position 0 for a full recompute.
#pragma once

namespace engine {
class FormularzDane;
}

namespace pit39 {

// Revenue and costs: the sums of their two window rows (typed, and from PIT/ZG).
inline constexpr int kPrzychod = 20, kKoszty = 21;

// Keeps the ORD-ZU annex, the identification and the purpose of filing in step; then, unless
// `oblicz` is false (expert mode), checks the identifiers and computes parts C to F, the 1% and
// the PIT/ZG count.
void ObliczFormularzDanePIT39(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

} // namespace pit39
