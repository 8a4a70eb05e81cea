/*
 * Draws the four pages of the 2018 PIT/O and wires them together. Page 1 holds the head, part A
 * and part B, whose row 1 is split into three donation sub-rows. Page 2 holds part C and donees 1
 * to 3, page 3 holds donees 4 and 5 and children 1 to 3, and page 4 uses the shared drawer.
 * kStronyPitO2018 pairs each page's drawer with its change hook and feeds the builders. A change
 * on page 2 also refreshes page 3.
 */
#include "returns/pito/2018/pages/PitOPages.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/pito/2018/PitORok.h"
#include "returns/pito/PitOPozycje.h"
#include "returns/pito/pages/PitOWiersze.h"

namespace pito {

using engine::Align;
using engine::FieldSpec;
using engine::PageCursor;
using engine::PageWriter;

namespace {

void linie(PageWriter& w, double x, double y, double szer, std::initializer_list<const char*> teksty) {
    for (const char* t : teksty) {
        w.text({x, y}, szer, 36, QString::fromUtf8(t));
        y -= 25;
    }
}

// Right on page 1, left on the others, page 3 too.
void numerStronyPitO(PageWriter& w, UstawieniaStron u, int strona) {
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/O"), kWariantPitO2018, strona, kStron, strona > 1);
}

void przerysuj(int strona, int pole, bool calaStrona) {
    // The page repaints only while its tab is the one shown.
    if (engine::Formularz* p = engine::session().F.value(strona - 1)) p->PrzerysujPola(calaStrona, pole);
}

} // namespace

// The cursor starts at the sections' top with position 1, so part A and part B number on from the
// head.
void RysujPitO2018(PageWriter& w, UstawieniaStron u) {
    const bool malzonek = u.malzonek;
    PageCursor k{sections::kSectionsTop, 1, 1};
    sections::naglowekZalacznika(w, k, u.styl(), malzonek, QStringLiteral("PIT/O"));
    w.text({270, 2495}, 1600, 60, QStringLiteral("INFORMACJA O ODLICZENIACH OD DOCHODU (PRZYCHODU) I OD PODATKU"),
           Align::Centre);
    w.text({320, 2395}, 580, 50, QStringLiteral("W ROKU PODATKOWYM"), Align::Right);
    w.positionBox({920, 2375}, {400, 80}, k.caption(QStringLiteral(". Rok")));
    // The year (position 3, four digits) and the copy number (position 4, two digits) are shown
    // but not editable.
    w.field(k, {{1040, 2380}, {260, 50}, {930, 2380}, {380, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = 3});
    w.positionBox({1680, 2375}, {250, 80}, k.caption(QStringLiteral(". Nr załącznika 1)")));
    w.field(k, {{1700, 2380}, {210, 50}, {1690, 2380}, {230, 50}},
            {.typ = 1, .dl = 2, .pola = true, .editable = false, .recordPosition = 4});
    // The grey body ends at 645, above the footers drawn at 595.
    w.shade({165, 645}, {1930, 2355}, engine::oknoFormularza().FormSzary);
    linie(w, 175, 2325, 1745,
          {"Załącznik do zeznań: PIT-28,PIT-28S, PIT-36, PIT-36S i PIT-37.",
           "W przypadku łącznego opodatkowania dochodów małżonków, składa się wspólny załącznik PIT/O.",
           "Jeżeli małżonkowie rozliczają się indywidualnie i każdy z nich korzysta z odliczeń, załącznik PIT/O wypełnia i dołącza do swojego zeznania każdy",
           "z małżonków, podając w nim dane identyfikacyjne obojga małżonków."});
    k.y = 2250;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 2180}, 1745, 60, QStringLiteral("A. DANE IDENTYFIKACYJNE"));
    w.line({165, 2170}, {1930, 2170});
    w.text({175, 2130}, 0, 46, QStringLiteral("A.1. DANE PODATNIKA"));
    k.y = 2120;
    // The taxpayer's block always takes true, while the spouse's block follows the settings.
    sections::FORMULARZDANEIDENTYFIKACYJNEKROTKO(w, k, true);
    w.line({165, 2040}, {1930, 2040});
    w.text({175, 2000}, 0, 46, QStringLiteral("A.2. DANE MAŁŻONKA"));
    k.y = 1990;
    sections::FORMULARZDANEIDENTYFIKACYJNEKROTKO(w, k, malzonek);
    k.y = 1910;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    w.text({175, 1840}, 1745, 60, QStringLiteral("B. ODLICZENIA OD DOCHODU (PRZYCHODU)"));
    w.text({235, 1800}, 1685, 46,
           QStringLiteral("INNE NIŻ WYKAZANE W ZAŁĄCZNIKACH PIT/D LUB PIT/BR LUB BEZPOŚREDNIO WYMIENIONE"));
    w.text({235, 1765}, 1685, 46, QStringLiteral("W ZEZNANIACH PODATKOWYCH "));
    linie(w, 235, 1735, 1685,
          {"Odliczenie z poz. 32 nie może przekroczyć sumy kwot z poz. 47 i 56 pomniejszonej o sumę kwot z poz. 73 i 74 zeznania PIT-28 lub PIT-28S",
           "kwoty z poz. 169 zeznania PIT-36 lub PIT-36S, kwoty z poz. 64 pomniejszonej o kwotę z poz. 97 zeznania PIT-37. Odpowiednio odliczenie z poz. 33",
           "nie może przekroczyć kwoty z poz. 170 zeznania PIT-36 lub PIT-36S, kwoty z poz. 95 pomniejszonej o kwotę z poz. 98 zeznania PIT-37."});
    sections::glowkaKolumnOsob(w, 1625, 1685, 1655, 1625);

