/*
 * Shared PIT/B page helpers: footnote drawing and the two pages' change hooks, which differ only
 * in the first number passed on to ZmianaStrony.
 */
#include "returns/pitb/pages/PitBPages.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"

namespace pitb {

using engine::PageWriter;

void przypis(PageWriter& w, double y, const char* znak, double znakW, double x, double w_,
             std::initializer_list<const char*> linie) {
    // An empty marker draws nothing at x 165; only the text lines follow.
    if (*znak) w.text({165, y}, znakW, 36, QString::fromUtf8(znak));
    // Its lines are set alike.
    QList<PageWriter::Line> wiersze;
    for (const char* l : linie) {
        wiersze.append({{x, y}, QString::fromUtf8(l)});
        // Each line sits 25 below the last: three lines from y 100 land at 100, 75 and 50.
        y -= 25;
    }
    w.paragraph(wiersze, w_, 36);
}

void ZmianaPitB(int strona, int pole) {
    engine::ZmianaStrony(1, strona, pole);
}

void ZmianaPitB_2(int strona, int pole) {
    engine::ZmianaStrony(2, strona, pole);
}

} // namespace pitb
