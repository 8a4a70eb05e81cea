/*
 * Lays out rows of the refund account part, each 80 high from x 235 to 1930, drawn from the
 * cursor's y and moving it down 80. One row binds a single text field to its captioned position.
 * The account-number row binds the IBAN and SWIFT fields to sub-fields 1 and 2 of one position.
 */
#include "forms/sections/page/Sections.h"

namespace sections {

void wierszRachunku(PageWriter& w, PageCursor& k, const QString& caption) {
    const int poz = k.position;
    w.positionBox({235, k.y - 80}, {1695, 80}, k.caption(caption));
    w.field(k, {{255, k.y - 73}, {1655, 50}, {245, k.y - 73}, {1675, 50}},
            {.typ = 0, .dl = 400, .editable = true, .recordPosition = poz});
    k.y -= 80;
}

void numerRachunku(PageWriter& w, PageCursor& k, const QString& caption) {
    const int rachunek = k.position;
    w.positionBox({235, k.y - 80}, {1695, 80}, k.caption(caption));
    w.text({245, k.y - 80}, 1735, 36, QStringLiteral("1. Numer IBAN:"));
    w.text({1245, k.y - 80}, 745, 36, QStringLiteral("2. Kod SWIFT:"));
    w.field(k, {{435, k.y - 73}, {790, 50}, {425, k.y - 73}, {810, 50}},
            {.typ = 0, .dl = 400, .editable = true, .recordPosition = rachunek, .recordSub = 1});
    w.field(k, {{1435, k.y - 73}, {475, 50}, {1425, k.y - 73}, {495, 50}},
            {.typ = 0, .dl = 400, .editable = true, .recordPosition = rachunek, .recordSub = 2});
    k.y -= 80;
}

} // namespace sections