    // Row 1 frames the three donation sub-rows.
    k.y = 1625;
    // The row 1 frame is 240 high, three 80-high sub-rows: 1625 − 3 × 80 = 1385.
    w.box({235, 1385}, {1430, 1625});
    w.text({245, 1595}, 165, 36, QStringLiteral("1."));
    // The label ends 10 before the sub-rows' frame at 400.
    w.text({275, 1595}, 115, 36, QStringLiteral("Darowizny"));
    w.text({275, 1570}, 115, 36, QStringLiteral("przekazane: 2)"));
    // The part B rows run in the form's order: three donation sub-rows inside row 1's frame, rows
    // 2 to 5, row 6, rows 7 and 8, and the total. In the 2018 table, the position of row 6 (25) is
    // zeroed under PIT-28, as its text says.
    const std::vector<WierszCzesci> czescB{
        {80, 400, 1430, "", 0, 410, 1010,
         pod({"- organizacjom na prowadzoną przez nie działalność pożytku",
              "  publicznego w sferze zadań publicznych, o których mowa w art. 26", "  ust. 1 pkt 9 lit. a ustawy 3)"})},
        {80, 400, 1430, "", 0, 410, 1010,
         pod({"- na cele kultu religijnego, o których mowa w art. 26 ust. 1 pkt 9 lit. b ustawy"})},
        {80, 400, 1430, "", 0, 410, 1010,
         pod({"- na cele krwiodawstwa, o których mowa w art. 26 ust. 1 pkt 9 lit. c ustawy"})},
        wierszCzesciB(2),
        wierszCzesciB(3),
        wierszCzesciB(4),
        wierszCzesciB(5),
        {80, 235, 1430, "6.", 1175, 275, 1145,
         pod({"Wydatki na nabycie nowych technologii",
              "Wiersza tego nie wypełniają podatnicy składający załącznik PIT/O wraz z zeznaniem",
              "PIT-28 lub PIT-28S."})},
        wierszCzesciB(7),
        wierszCzesciB(8),
        {130, 235, 1430, "", 0, 245, 1175,
         pod({"Razem odliczenia od dochodu (przychodu)", "Suma kwot z wierszy od 1 do 8.",
              "Kwotę z poz. 32 należy przenieść do poz. 76 zeznania PIT-28 lub PIT-28S lub poz. 171 zeznania ",
              "PIT-36 lub PIT-36S lub poz. 99 zeznania PIT-37. Kwotę z poz. 33 należy przenieść do poz. 172",
              "zeznania PIT-36 lub PIT-36S lub poz. 100 zeznania PIT-37."}),
         WierszCzesci::Suma, 125, 100},
    };
    // Draws the rows downward from the cursor, with the spouse's column when the settings ask for
    // it.
    wiersze(w, k, czescB, malzonek);

