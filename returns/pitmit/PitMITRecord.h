// What both versions of the PIT/MIT record share: the header step (positions 1 to 8 stand alike)
// and the way the record's open block reaches the opener.
//
// A set holds one record per copy: person, main return ("PIT36" or "PIT36L") and copy number.
#pragma once

#include <functional>

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pitmit {

// Copy 1 exchanges the whole identification with the set; later copies only the identifier and
// the year. Unless `oblicz` is false (expert mode), position 5 counts the copies on the return.
void ObliczDanePitMIT(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

// How the record's open block reaches the opener, which lives with the pages: person counted
// from 0, main return (0 PIT-36, 1 PIT-36L), copy index counted from 0.
struct OtwieraniePitMIT {
    std::function<bool(int, int, int)> UruchomPitMIT;
};

} // namespace pitmit
