// What a year's PIT-2K page differs in: its banner and the size of its part titles. The record,
// computation and e-declaration are the same in every year.
#pragma once

#include <span>

namespace pit2k {

// A line of a banner of the page's own: at (x, y), fitted into `szerokosc`, followed by the
// e-filing portal's address where `adresPortalu`.
struct LiniaBanera {
    double x, y, szerokosc, rozmiar;
    const char* tekst;
    bool adresPortalu = false;
};

struct TabelaPit2K {
    double rozmiarCzesci; // the titles of parts A and B
    // The page's own banner lines; none: the edition's banner.
    std::span<const LiniaBanera> baner;
    bool liniaBanera; // the rule under the banner
};

} // namespace pit2k