    stopkiStrony1(w, 595, "Dz.U. z 2018 r. poz. 1509,");
    numerStronyPitO(w, u, 1);
}

void RysujPitO2018_2(PageWriter& w, UstawieniaStron u) {
    const bool malzonek = u.malzonek;
    sections::VIZORU(w, u.styl());
    // Page 2's grey body runs from 705 to 2735, above the footer at 655.
    w.shade({165, 705}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    w.text({175, 2675}, 1745, 60, QStringLiteral("C. ODLICZENIA OD PODATKU"));
    w.text({235, 2635}, 1685, 46,
           QStringLiteral("INNE NIŻ WYKAZANE W ZAŁĄCZNIKU PIT/D LUB BEZPOŚREDNIO WYMIENIONE W ZEZNANIACH PODATKOWYCH"));
    w.text({235, 2605}, 1695, 36, QStringLiteral("W przypadku:"));
    // The limits in two columns: each column's first two lines stand out to the left.
    const char* lewa[] = {"1) podatników rozliczających się indywidualnie, odliczenie z poz. 46",
                          "      nie może przekroczyć:",
                          "- kwoty z poz. 113 pomniejszonej o kwotę z poz. 114 zeznania,",
                          "  PIT-28 lub PIT-28S,",
                          "- kwoty z poz. 206 pomniejszonej o kwotę z poz. 207 zeznania,",
                          "  PIT-36 lub PIT-36S,",
                          "- sumy kwot z poz. 105 i 106 pomniejszonej o kwotę z poz. 107.",
                          "  zeznania PIT-37."};
    const char* prawa[] = {"2) łącznego opodatkowania dochodów małżonków, suma kwot",
                           "     z poz. 46 i 47 nie może przekroczyć:",
                           "- kwoty z poz. 206 pomniejszonej o kwotę z poz. 207 i 208 zeznania,",
                           "  PIT-36 lub PIT-36S,",
                           "- kwoty z poz. 105 i 106 pomniejszonej o kwotę z poz. 107 i 108.",
                           "  zeznania PIT-37."};
    // The first two lines of each column start 50 further left and are 50 wider, so the right
    // edges match. In the left column, 235 + 840 = 285 + 790 = 1075.
    for (int i = 0; i < 8; ++i)
        w.text({i < 2 ? 235.0 : 285.0, 2575 - 25.0 * i}, i < 2 ? 840 : 790, 36, QString::fromUtf8(lewa[i]));
    for (int i = 0; i < 6; ++i)
        w.text({i < 2 ? 1060.0 : 1110.0, 2575 - 25.0 * i}, i < 2 ? 860 : 820, 36, QString::fromUtf8(prawa[i]));
    sections::glowkaKolumnOsob(w, 2395, 2425, 2395);
    // Part C's cursor starts at position 34, the first position of part C in the 2018 table.
    PageCursor k{2395, 34, 1};
    WierszCzesci dzieci{105, 235, 1430, "3.", 1175, 275, 1145,
                        pod({"Ulga na dzieci 5)", "", "Wiersza tego nie wypełniają podatnicy składający załącznik ",
                             "PIT/O wraz z zeznaniem PIT-28 lub PIT-28S."}),
                        WierszCzesci::LiczbaDzieci, 100, 75};
    dzieci.tekstDol = 100;
    WierszCzesci inne = wierszCzesciC(5);
    // Row 5 is the standard row with only its kind caption changed.
    inne.podpisRodzaju = ". Podać rodzaj :";
    const std::vector<WierszCzesci> czescC{
        wierszCzesciC(1),
        wierszCzesciC(2),
        dzieci,
        wierszCzesciC(4),
        inne,
        {155, 235, 1430, "", 0, 245, 1175,
         pod({"Razem odliczenia od podatku", "Suma kwot z wierszy od 1 do 5.",
              "Kwotę z poz. 46 należy przenieść do poz. 116 zeznania PIT-28 lub PIT-28S lub poz. 211",
              "zeznania PIT-36 lub PIT-36S lub poz. 109 zeznania PIT-37. Kwotę z poz. 47 należy przenieść",
              "do poz. 212 zeznania PIT-36 lub PIT-36S lub poz. 110 zeznania PIT-37."}),
         WierszCzesci::Suma, 150, 125},
    };
    wiersze(w, k, czescC, malzonek);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 1695}, 1745, 60, QStringLiteral("D. INFORMACJA O PRZEKAZANYCH DAROWIZNACH ORAZ O OBDAROWANYCH 6)"));
    w.line({165, 1695}, {1930, 1695});
    // Part D starts at a fixed 1695. Three donees fit here, and donees 4 and 5 continue on page 3.
    k.y = 1695;
    for (int n = 1; n <= 3; ++n)
        RYSUJPITO_OBDAROWANY(w, k, n, malzonek);
    stopkiStrony2(w, 655, "W przypadku wypełnienia tego wiersza, nalezy wypełnić część E.");
    numerStronyPitO(w, u, 2);
}

