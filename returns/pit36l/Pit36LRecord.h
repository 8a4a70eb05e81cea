// The PIT-36L record: its 167 positions, each with its sub-fields (page fields, worksheet and
// calculator rows, hidden stores) in a fixed order. The order is the file format: saved sets
// hold the contents by position and sub-field number.
#pragma once

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pit36l {

inline constexpr int kPozycji = 167;

// Declares the record on a fresh form data and installs its compute and open hooks. PIT-36L's
// windows take no additional totals, so it installs no hook for that option.
void InicjalizujFormularzDanePIT36L(engine::FormularzDane& fd);

// Appends `wierszy` rows of window `numer` to the position, after its page field.
void okno(engine::FormularzDane& fd, int pozycja, int numer, int wierszy);

// Installs the PIT-36L declaration (after registerFormTables).
void registerPit36L(engine::FormRegistry& registry);

} // namespace pit36l
