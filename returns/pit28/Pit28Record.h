// The PIT-28 record: its 157 positions, each with its sub-fields (page fields and hidden
// stores) in a fixed order. The order is the file format: saved sets hold the contents by
// position and sub-field number.
#pragma once

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pit28 {

struct PozycjePit28;

inline constexpr int kPozycji = 157;

// Declares the record on a fresh form data and installs its compute and open hooks. PIT-28
// has no totals windows, so the additional-totals option does nothing for it.
void InicjalizujFormularzDanePIT28(engine::FormularzDane& fd);

// Installs the compute hook of the year's positions and the open hook on a declared record.
void KorzystajZPit28(engine::FormularzDane& fd, const PozycjePit28& poz);

// Installs the PIT-28 declaration and the services PIT-28 offers its annexes (after
// registerFormTables).
void registerPit28(engine::FormRegistry& registry);

} // namespace pit28
