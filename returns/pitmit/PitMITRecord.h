// The PIT/MIT record: 22 positions on one page. Position 1 holds the identifier in three
// sub-fields (kind, NIP, PESEL), position 3 has none, and the five asset rows are sub-fields
// 1 to 5 of positions 9 and 10. The order of the sub-fields is the file format.
//
// A set holds one record per copy: person, main return ("PIT36" or "PIT36L") and copy number.
// Only the identification is computed; no return reads the figures.
#pragma once

#include <functional>

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pitmit {

inline constexpr int kPozycji = 22;
inline constexpr int kWierszy = 5;

void InicjalizujFormularzDanePITMIT(engine::FormularzDane& fd);

// Copy 1 exchanges the whole identification with the set; later copies only the identifier and
// the year. Unless `oblicz` is false (expert mode), position 5 counts the copies on the return.
void ObliczDanePitMIT(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

// How the record's open block reaches the opener, which lives with the pages: person counted
// from 0, main return (0 PIT-36, 1 PIT-36L), copy index counted from 0.
struct OtwieraniePitMIT {
    std::function<bool(int, int, int)> UruchomPitMIT;
};

void registerPitMIT(engine::FormRegistry& registry);

} // namespace pitmit
