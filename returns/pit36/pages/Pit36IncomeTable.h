// The income-sources table of a PIT-36 year: its blocks of numbered cells, the source texts
// and notes of its rows, and the walker that draws and builds any run of its rows for either
// person. Each year's form hands the walker its own table.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

#include <QList>
#include <QStringList>

namespace pit36 {

namespace dochody {

enum Kol { B, C, D, E, F };

// One numbered cell of a block: its column, its box's height and how far below the block's
// top the box starts (row 3's lower income half), whether the user types it, and how deep its
// field's frame reaches below the box's top (0: the block's depth).
struct Komorka {
    Kol kol;
    double wysokosc;
    bool wejscie = false;
    double odGory = 0;
    double glebokosc = 0;
};

// A block of rows of the table: a numbered row, or the second line of the row above. The
// cursor falls by `wysokosc` after it; fields' frames reach `glebokosc` below its top.
struct Blok {
    int wiersz;
    bool drugaLinia;
    double wysokosc;
    double glebokosc;
    QList<Komorka> komorki;
};

// A numbered row's source text (lines 25 apart from 30 below the row's top) and the width it
// is fitted into; its note starts `uwagaOd` below the top, fitted into `szerokoscUwagi`.
struct Zrodlo {
    QStringList linie;
    double szerokosc = 405;
    double uwagaOd = 135;
    double szerokoscUwagi = 405;
};

struct Tabela {
    QString tytulPodatnika, tytulMalzonka;
    QList<Blok> bloki;
    QList<Zrodlo> zrodla; // rows 1 to 11
    // A row's note: `osoba` 1 the taxpayer, `pozycja` the number of the cell that follows it.
    QStringList (*uwaga)(int wiersz, int osoba, int pozycja);
};

// The note over the sub-row of revenue with 50% costs: positions `pozycja` and the next, the
// person, and the legal basis as the last line.
QStringList uwagaPolowyKosztow(int osoba, int pozycja, const QString& podstawa);

} // namespace dochody

// Rows `od` to `do_` of `tabela` for `osoba` (1 the taxpayer, 2 the spouse) from cursor.y: the
// top rule, the title and (the taxpayer only) the column heads when the range starts at row 1,
// then each row's source cell, texts, notes and numbered cells with their fields.
void TABELAPIT36(engine::PageWriter& w, engine::PageCursor& k, zeznania::UstawieniaStron u,
                 const dochody::Tabela& tabela, int osoba, int od = 1, int do_ = 1000);

} // namespace pit36
