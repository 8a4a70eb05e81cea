// The positions a year's PIT-28 computation and annex transfer read and write, grouped by the
// form's parts; each year's record binds its compute hook to its table. The rules are the same
// in every year: only where a part starts and what the year's form has beside it differ.
#pragma once

#include "returns/common/ObliczenieZeznania.h"
#include "returns/common/WymianaDanychOsoby.h"
#include "returns/pit28/Pit28Rates.h"

#include <span>

namespace pit28 {

// The rate columns (in the order of RYCZALTSTAWKI, from 0) of the rows with fewer columns: rows
// 1 and 2 of part C, row 3, row 4.
inline constexpr int kKolumnyDzialalnosci[] = {1, 2, 3, 4, 6, 7};
inline constexpr int kKolumnyNajmu[] = {3, 5};
inline constexpr int kKolumnaPrzetworzonych = 0;

// Part C: revenue by row and by rate column. Rows 1 and 2 (own business, partnership) have six
// columns, row 3 (rental) two, row 4 (processed products) one; each row's total follows its
// columns. Rows 5 (all revenue) and 6 (art. 17) and the two rows of shares have all eight
// columns, rows 5 and 6 with their totals after them.
struct CzescC {
    int wlasna, spolki, najem, przetworzone; // rows 1 to 4
    int razem, art17;                        // rows 5 and 6
    int udzial, udzialArt17;                 // their shares of all revenue
};

// Part D: deductions from revenue, in the form's order.
struct CzescD {
    int straty, spoleczne, spoleczneZagranica, pitO, poOdliczeniach, odsetki, poOdsetkach, mieszkaniowe, razem;
};

// Parts E to G: per rate column the deduction, the base in whole złoty and the lump sum, each
// row of eight followed by its art. 17 amount; then the lump sum's total, additions, tax paid
// abroad and what remains.
struct CzesciEFG {
    int odliczenie, odliczenieArt17;
    int podstawa, podstawaArt17, podstawaRazem;
    int ryczalt, ryczaltArt17, ryczaltRazem, doliczenia, zagranica, poDoliczeniach;
};

// Parts H to K: deductions from the lump sum, the lump sum due, 20% of the lump sum of an
// exemption's year, the exemption and the result.
struct CzesciHK {
    int zdrowotna, zdrowotnaZagranica, pitO, poOdliczeniach, mieszkaniowe, nalezny;
    int dwadziesciaProcent, zwolnienie, wplacony, doZaplaty, nadplata;
};

// Part L: the months (quarters) January to November, their total, December.
struct CzescL {
    int pierwszyMiesiac, sumaMiesiecy, grudzien;
};

// Part O: the counts of attached annexes (0: the year's form has no such line).
struct CzescO {
    int pitO, pitD, pit2K, pit28A, pit28B;
};

struct PozycjePit28 {
    zeznania::PozycjeZeznania zeznanie;
    int ostatniaLiniaAdresu;                             // the last of the identification lines from id.pierwsza
    int kontakt;                                         // exchanged with the person's contact item
    std::span<const zeznania::PoleDanychOsoby> dalszeDane; // further header positions beyond the shared ones
    CzescC c;
    CzescD d;
    CzesciEFG efg;
    CzesciHK hk;
    CzescL l;
    CzescO o;
    bool zPit28A; // the year's PIT-28/A brings rows 1, 3, 4 and 6 of part C
};

// What the child relief's refund takes off from a person's own PIT-28 of the year.
inline suite::ChildReliefRefs::SetOff skladkiUlgiNaDzieci(const PozycjePit28& p) {
    return {QString::fromUtf16(p.zeznanie.zeznanie), p.d.spoleczne, p.hk.zdrowotna};
}

// Each year's table is declared in its folder's Pit28Rok.h.

} // namespace pit28
