// The PIT-28/A record: 24 positions on 32 fields of one page. 1 is the identifier (kind, NIP,
// PESEL), 2 to 5 the year and the person, 6 and 7 the kind and place of the activity in four
// lines each, 8 to 24 the revenue by rate. The order of the fields is the file format.
//
// A set holds one record per copy: person and copy number. Nothing is computed: PIT-28 adds
// the copies' rows up.
#pragma once

#include "returns/pit28/Pit28Services.h"

#include <functional>

namespace engine {
class FormRegistry;
class FormularzDane;
class FormularzZestawienie;
} // namespace engine

namespace pit28a {

inline constexpr int kPozycji = 24;

// Declares the record on a fresh form data and installs its compute and open blocks.
void InicjalizujFormularzDanePIT28A(engine::FormularzDane& fd);

// The copy's computation: the identification kept with the set and, unless `oblicz` is false
// (expert mode), a typed NIP or PESEL checked. The B.1 lines and the amounts are left as typed.
void ObliczFormularzDanePIT28A(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

// The person's rows 8 to 24 of every copy, added rate by rate; nothing when the person has no copy.
std::optional<pit28::PrzychodyPit28A> SUMYPIT28A(const engine::FormularzZestawienie& z, int osoba);

// How the record's open block reaches the opener, which lives with the page: person and copy
// index, both counted from 0.
struct OtwieraniePit28A {
    std::function<bool(int, int)> UruchomPit28A;
};

// Installs the declaration and the rows PIT-28 sums (after registerFormTables).
void registerPit28A(engine::FormRegistry& registry);

} // namespace pit28a
