// The 2019 PIT/O (form variant 24): its record and its table over the shared computation and
// exchange with the main returns. It joins PIT-36, PIT-37, PIT-28 and PIT-36L.
#pragma once

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pito {

struct PozycjePitO;
extern const PozycjePitO kPitO2019;

// Declares the record on a fresh form data and installs its compute and open blocks.
void InicjalizujFormularzDanePITO(engine::FormularzDane& fd);

// The record's compute hook: the shared computation over the 2019 table.
void ObliczFormularzDanePITO(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

// Installs the declaration and the services PIT/O offers the main returns and the child relief
// (after registerFormTables).
void registerPitO(engine::FormRegistry& registry);

} // namespace pito
