// The DSF-1 record (the solidarity levy): 25 positions on 27 page fields, and the ORD-ZU
// justification kept hidden under the surname. The order is the file format.
#pragma once

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace dsf1 {

inline constexpr int kPozycji = 25;

// Declares the record on a fresh form data and installs its compute and open hooks.
void InicjalizujFormularzDaneDsf1(engine::FormularzDane& fd);

// Installs the DSF-1 declaration (after registerFormTables).
void registerDsf1(engine::FormRegistry& registry);

} // namespace dsf1
