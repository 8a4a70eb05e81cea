// The positions a year's forms give the lump-sum import (import/ImportRyczaltu.h). Plain data,
// so a form module can define its year's table without the import's headers.
#pragma once

#include "suite/Decimal.h"

#include <QList>
#include <QString>
#include <vector>

namespace importowanie {

// Where the year's forms take the import: the edition's forms provide it in their registry
// (registerForms2019, registerForms2018).
struct TabelaImportuRyczaltu {
    // A revenue column by rate, in the forms' order (2, 3, 5.5, 8.5, 10, 12.5, 17, 20).
    struct Kolumna {
        suite::Decimal stawka;
        int pelny = 0;      // the full owner's position; 0 not written
        int pelnyNajem = 0; // the same when 8.5% is imported as rental
        int blok = 0;       // a PIT-28/B block's firm revenue, from the block's first position; 0 none
        int blokCzesc = 0;  // the partner's part there; 0 none
    };
    std::vector<Kolumna> kolumny;
    int kolumnaNajmu = 3;    // 8.5%, up to the rental threshold
    int kolumnaNadwyzki = 5; // 12.5%, rental above it

    // The full owner: with `pelnyCalaFirma` the partner owning the whole firm (every share
    // goes there), else a run at share 100. Its target is the PIT-28 itself, or with
    // `zalacznikPelny` a copy of that annex found by the firm's kind and place (positions
    // `rodzaj` and `miejsce`) or added; it takes the partner's part (`pelnyCzesc`) or the firm's
    // revenue. Positions set to 0 with and without rental.
    bool pelnyCalaFirma = false;
    QString zalacznikPelny;
    int typZalacznikaPelnego = 0;
    int rodzaj = 0, miejsce = 0;
    bool pelnyCzesc = false;
    QList<int> zeraNajmu, zeraBezNajmu;

    // PIT-28/B: each block's first position; empty: the two blocks are sub-fields 1 and 2 of
    // the positions from `pierwszaBloku`. Name, NIP and share at the first three.
    QList<int> bloki;
    int pierwszaBloku = 7;

    // PIT-28: the contributions; month m (m < 12) or the quarter it ends at `pierwszyMiesiac`
    // + m - 1, the last period at `ostatniOkres`; the quarterly flag (0 none).
    int spoleczne = 0, zdrowotne = 0;
    int pierwszyMiesiac = 0, ostatniOkres = 0, kwartalnie = 0;

    // The post office (personal-data item 23) is read from the partners' table.
    bool poczta = false;
};

} // namespace importowanie
