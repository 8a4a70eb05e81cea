// The PIT/MIT (1) record, as filed for 2018: 74 positions in the form's order (the file
// format), two pages, four fixed assets per copy. Positions 1 to 8 are the header as in the
// later form; 9 to 24 hold one asset each in sub-fields 1 to 4 (asset k in sub-field k: page 1
// shows assets 1 and 2, page 2 assets 3 and 4); 3 and 25 to 74 carry no field.
#pragma once

#include "suite/Decimal.h"

#include <QString>

namespace engine {
class FormRegistry;
class FormularzDane;
class FormularzZestawienie;
} // namespace engine

namespace pitmit::rok2018 {

inline constexpr int kPozycji = 74;
inline constexpr int kSrodkow = 4;       // assets per copy
inline constexpr int kPolSrodka = 16;    // positions 9 to 24 of one asset
inline constexpr int kPierwszaSrodka = 9;
inline constexpr int kZmiana = 11;       // mark: the initial value changed
inline constexpr int kZmienionaWartosc = 12;

void InicjalizujFormularzDanePITMIT(engine::FormularzDane& fd);

// The header as the later form keeps it (copy 1 all of it, later copies the identifier and the
// year; position 5 the copy count unless in expert mode); then, on the copy shown, each asset's
// changed initial value takes input only while the asset's mark is 1, and is emptied otherwise.
void ObliczFormularzDanePitMIT(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

// September's revenue of asset 1 (position 21) of copy 1 of person `osoba`'s (1 or 2) annex on
// return `zeznanie`; 0 without that copy.
suite::Decimal ODLICZENIAPITMIT(const engine::FormularzZestawienie& z, int osoba, const QString& zeznanie);

// Installs the record (after registerFormTables).
void registerPitMIT(engine::FormRegistry& registry);

} // namespace pitmit::rok2018
