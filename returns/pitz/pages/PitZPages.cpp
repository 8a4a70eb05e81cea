/*
 * Draws the parts of the PIT/Z pages that both years share, through a PageWriter and a PageCursor.
 * glowaPitZ lays out page 1 down to B's heading and hands back the cursor for the year's own rows,
 * which use wiersz and wierszeC2. The two change hooks pass page 1 or page 2 to the engine.
 */
#include "returns/pitz/pages/PitZPages.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"

namespace pitz {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// The captions are UTF-8 literals with Polish letters.
QString u8(const char* t) {
    return QString::fromUtf8(t);
}

} // namespace

void wiersz(PageWriter& w, PageCursor& k, const WierszOpisany& r, double koniec, double etykieta, double x,
            double szer, bool jednostka, const engine::FieldGeometry& g) {
    // The row spans 80 below the cursor's y, and the label box, caption box and field all share y
    // - 80 as their bottom.
    const double y = k.y;
    w.box({235, y - 80}, {koniec, y});
    for (const auto& [nizej, tekst] : r.linie)
        w.text({245, y - nizej}, etykieta, 36, u8(tekst));
    // The position is kept before the caption and field use the cursor, so the field is bound to
    // the number the box shows.
    const int poz = k.position;
    w.positionBox({x, y - 80}, {szer, 80}, k.caption());
    if (jednostka) w.text({x, y - 80}, szer - 20, 30, QStringLiteral("zł,       gr"), Align::Right);
    w.field(k, g, {.typ = 3, .dl = -1, .editable = r.editable, .zerowpis = r.zero, .recordPosition = poz});
    k.y -= 80;
}

void wierszeC2(PageWriter& w, PageCursor& k, const LinieOpisu (&opisy)[4]) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    // The 20% row: the year and the amount typed side by side.
    const double y = k.y;
    w.shade({235, y - 80}, {1430, y}, okno.FormKolor);
    for (const auto& [nizej, tekst] : opisy[0])
        w.text({245, y - nizej}, 1175, 36, u8(tekst));
    // The year takes position `rok` and the amount `rok + 1`, in two 250-wide boxes at 1430 and
    // 1680 that reach 1930.
    const int rok = k.position;
    w.positionBox({1430, y - 80}, {250, 80}, k.caption(QStringLiteral(". Rok 3)")));
    w.field(k, {{1450, y - 77}, {210, 50}, {1440, y - 75}, {230, 50}},
            {.typ = 1, .dl = 4, .pola = true, .recordPosition = rok});
    w.positionBox({1680, y - 80}, {250, 80}, k.caption());
    w.text({1680, y - 80}, 230, 30, QStringLiteral("zł,       gr"), Align::Right);
    w.field(k, {{1740, y - 53}, {180, 50}, {1730, y - 53}, {190, 50}},
            {.typ = 3, .dl = -1, .recordPosition = rok + 1});
    // The cursor drops before the loop, and each geometry reads k.y before its wiersz call lowers
    // it by 80, so the three rows stack under the 20% row.
    k.y -= 80;
    // The loss and the income added show their zero; the income after the addition does not.
    for (int r = 1; r < 4; ++r)
        wiersz(w, k, {opisy[r], false, r < 3}, 1430, 1175, 1430, 500, true,
               {{1490, k.y - 54}, {420, 50}, {1480, k.y - 54}, {440, 50}});
}

// The cursor starts at the sections' top with position 1. The title lines step 60 down from
// tytulY, the year box sits 80 high under them, and the band runs from 90 below the year box's top
// down to dolPasa.
PageCursor glowaPitZ(PageWriter& w, const suite::PageStyle& styl, const GlowaPitZ& g) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, styl);
    PageCursor k{sections::kSectionsTop, 1, 1};
    zeznania::nipPodatnikaZalacznika(w, k);
    w.text({175, 2580}, 0, 70, QStringLiteral("PIT/Z"));
    k.y = g.tytulY;
    for (const char* l : {"INFORMACJA O WYSOKOŚCI DOCHODU (STRATY) Z POZAROLNICZEJ",
                          "DZIAŁALNOŚCI GOSPODARCZEJ, PROWADZONEJ PRZEZ PODATNIKÓW",
                          "KORZYSTAJĄCYCH ZE ZWOLNIENIA NA PODSTAWIE ART. 44 UST. 7A USTAWY,",
                          "OSIĄGNIĘTEGO (PONIESIONEJ)"}) {
        w.text({g.tytulX, k.y - 60}, g.tytulSzer, 60, u8(l), Align::Centre);
        k.y -= 60;
    }
    w.text({620, k.y - 60}, 580, 60, QStringLiteral("W ROKU PODATKOWYM"), Align::Right);
    // The year comes from the set.
    w.positionBox({1220, k.y - 80}, {400, 80}, k.caption(QStringLiteral(". Rok")));
    // The year is bound to record position 2 whatever the cursor holds, and it shows as four digit
    // boxes.
    w.field(k, {{1340, k.y - 75}, {260, 50}, {1230, k.y - 75}, {380, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = 2});
    k.y -= 90;
    w.shade({165, g.dolPasa}, {1930, k.y}, okno.FormSzary);
    w.text({175, k.y - 30}, 1745, 36,
           QStringLiteral("Załącznik do zeznań: PIT-36, PIT-36S, PIT-36L i PIT-36LS."));
    w.text({175, k.y - 55}, 1745, 36, g.malzonkowie);
    // Only the second note's offset moves the cursor; the first note sits above it.
    k.y -= 55;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, k.y - 60}, 1745, g.rozmiarCzesci, QStringLiteral("A. DANE IDENTYFIKACYJNE"));
    k.y -= 70;
    sections::FORMULARZDANEIDENTYFIKACYJNEKROTKO(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, k.y - 60}, 1745, g.rozmiarCzesci,
           QStringLiteral("B. DANE DOTYCZĄCE POZAROLNICZEJ DZIAŁALNOŚCI GOSPODARCZEJ, ZWANEJ DALEJ"));
    w.text({235, k.y - 120}, 1685, g.rozmiarCzesci, g.dzialalnosc);
    // The cursor ends 130 below B's heading top, under the second heading line at 120.
    k.y -= 130;
    return k;
}

// This is page 1's hook; ZmianaPitZ_2 passes 2 the same way.
void ZmianaPitZ(int strona, int pole) {
    engine::ZmianaStrony(1, strona, pole);
}

void ZmianaPitZ_2(int strona, int pole) {
    engine::ZmianaStrony(2, strona, pole);
}

} // namespace pitz
