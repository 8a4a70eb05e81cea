// The rate grids of the PIT-28 pages, one walk for all of them: part C's revenue by row and
// rate, the deductions and bases of parts E and F (a column of rate rows), the lump sums of
// part G (a row of rate columns). The grid lays out the cells; each page says what a cell holds.
#pragma once

#include <QList>
#include <QRectF>

#include <functional>

namespace pit28 {

struct SiatkaStawek {
    double x = 0, y = 0;       // left edge of the first column, top of the first row
    double kolumna = 0;        // column width
    int kolumn = 1;
    QList<double> wysokosci = {}; // the rows' heights, top to bottom
    QList<double> przerwy = {}; // the gap above each row (none when not given)
    // Whether row `wiersz`, column `kolumna` (both from 0) holds a cell; every one when empty.
    std::function<bool(int wiersz, int kolumna)> jest = {};
};

struct KomorkaStawki {
    int wiersz = 0, kolumna = 0;
    QRectF pudlo; // the cell's box, in page units (y upwards: top() is its lower edge)
    bool jest = true;
};

// Walks the grid row by row, each row left to right: `przed` gets the row's band before its
// cells, `komorka` each cell (present or not), `po` the band after them.
void siatkaStawek(const SiatkaStawek& s, const std::function<void(const KomorkaStawki&)>& komorka,
                  const std::function<void(int wiersz, const QRectF& pas)>& przed = {},
                  const std::function<void(int wiersz, const QRectF& pas)>& po = {});

} // namespace pit28
