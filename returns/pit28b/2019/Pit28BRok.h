// The 2019 PIT-28/B (16) record: 48 positions; the partnership block (positions 7 to 35) holds
// two sub-fields, 1 for the first partnership of the copy and 2 for the second; C.3 from 36.
// The order of the sub-fields is the file format.
#pragma once

#include "returns/pit28b/Pit28BRecord.h"

namespace engine {
class FormRegistry;
class FormularzDane;
class FormularzZestawienie;
} // namespace engine

namespace pit28b {

inline constexpr int kPozycji = 48;

// 2019: the second partnership is sub-field 2 of the first's positions.
inline constexpr PozycjePit28B kPit28B2019 = {.bloki = {{0, 1}, {0, 2}}, .sumy = 36};

// Declares the record on a fresh form data and installs its compute and open blocks.
void InicjalizujFormularzDanePIT28B(engine::FormularzDane& fd);

// The copy's computation (ObliczPit28B) on the 2019 layout.
void ObliczFormularzDanePIT28B(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

// Person's C.3 of every copy (SUMYPIT28B) on the 2019 layout.
std::optional<pit28::PrzychodyPit28B> SUMYPIT28B(const engine::FormularzZestawienie& z, int osoba);

// Installs the declaration and the totals PIT-28 takes (after registerFormTables).
void registerPit28B(engine::FormRegistry& registry);

} // namespace pit28b
