// The positions a year's PIT/ZG computation, its copy queries and its e-declaration read,
// grouped by section; each year's record binds its compute hook to its table.
#pragma once

#include <span>

namespace pitzg {

// Kinds of copies: all, then one per return.
inline constexpr int kWszystkie = 0;
inline constexpr int kPit36 = 1;
inline constexpr int kPit36L = 2;
inline constexpr int kPit38 = 3;
inline constexpr int kPit39 = 4;

// A row of section C.1 (PIT-36): the income under art. 27 ust. 8, the income under art. 27
// ust. 9 and 9a, and the tax paid abroad, which reads no more than the row's amounts before it;
// `przychod` is a revenue standing before them (business activity), 0 when the row has none.
struct WierszC1 {
    int przychod, dochod, dochodUst9, podatek;
};

// An income worked out in the foreign-income calculator (revenue in sub-field 2, costs in
// sub-field 3) and the tax paid abroad on it.
struct DochodZKalkulatora {
    int dochod, podatek;
};

// A section settled in a return other than PIT-36: the return's code, the kind of copies that
// go with it, and its incomes.
struct SekcjaZeznania {
    const char* kod;
    int rodzaj;
    std::span<const DochodZKalkulatora> dochody;
    int pierwsza() const { return dochody.front().dochod; }
    int ostatnia() const { return dochody.back().podatek; }
};

struct PozycjePitZG {
    std::span<const WierszC1> wierszeC1;           // rows 1 to 6
    int sumaDochodow, sumaDochodowUst9, sumaPodatkow; // row 7, the totals of C.1's columns
    std::span<const SekcjaZeznania> sekcje;         // C.2 on, in page order
    int pierwszaC1() const { return wierszeC1.front().dochod; }
};

// Both years' C.1 table.
inline constexpr WierszC1 kWierszeC1[] = {{0, 8, 9, 10},    {11, 12, 13, 14}, {0, 15, 16, 17},
                                          {0, 18, 19, 20}, {0, 21, 22, 23},   {0, 24, 25, 26}};

inline constexpr DochodZKalkulatora kDochodyPit36L[] = {{30, 31}};
} // namespace pitzg
