// The PIT-36L computation: the compute hook of the record, run after every change on a page
// (with the changed position and sub-field) and with position 0 for a full recompute.
#pragma once

namespace engine {
class FormularzDane;
}

namespace pit36l {

// Business revenue, costs, income and loss (20 to 23) come from the annexes: the pages keep
// those fields read-only.
bool dzialalnoscZZalacznikow(const engine::FormularzDane& fd);

// The year 12a takes entry only with box 12 ticked.
bool rok12aEdytowalny(const engine::FormularzDane& fd);

} // namespace pit36l
