// The 2018 PIT/O (form variant 23): its record and its table over the shared computation and
// exchange with the main returns. It joins PIT-36, PIT-37 and PIT-28; row 1 of part B has
// three donation kinds, so from row 2 on its positions are two lower than 2019's.
#pragma once

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pito {

struct PozycjePitO;
extern const PozycjePitO kPitO2018;

// Declares the 2018 record on a fresh form data and installs its compute and open blocks.
void InicjalizujFormularzDanePITO_2018(engine::FormularzDane& fd);

// Installs the 2018 declaration and the services PIT/O offers the main returns and the child
// relief (after registerFormTables).
void registerPitO_2018(engine::FormRegistry& registry);

} // namespace pito
