// The 2018 PIT-36L (form variant 15): its record and table over the shared computation. Its
// income table has no exempt part and its deductions from income are limited to the income, one
// by one; it takes no PIT/O, so its positions run lower than 2019's.
#pragma once

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pit36l {

struct PozycjePit36L;
extern const PozycjePit36L kPit36L_2018;

inline constexpr int kPozycji2018 = 156;

// Declares the 2018 record on a fresh form data and installs its compute and open hooks.
void InicjalizujFormularzDanePIT36L_2018(engine::FormularzDane& fd);

// Installs the 2018 declaration in the registry (after registerFormTables).
void registerPit36L_2018(engine::FormRegistry& registry);

} // namespace pit36l
