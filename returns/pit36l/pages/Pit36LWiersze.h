// Parts of the PIT-36L pages both years draw or hook: the rows of an amount part, part D, and the
// pages' change hooks over a year's positions.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"
#include "returns/pit36l/Pit36LPozycje.h"

namespace pit36l {

// A row of an amount part: its label's lines (offset below the row top), its height, who types
// it, whether it shows a zero, whole złoty, the totals window or calculator it opens, and
// whether it keeps an empty entry empty.
struct WierszPozycji {
    QList<std::pair<double, QString>> linie;
    double h = 80;
    bool editable = false;
    bool zerowpis = false;
    bool zlote = false;
    int okno = 0;
    bool zachowajPuste = false;
};

// Where a row puts its label (from `x`, its lines `szerokosc` wide) and its field (the text
// `tekst` below the row top, the frame `ramka` below it and `wysokoscRamki` high).
struct UkladWiersza {
    double x = 235, szerokosc = 1175;
    double tekst = 73, ramka = 73, wysokoscRamki = 50;
};

// The row from cursor.y: the label box to 1430, the next position's 500-wide box and its
// field; the cursor moves below it.
void wierszPozycji(engine::PageWriter& w, engine::PageCursor& k, const WierszPozycji& r, const UkladWiersza& u = {});

// Where page 1's part D stands: the top of its column heads, how the heads and letters are
// aligned in their columns, the width of a row's number, and each row's field above its foot.
struct UkladCzesciD {
    double gora;
    engine::Align wyrownanie;
    double szerokoscNumeru;
    double pole1, pole2;
};

// Part D from its heading: revenue, costs, income and loss come from the annexes, the advance
// due is typed; two rows of the next ten positions. The cursor ends at the foot of row 2.
void czescD(engine::PageWriter& w, engine::PageCursor& k, const UkladCzesciD& u);

// What page 1's hook applies after a change, by year: the page-1 fields the annexes fill (locked
// while they do), the PIT/Z mark and the year field it opens.
struct BlokadyStrony1 {
    int pierwszeZZalacznikow, ostatnieZZalacznikow;
    PoleRekordu znacznikPitZ;
    int poleRoku;
};

// Page 1's change hook over a year's locks: repaints page 1 whatever page it is given.
void zmianaStrony1(const BlokadyStrony1& b, int strona, int pole, bool wymus);

// Page 4's change hook over a year's 1% amount `kwota1Procent`.
void zmianaStrony4(int kwota1Procent, int strona, int pole, bool wymus);

// Page 2's change hook, also run forced by the side calculators after they write into the
// return: hands the change to the form data and repaints page 2 (only marks it when `wymus`).
void ZmianaPit36L_2(int strona, int pole, bool wymus = false);

// Page 3's change hook: hands the change to the form data and repaints page 3.
void ZmianaPit36L_3(int strona, int pole, bool wymus = false);


} // namespace pit36l
