/*
 * Draws the fixed head of PIT-28/B page 1 at fixed page coordinates, and passes each page's field
 * changes to the engine tagged with that page's number.
 */
#include "returns/pit28b/pages/Pit28BPages.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"

namespace pit28b {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

void NAGLOWEKPIT28B(PageWriter& w, PageCursor& k, const QString& tytul2) {
    w.positionBox({165, 2655}, {650, 80}, k.caption(QStringLiteral(". Identyfikator podatkowy NIP podatnika")));
    // Bound to position 1 with no sub-field given.
    w.field(k, {{185, 2660}, {610, 50}, {175, 2660}, {630, 50}},
            {.typ = 2, .dl = 13, .pola = true, .recordPosition = 1});
    w.text({175, 2580}, 0, 70, QStringLiteral("PIT-28/B"));
    // Only the title's second line, `tytul2`, differs by year; the first line is shared.
    w.text({220, 2515}, 1600, 60, QStringLiteral("INFORMACJA O PRZYCHODACH PODATNIKA Z DZIAŁALNOŚCI"), Align::Centre);
    w.text({220, 2455}, 1600, 60, tytul2, Align::Centre);
    w.text({320, 2395}, 580, 60, QStringLiteral("W"), Align::Right);
    // The year comes from the set.
    w.positionBox({920, 2375}, {400, 80}, k.caption(QStringLiteral(". Rok")));
    w.field(k, {{1040, 2380}, {260, 50}, {930, 2380}, {380, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = 2});
    w.text({1340, 2395}, 580, 60, QStringLiteral("ROKU"));
}

void ZmianaPit28B(int strona, int pole) {
    // Page 1's hook passes 1 to ZmianaStrony and ZmianaPit28B_2 passes 2, each forwarding `strona`
    // and `pole` unchanged.
    engine::ZmianaStrony(1, strona, pole);
}

void ZmianaPit28B_2(int strona, int pole) {
    engine::ZmianaStrony(2, strona, pole);
}

} // namespace pit28b
