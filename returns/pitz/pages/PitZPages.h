// The two pages of the PIT/Z (8) annex, each one writing function that walks down the page as
// the paper form has it: run once it builds the page's fields, run by the background block it
// draws the paper form. Field n of page 1 shows position n, field j of page 2 position 26 + j.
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
inline constexpr int kPolStrony[kStron] = {26, 13};

void RysujPitZ(engine::PageWriter& w, zeznania::UstawieniaStron u);
void RysujPitZ_2(engine::PageWriter& w, zeznania::UstawieniaStron u);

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
// Part C.2's four 80-high rows from cursor.y, x 235 to 1930, each row's caption lines given:
// the year and the 20 % typed, then the loss, the income added and the income after the
// addition, "zł,       gr" in each amount box; the loss and the income added show a zero.
void wierszeC2(engine::PageWriter& w, engine::PageCursor& k, const LinieOpisu (&opisy)[4]);

// Builders: the page with its fields, background and change blocks; `uklad` receives the
// builder's notes when given.
std::unique_ptr<engine::Formularz> ZrobPitZ(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                            zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPitZ_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                              zeznania::UstawieniaStron u,
                                              engine::PageLayout* uklad = nullptr);

// Change hooks: the data takes the change of field `pole` and the hook's own page repaints.
void ZmianaPitZ(int strona, int pole);
void ZmianaPitZ_2(int strona, int pole);

} // namespace pitz
