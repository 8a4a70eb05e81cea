// The PIT-28 record: a year's positions, each with its sub-fields (page fields and hidden
// stores) in a fixed order. The order is the file format: saved sets hold the contents by
// position and sub-field number. Each year declares its record in its folder's Pit28Rok.*.
#pragma once

namespace engine {
class FormularzDane;
} // namespace engine

namespace pit28 {

struct PozycjePit28;

// Installs the compute hook of the year's positions and the open hook on a declared record.
void KorzystajZPit28(engine::FormularzDane& fd, const PozycjePit28& poz);

} // namespace pit28
