// What the PIT/Z pages of both years draw alike: page 1's head, the labelled rows and part
// C.2's rows, and the change hooks of the two pages.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

#include <initializer_list>
#include <memory>
#include <utility>

namespace engine {
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
} // namespace engine

namespace pitz {

inline constexpr int kStron = 2;

// What page 1's head differs in between the years.
struct GlowaPitZ {
    double tytulY, tytulX, tytulSzer; // the four title lines: each 60 below the last, centred
    double dolPasa;                   // the grey band's lower edge
    QString malzonkowie;              // the note on spouses
    double rozmiarCzesci;             // the headings of A and B
    QString dzialalnosc;              // the second line of B's heading
};
// Page 1 from the banner to B's heading: the NIP box and the form code, the title, the year
// box, the grey band with its notes, part A; the cursor ends under B's heading, numbering B.
engine::PageCursor glowaPitZ(engine::PageWriter& w, const suite::PageStyle& styl, const GlowaPitZ& g);

// A row's caption lines: each line's bottom below the row's top, and its text.
using LinieOpisu = std::initializer_list<std::pair<double, const char*>>;
// A labelled row of part B.4 or C.2 at cursor.y: the label box from 235 to `koniec`, its lines
// (offset below the row's top, text), the caption box at `x` of width `szer` holding the
// position's amount, and "zł,       gr" in it when `jednostka`; the cursor ends 80 lower.
struct WierszOpisany {
    LinieOpisu linie;
    bool editable;
    bool zero = true; // a zero amount shows as a number
};
void wiersz(engine::PageWriter& w, engine::PageCursor& k, const WierszOpisany& r, double koniec, double etykieta,
            double x, double szer, bool jednostka, const engine::FieldGeometry& g);
// Part C.2's four 80-high rows from cursor.y, x 235 to 1930, each row's caption lines given:
// the year and the 20 % typed, then the loss, the income added and the income after the
// addition, "zł,       gr" in each amount box; the loss and the income added show a zero.
void wierszeC2(engine::PageWriter& w, engine::PageCursor& k, const LinieOpisu (&opisy)[4]);

// Change hooks: the data takes the change of field `pole` and the hook's own page repaints.
void ZmianaPitZ(int strona, int pole);
void ZmianaPitZ_2(int strona, int pole);

} // namespace pitz
