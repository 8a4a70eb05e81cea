// What drives one year's PIT/M module: the positions of parts B.1 to B.3 and the wording the
// year's printing of the page changed. The form (7) was filed for 2018 and for 2019, so both
// years share its positions; each year's table lives with that year's parts.
#pragma once

#include <array>

namespace pitm {

// One row of B.1 or B.2: revenue, costs, income, loss, advance; 0 where the row has no such
// column (pensions have no costs or loss, the sum rows no loss).
struct WierszPitM {
    int przychod, koszty, dochod, strata, zaliczka;
};

// A part's four source rows and its sum row.
struct CzescPitM {
    std::array<WierszPitM, 4> zrodla;
    WierszPitM razem;
};

struct PozycjePitM {
    CzescPitM b1, b2;
    int polowaDochodu, polowaZaliczki; // halves of B.2's income and advance sums
    int dochod, zaliczka;              // B.3, what PIT-36 takes over
};

// The page's texts that differ between the years' printings (UTF-8).
struct StronaPitM {
    double rozmiarTytuluSekcji; // headings of sections A and B
    const char* instrukcjaPoz52;
    const char* instrukcjaPoz53;
    const char* objasnienie3;
};

struct RokPitM {
    PozycjePitM pozycje;
    StronaPitM strona;
};

// Positions of the form (7).
inline constexpr PozycjePitM kPozycjePitM7{
    .b1 = {{{{6, 0, 7, 0, 8}, {9, 10, 11, 12, 13}, {14, 15, 16, 17, 18}, {19, 20, 21, 22, 23}}}, {24, 25, 26, 0, 27}},
    .b2 = {{{{28, 0, 29, 0, 30}, {31, 32, 33, 34, 35}, {36, 37, 38, 39, 40}, {41, 42, 43, 44, 45}}},
           {46, 47, 48, 0, 49}},
    .polowaDochodu = 50,
    .polowaZaliczki = 51,
    .dochod = 52,
    .zaliczka = 53,
};

} // namespace pitm
