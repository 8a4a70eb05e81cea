// The PIT-36L record: a year's positions, each with its sub-fields (page fields, worksheet and
// calculator rows, hidden stores) in a fixed order. The order is the file format: saved sets
// hold the contents by position and sub-field number.
#pragma once

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pit36l {

// Appends `wierszy` rows of window `numer` to the position, after its page field.
void okno(engine::FormularzDane& fd, int pozycja, int numer, int wierszy);

} // namespace pit36l
