// The 2019 PIT/MIT (2) record: 22 positions on one page. Position 1 holds the identifier in
// three sub-fields (kind, NIP, PESEL), position 3 has none, and the five asset rows are
// sub-fields 1 to 5 of positions 9 and 10. The order of the sub-fields is the file format.
// Only the identification is computed; no return reads the figures.
#pragma once

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pitmit {

inline constexpr int kPozycji = 22;
inline constexpr int kWierszy = 5;

void InicjalizujFormularzDanePITMIT(engine::FormularzDane& fd);

void registerPitMIT(engine::FormRegistry& registry);

} // namespace pitmit
