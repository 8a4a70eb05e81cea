// The PIT-28/B record: 48 positions; the partnership block (positions 7 to 35) holds two
// sub-fields, 1 for the first partnership of the copy and 2 for the second. The order of the
// sub-fields is the file format.
//
// A set holds one record per copy: person and copy number; C.3 (36 to 47) totals the copy's
// own two partnerships only, and PIT-28 adds the copies up.
#pragma once

#include "returns/pit28/Pit28Services.h"

#include <functional>

namespace engine {
class FormRegistry;
class FormularzDane;
class FormularzZestawienie;
} // namespace engine

namespace pit28b {

inline constexpr int kPozycji = 48;

// Declares the record on a fresh form data and installs its compute and open blocks.
void InicjalizujFormularzDanePIT28B(engine::FormularzDane& fd);

// The copy's computation: identification, annex count, each partnership's revenue and the
// taxpayer's share of it, and C.3. With `oblicz` false only the identification follows the set.
void ObliczFormularzDanePIT28B(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

// Person's C.3 of every copy, added rate by rate; nothing when the person has no copy.
std::optional<pit28::PrzychodyPit28B> SUMYPIT28B(const engine::FormularzZestawienie& z, int osoba);

// How the record's open block reaches the opener, which lives with the pages: person and copy
// index, both counted from 0.
struct OtwieraniePit28B {
    std::function<bool(int, int)> UruchomPit28B;
};

// Installs the declaration and the totals PIT-28 takes (after registerFormTables).
void registerPit28B(engine::FormRegistry& registry);

} // namespace pit28b
