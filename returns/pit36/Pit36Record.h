// The PIT-36 record code both years share: each year's record declares its positions, each with
// its sub-fields (page fields, totals-window cells, hidden values) in a fixed order, with these
// steps. The order is the file format: the computation and the e-declaration read fixed
// sub-field indexes, and saved sets hold the contents by it.
#pragma once

#include <span>

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pit36 {

inline constexpr int kWierszySumatora = 10; // rows of every totals window of the record

// One income-table row with a totals window per person: its tied positions, in column order.
struct WierszTabeli {
    int od, doPozycji;
};

// Where a year's record keeps the windows and hidden values that both years lay out alike.
// Four positions run from each contribution's first: the taxpayer's, the spouse's, and their
// foreign parts; the foreign income, foreign tax and flat-rate taxes are pairs (taxpayer, spouse).
struct OknaRekordu {
    int pozycji;
    int malzonek;                           // the spouse's income-table offset
    std::span<const WierszTabeli> tabela;   // the income-table rows, windows 10 on (spouse 50 on)
    int skladkiSpoleczne, skladkiZdrowotne; // windows 3 and 5; 4 and 6
    int dochodZagraniczny, podatekZagraniczny, ryczaltNiepobrany, ryczaltZagraniczny; // windows 2, 1, 97, 99
    int jedenProcent;                       // its typed amount is kept hidden
    int ulgaSkladki;                        // the child relief's contributions (+1), typed ones kept hidden
};

// The income-table windows of both persons: row by row, column by column.
void oknaTabeliDochodow(engine::FormularzDane& fd, const OknaRekordu& o);

// What follows the pages: the contribution and settlement-dependent windows, the hidden values
// (the typed 1%, three per contribution, the typed contributions of the child relief) and, on
// a return of one person, the spouse's window rows set aside.
void oknaIUkryte(engine::FormularzDane& fd, const OknaRekordu& o, bool wspolnie);

// True when the set settles jointly.
bool wspolnieWZestawieniu(const engine::FormularzDane& fd);

// Re-declares a record of `o` with `deklaruj` when the set's settlement mode no longer matches
// the one it was declared for, keeping every value in its place; true when it did.
bool dostosujRekord(engine::FormularzDane& fd, const OknaRekordu& o,
                    void (*deklaruj)(engine::FormularzDane&, bool));

// Re-totals the windows of a record of `o`: contributions, then both persons' income tables.
void przeliczSumatory(engine::FormularzDane& fd, const OknaRekordu& o, bool wartosc);

// True when the record of `o` was declared for spouses settling jointly.
bool rekordWspolny(const engine::FormularzDane& fd, const OknaRekordu& o);

} // namespace pit36