void RysujPitO2018_3(PageWriter& w, UstawieniaStron u) {
    const bool malzonek = u.malzonek;
    sections::VIZORU(w, u.styl());
    w.shade({165, 745}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    // Page 3 restarts its cursor at the sections' top. Donees 4 and 5 come first, then part E with
    // children 1 to 3 from a fixed 1975.
    PageCursor k{sections::kSectionsTop, 1, 1};
    RYSUJPITO_OBDAROWANY(w, k, 4, malzonek);
    RYSUJPITO_OBDAROWANY(w, k, 5, malzonek);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 2005}, 1745, 60, QStringLiteral("E. INFORMACJA O DZIECIACH WYKAZANYCH W POZ. 38 7)"));
    w.text({235, 1975}, 1695, 36,
           QStringLiteral("W odniesieniu do każdego dziecka należy podać jego numer PESEL, a w przypadku braku tego numeru, imię, nazwisko oraz datę urodzenia dziecka."));
    k.y = 1975;
    for (int n = 1; n <= 3; ++n)
        RYSUJPITO_DZIECKO(w, k, n);
    numerStronyPitO(w, u, 3);
}

void RysujPitO2018_4(PageWriter& w, UstawieniaStron u) {
    // Page 4 is drawn by the shared drawer under the 2018 variant.
    rysujStrone4PitO(w, u, kWariantPitO2018);
}

// Entries run by page: draw[i] and zmiana[i] belong to page i + 1, and the builders and openers
// index them in that order.
constexpr RokStronPitO kStronyPitO2018 = {
    .rysuj = {RysujPitO2018, RysujPitO2018_2, RysujPitO2018_3, RysujPitO2018_4},
    .zmiana = {ZmianaPitO2018, ZmianaPitO2018_2, ZmianaPitO2018_3, ZmianaPitO2018_4},
    .pol = kPolStrony2018,
    .poleInternetu = 27,
};

// One builder per page. The template's page number, 1 to 4, selects the entry of kStronyPitO2018.
const zeznania::BudowniczyStronyZeznania kBudowniczowie2018[kStron] = {
    budowniczyPitO<kStronyPitO2018, 1>, budowniczyPitO<kStronyPitO2018, 2>, budowniczyPitO<kStronyPitO2018, 3>,
    budowniczyPitO<kStronyPitO2018, 4>};

void ZmianaPitO2018(int strona, int pole, bool calaStrona) {
    // Page 1's change goes through the shared handler, using the 2018 position table.
    zmianaStronyPierwszejPitO(kPitO2018, strona, pole, calaStrona);
}

void ZmianaPitO2018_2(int, int pole, bool calaStrona) {
    // If the change is not passed on, page 2 neither repaints nor refreshes page 3. Otherwise page
    // 3's hook runs as an unforced change of its field 1.
    if (!przekazZmianePitO(2, pole, calaStrona)) return;
    przerysuj(2, pole, calaStrona);
    ZmianaPitO2018_3(3, 1, false);
}

// Pages 3 and 4 pass their change on as page 2 does: the donees D.4 and D.5 typed on page 3
// reach the annex only so.
void ZmianaPitO2018_3(int, int pole, bool calaStrona) {
    // Unlike page 2, pages 3 and 4 repaint whatever the pass-on reports.
    przekazZmianePitO(3, pole, calaStrona);
    przerysuj(3, pole, calaStrona);
}

void ZmianaPitO2018_4(int, int pole, bool calaStrona) {
    przekazZmianePitO(4, pole, calaStrona);
    przerysuj(4, pole, calaStrona);
}

} // namespace pito
