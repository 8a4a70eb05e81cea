// A year's PIT-37: the positions its computation reads and writes, the rules that differ by year
// and the layout of its record. The computation and the record read only this table; each
// year's record binds its compute hook to its own.
#pragma once

#include "returns/common/ObliczenieZeznania.h"
#include "returns/common/PozycjePit11.h"

#include <array>
#include <initializer_list>
#include <span>
#include <utility>

namespace engine {
class FormularzDane;
}

namespace pit37 {

// One row of the income table: revenue, costs, income, loss, advance, and a second line of
// revenue and costs counted into the row (0: the row has no such position).
struct WierszDochodu {
    int przychod, koszty, dochod, strata, zaliczka;
    int przychod2 = 0, koszty2 = 0;
};

// The positions of one income-table window: the first and the last.
struct GrupaOkna {
    int od, doPozycji;
};

// How the record binds its positions: pages 1 and 4 by their own declaring functions, pages 2
// and 3 one field per position of their range; the taxpayer's income windows (10 on), the
// spouse's (20 on) the income table's offset higher.
struct RekordPit37 {
    int pozycji;
    void (*strona1)(engine::FormularzDane&);
    GrupaOkna strona2, strona3;
    void (*strona4)(engine::FormularzDane&);
    std::span<const GrupaOkna> oknaDochodow;
    // With the additional windows off, the contribution windows name their first two rows
    // "Wprowadzone" and "PIT-11" (2018) rather than their two columns (2019).
    bool nazwaneWierszeSkladek = false;
};

struct PozycjePit37 {
    zeznania::PozycjeZeznania zeznanie; // identification, costs notices, PIT/D, 1%
    int kontakt;                        // the proxy's line, kept with the set
    int sposob, art29Malzonka;          // method of taxation; the spouse's art. 29 ust. 4 mark
    int rodzajKorekty;                  // the two marks of the kind of correction (0: none)
    // Joint tax: the scale's tax rounded to groszy before it is doubled (else doubled, then
    // rounded once).
    bool zaokraglijPrzedPodwojeniem;
    std::span<const WierszDochodu> dochody; // the taxpayer's rows
    WierszDochodu razem;                    // the totals: revenue, costs, income, advance
    int malzonekDochodow;                   // the spouse's rows are this many positions on
    // Sections D to L; a pair's spouse column is one position higher.
    int skladkiSpoleczne, odliczeniaPitO, ulgaOdsetkowa, poOdliczeniach, mieszkanioweOdDochodu;
    int podstawa, podatek, doliczenia;
    int skladkiZdrowotne, odliczeniaPitOOdPodatku, poOdliczeniachOdPodatku, mieszkanioweOdPodatku;
    int podatekNalezny, doZaplaty, nadplata;
    int skladkiUlgi, niewykorzystanaUlga, zwrotUlgi, lacznyZwrot;
    int liczbaPitO, liczbaPit2K, liczbaPitD;
    RekordPit37 rekord;
};

// Each year's table is declared in its folder's Pit37Rok.h.

// What the child relief's refund reads from a year's PIT-37.
inline suite::ChildReliefRefs::Contributions skladkiUlgiNaDzieci(const PozycjePit37& p) {
    return {QString::fromUtf16(p.zeznanie.zeznanie), p.skladkiSpoleczne, p.skladkiZdrowotne, p.skladkiUlgi};
}

// Where the PIT-11 wizard writes its sums on a year's PIT-37: `wiersze` pairs a PIT-11 row (of
// `wierszyPit11`) with the income row it goes to; the contributions and the spouse's column
// come from the table.
inline zeznania::PozycjePit11Zeznania pozycjePit11(const PozycjePit37& p, int wierszyPit11,
                                                   std::initializer_list<std::pair<int, int>> wiersze,
                                                   std::array<int, 2> zwolnione) {
    zeznania::PozycjePit11Zeznania z;
    z.zrodla.resize(wierszyPit11);
    for (const auto& [pit11, dochod] : wiersze) {
        const WierszDochodu& r = p.dochody[dochod];
        z.zrodla[pit11] = zeznania::wierszPit11(r.przychod, r.koszty, r.zaliczka, r.przychod2, r.koszty2);
    }
    z.skladki = {{{p.skladkiSpoleczne, 0}, {p.skladkiZdrowotne, 0}}}; // no place for contributions paid abroad
    z.zwolnione = zwolnione;
    z.przesuniecieZrodel = p.malzonekDochodow;
    return z;
}

} // namespace pit37
