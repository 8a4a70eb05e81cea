// The 2019 PIT/BR (4): its table and its registration. Everything else is the module's one code
// for both years.
#pragma once

#include "returns/pitbr/PitBRTable.h"

#include <QString>

namespace engine {
class FormRegistry;
class FormularzDane;
class FormularzZestawienie;
} // namespace engine

namespace pitbr {

// The research units end before the post office.
inline constexpr TabelaPitBR kPitBR2019{.ostatniaJednostki = 72};

// The 2019 record's declaration and computation (see the overloads over a year's table).
void InicjalizujFormularzDanePITBR(engine::FormularzDane& fd);
void ObliczFormularzDanePitBR(engine::FormularzDane& fd, int zmieniona, int sub, bool pelny);
void przeliczPitBR(engine::FormularzZestawienie& z, int osoba, const QString& zeznanie);

// Record and the deduction the 2019 main returns take (after registerFormTables).
void registerPitBR(engine::FormRegistry& registry);

} // namespace pitbr
