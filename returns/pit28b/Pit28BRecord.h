// The PIT-28/B record: 48 positions; the partnership block (positions 7 to 35) holds two
// sub-fields, 1 for the first partnership of the copy and 2 for the second. The order of the
// sub-fields is the file format.
//
// A set holds one record per copy: person and copy number; C.3 (36 to 47) totals the copy's
// own two partnerships only, and PIT-28 adds the copies up.
#pragma once

#include "returns/pit28/Pit28Services.h"

#include <functional>
#include <memory>

namespace engine {
class FormRegistry;
class FormularzDane;
class FormularzZestawienie;
} // namespace engine

namespace pit28b {

inline constexpr int kPozycji = 48;

// Where a year's record keeps a partnership block: its positions are the first block's plus
// `przesuniecie`, on sub-field `sub`.
struct BlokSpolki {
    int przesuniecie, sub;
};

// A year's layout: its two partnership blocks, and C.3 (row 1 from `sumy`, row 2 six later).
struct PozycjePit28B {
    BlokSpolki bloki[2];
    int sumy;
};

// 2019: the second partnership is sub-field 2 of the first's positions.
inline constexpr PozycjePit28B kPit28B2019 = {.bloki = {{0, 1}, {0, 2}}, .sumy = 36};

// Declares the record on a fresh form data and installs its compute and open blocks.
void InicjalizujFormularzDanePIT28B(engine::FormularzDane& fd);

// The copy's computation: identification, annex count, each partnership's revenue and the
// taxpayer's share of it (the share taken as 0 to 100 %), and C.3. With `oblicz` false only the
// identification follows the set.
void ObliczFormularzDanePIT28B(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);
// The same computation on year layout `t`.
void ObliczPit28B(const PozycjePit28B& t, engine::FormularzDane& fd, int zmieniona, bool oblicz);

// Person's C.3 of every copy, added rate by rate; nothing when the person has no copy.
std::optional<pit28::PrzychodyPit28B> SUMYPIT28B(const engine::FormularzZestawienie& z, int osoba);
std::optional<pit28::PrzychodyPit28B> SUMYPIT28B(const PozycjePit28B& t, const engine::FormularzZestawienie& z,
                                                 int osoba);

// How the record's open block reaches the opener, which lives with the pages: person and copy
// index, both counted from 0.
struct OtwieraniePit28B {
    std::function<bool(int, int)> UruchomPit28B;
};

// The record's open block: opens the copy `f` describes through the registry's opener.
void otworzKopie(engine::FormularzDane& f);

// The totals PIT-28 takes, read at layout `t`: what a year's registration provides.
std::shared_ptr<pit28::UslugiPit28B> uslugiSum(const PozycjePit28B& t);

// Installs the declaration and the totals PIT-28 takes (after registerFormTables).
void registerPit28B(engine::FormRegistry& registry);

} // namespace pit28b
