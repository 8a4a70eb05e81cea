// What both years' PIT-28/B records share: the layout type, the computation and the totals over
// a year's layout, and the open block.
//
// A set holds one record per copy: person and copy number; C.3 totals the copy's own two
// partnerships only, and PIT-28 adds the copies up.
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

// The copy's computation on year layout `t`: identification, annex count, each partnership's
// revenue and the taxpayer's share of it (the share taken as 0 to 100 %), and C.3. With
// `oblicz` false only the identification follows the set.
void ObliczPit28B(const PozycjePit28B& t, engine::FormularzDane& fd, int zmieniona, bool oblicz);

// Person's C.3 of every copy at layout `t`, added rate by rate; nothing when the person has no
// copy.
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

} // namespace pit28b
