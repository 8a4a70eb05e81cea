/*
 * Draws and builds the four pages of the 2019 PIT/O (24) and ties them into kStronyPitO2019 with
 * their change hooks and page builders. Each writing function walks a PageCursor and a y
 * coordinate down from the page top, placing text, frames and fields. Part rows are given as
 * WierszCzesci lists and laid out by the shared wiersze. Pages 2 to 4 send edits through the local
 * zmiana, which hands the change to the open annex and repaints the page. Page 1 goes through the
 * shared first-page hook over kPitO2019.
 */
#include "returns/pito/2019/pages/PitOPages.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/pito/2019/PitORok.h"
#include "returns/pito/PitOPozycje.h"
#include "returns/pito/pages/PitOWiersze.h"

namespace pito {

using engine::Align;
using engine::FieldSpec;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Quoted column names set into the limit notes of parts B and C.
const QString kKwotaWPodatnik = QStringLiteral("\"podatnik\"");
const QString kKwotaWMalzonek = QStringLiteral("\"małżonek\"");

// The change of one page: the open annex reads it, recomputes and writes itself back; the page
// repaints.
void zmiana(int strona, int pole, bool calaStrona) {
    // There is no repaint when the annex did not take the change. QList::value gives null past the
    // session's page list, so a page not built yet is skipped.
    if (!przekazZmianePitO(strona, pole, calaStrona)) return;
    if (engine::Formularz* page = engine::session().F.value(strona - 1)) page->PrzerysujPola(calaStrona, pole);
}

} // namespace

// Page 1 holds the header, year and annex number, notes, part A identification and part B; y falls
// as the walk goes down the page.
void RysujPitO(PageWriter& w, UstawieniaStron u) {
    const bool malzonek = u.malzonek;
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    PageCursor k{sections::kSectionsTop, 1, 1};
    sections::naglowekZalacznika(w, k, u.styl(), malzonek, QStringLiteral("PIT/O"));
    double y = 2575 - 60;
    w.text({270, y - 20}, 1600, 60, QStringLiteral("INFORMACJA O ODLICZENIACH OD DOCHODU (PRZYCHODU) I OD PODATKU"),
           Align::Centre);
    y -= 60;
    w.text({320, y - 60}, 580, 50, QStringLiteral("W ROKU PODATKOWYM"), Align::Right);
    w.positionBox({920, y - 80}, {400, 80}, k.caption(QStringLiteral(". Rok")));
    // Year and annex number are not editable: the computation writes position 3 from the set's
    // year and position 4 from the copy's annex number.
    w.field(k, {{1040, 2380}, {260, 50}, {930, 2380}, {380, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = 3});
    w.positionBox({1680, y - 80}, {250, 80}, k.caption(QStringLiteral(". Nr załącznika 1)")));
    w.field(k, {{1700, 2380}, {210, 50}, {1690, 2380}, {230, 50}},
            {.typ = 1, .dl = 2, .pola = true, .editable = false, .recordPosition = 4});
    y -= 100;
    w.shade({165, 570}, {1930, y}, okno.FormSzary);
    const char* noty[] = {
        "Załącznik do zeznań: PIT-28, PIT-28S, PIT-36, PIT-36S, PIT-36L, PIT-36LS i PIT-37.",
        "W przypadku łącznego opodatkowania dochodów małżonków, składa się wspólny załącznik PIT/O.",
        ("Jeżeli małżonkowie rozliczają się indywidualnie i każdy z nich korzysta z odliczeń, załącznik PIT/O wypełnia i dołącza do swojego zeznania każdy"),
        "z małżonków, podając w nim dane identyfikacyjne obojga małżonków.",
    };
    // Lines sit 25 apart at y-30, y-55, y-80 and y-105, so the cursor set below continues from the
    // last line.
    for (int i = 0; i < 4; ++i)
        w.text({175, y - 30 - 25.0 * i}, 1745, 36, QString::fromUtf8(noty[i]));
    k.y = y - 105;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, k.y - 60}, 1745, 56, QStringLiteral("A. DANE IDENTYFIKACYJNE"));
    k.y -= 70;
    w.line({165, k.y}, {1930, k.y});
    w.text({175, k.y - 40}, 0, 46, QStringLiteral("A.1. DANE PODATNIKA"));
    k.y -= 50;
    sections::FORMULARZDANEIDENTYFIKACYJNEKROTKO(w, k, true);
    w.line({165, k.y}, {1930, k.y});
    w.text({175, k.y - 40}, 0, 46, QStringLiteral("A.2. DANE MAŁŻONKA"));
    k.y -= 50;
    // The spouse's block is editable only when u.malzonek.
    sections::FORMULARZDANEIDENTYFIKACYJNEKROTKO(w, k, malzonek);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    w.text({175, k.y - 60}, 1745, 56, QStringLiteral("B. ODLICZENIA OD DOCHODU (PRZYCHODU)"));
    k.y -= 60;
    w.text({235, k.y - 40}, 1685, 46,
           QStringLiteral("INNE NIŻ WYKAZANE W ZAŁĄCZNIKACH PIT/D LUB PIT/BR LUB BEZPOŚREDNIO WYMIENIONE"));
    k.y -= 35;
    w.text({235, k.y - 40}, 1685, 46, QStringLiteral("W ZEZNANIACH PODATKOWYCH "));
    k.y -= 40;
    w.text({235, k.y - 30}, 1685, 36,
           QStringLiteral("Suma kwot z wierszy od 1 do 8 w kolumnie ") + kKwotaWPodatnik +
               QStringLiteral(", odpowiednio w kolumnie ") + kKwotaWMalzonek +
               QStringLiteral(" nie może przekroczyć kwoty dochodu (przychodu), od"));
    w.text({235, k.y - 55}, 1685, 36, QStringLiteral("którego jest odliczana."));
    k.y -= 80;
    sections::glowkaKolumnOsob(w, k.y - 30, k.y + 30, k.y, k.y - 30);
    k.y -= 30;

    // Row 1 frames the four donation sub-rows.
    w.box({235, k.y - 320}, {1430, k.y});
    w.text({245, k.y - 30}, 165, 36, QStringLiteral("1."));
    // The label ends 10 before the sub-rows' frame at 440.
    w.text({275, k.y - 30}, 155, 36, QStringLiteral("Darowizny"));
    w.text({275, k.y - 55}, 155, 36, QStringLiteral("przekazane: 2)"));
    // Rows follow the part B positions of kPitO2019: the four unnumbered sub-rows of row 1 (11,
    // 13, 15, 17), rows 2 to 5 (19 to 25), row 6 (27), rows 7 and 8 (29, 32) and the total (34).
    // Row 1's four sub-rows are 80 high each, which makes the 320 of its frame.
    const std::vector<WierszCzesci> czescB{
        {80, 440, 1430, "", 0, 450, 970,
         pod({"- organizacjom na prowadzoną przez nie działalność pożytku",
              "  publicznego w sferze zadań publicznych, o których mowa w art. 26", "  ust. 1 pkt 9 lit. a ustawy 3)"})},
        {80, 440, 1430, "", 0, 450, 970,
         pod({"- na cele kultu religijnego, o których mowa w art. 26 ust. 1 pkt 9 lit. b ustawy"})},
        {80, 440, 1430, "", 0, 450, 970, pod({"- na cele krwiodawstwa, o których mowa w art. 26 ust. 1 pkt 9 lit. c ustawy"})},
        {80, 440, 1430, "", 0, 450, 970,
         pod({"- na cele kształcenia zawodowego, o których mowa", "  w art. 26 ust. 1 pkt 9 lit. d ustawy"})},
        wierszCzesciB(2),
        wierszCzesciB(3),
        wierszCzesciB(4),
        wierszCzesciB(5),
        {80, 235, 1430, "6.", 1175, 275, 1145, pod({"Wydatki na realizację przedsięwzięcia termomodernizacyjnego"})},
        wierszCzesciB(7),
        wierszCzesciB(8),
        {155, 235, 1430, "", 0, 245, 1175,
         pod({"Razem odliczenia od dochodu (przychodu)", "Suma kwot z wierszy od 1 do 8.",
              "Kwotę z poz. 34 należy przenieść do poz. 75 zeznania PIT-28 lub do poz. 52 zeznania PIT-28S",
              "lub poz. 194 zeznania  PIT-36 lub do poz. 35 zeznania PIT-36L lub do poz. 27 zeznania PIT-36S",
              "lub poz. 26 zeznania PIT-36LS lub do poz. 108 zeznania PIT-37.",
              "Kwotę z poz. 35 należy przenieść do poz. 195 zeznania PIT-36 lub do poz. 109 zeznania PIT-37."}),
         WierszCzesci::Suma, 125, 100},
    };
    // Lays out the rows and their fields from the cursor; the spouse's fields follow malzonek.
    wiersze(w, k, czescB, malzonek);

    double s = k.y - 50;
    // Footer of page 1 with its legal reference, starting 50 below the part B total.
    stopkiStrony1(w, s, "Dz.U. z 2019 r. poz. 1387,");
    // Numbers the page as 1 of kStron under form variant 24.
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/O"), 24, 1, kStron);
}

// Page 2 holds part C with the child relief and the first three donees of part D.
void RysujPitO_2(PageWriter& w, UstawieniaStron u) {
    const bool malzonek = u.malzonek;
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    w.shade({165, 885}, {1930, 2735}, okno.FormSzary);
    PageCursor k{sections::kSectionsTop, 36, 1};
    w.text({175, k.y - 60}, 1745, 56, QStringLiteral("C. ODLICZENIA OD PODATKU"));
    k.y -= 60;
    w.text({235, k.y - 40}, 1685, 46,
           QStringLiteral("INNE NIŻ WYKAZANE W ZAŁĄCZNIKU PIT/D LUB BEZPOŚREDNIO WYMIENIONE W ZEZNANIACH PODATKOWYCH"));
    k.y -= 40;
    w.text({235, k.y - 30}, 1685, 36,
           QStringLiteral("Suma kwot z wierszy od 1 do 5 w kolumnie ") + kKwotaWPodatnik +
               QStringLiteral(", oraz w kolumnie ") + kKwotaWMalzonek +
               QStringLiteral(" nie może przekroczyć kwoty podatku od którego jest odliczana."));
    k.y -= 30;
    sections::glowkaKolumnOsob(w, k.y - 30, k.y, k.y - 30);
    k.y -= 30;
    // Row 3 carries the number-of-children field (position 40), which the computation fills and
    // keeps from editing. The total row gets the 48 and 49 its text points to.
    const std::vector<WierszCzesci> czescC{
        wierszCzesciC(1),
        wierszCzesciC(2),
        {105, 235, 1430, "3.", 1175, 275, 1145, pod({"Ulga na dzieci 5)"}), WierszCzesci::LiczbaDzieci, 100, 75},
        wierszCzesciC(4),
        wierszCzesciC(5),
        {155, 235, 1430, "", 0, 245, 1175,
         pod({"Razem odliczenia od podatku", "Suma kwot z wierszy od 1 do 5.",
              "Kwotę z poz. 48 należy przenieść do poz. 115 zeznania PIT-28 lub poz. 81 zeznania PIT-28S",
              "lub poz. 234 zeznania PIT-36 lub do poz. 43 zeznania PIT-36S lub do poz. 54 zeznania PIT-36L",
              "lub do poz. 41 zeznania PIT-36LS lub do poz. 118 zeznania PIT-37",
              " Kwotę z poz. 49 należy przenieść do poz. 235 zeznania PIT-36 lub do poz. 119 zeznania PIT-37."}),
         WierszCzesci::Suma, 150, 125},
    };
    wiersze(w, k, czescC, malzonek);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, k.y - 60}, 1745, 56,
           QStringLiteral("D. INFORMACJA O PRZEKAZANYCH DAROWIZNACH ORAZ O OBDAROWANYCH 6)"));
    k.y -= 60;
    w.line({165, k.y}, {1930, k.y});
    // Donees 4 and 5 continue on page 3.
    for (int n = 1; n <= 3; ++n)
        RYSUJPITO_OBDAROWANY(w, k, n, malzonek);
    double s = k.y - 50;
    // The footnote under the donees points to part E, the children.
    stopkiStrony2(w, s, "W przypadku wypełnienia tego wiersza, należy wypełnić część E.");
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/O"), 24, 2, kStron);
}

// Page 3 holds donees 4 and 5, then part E with children 1 to 3; page 4 holds children 4 to 6.
void RysujPitO_3(PageWriter& w, UstawieniaStron u) {
    const bool malzonek = u.malzonek;
    sections::VIZORU(w, u.styl());
    w.shade({165, 715}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    PageCursor k{sections::kSectionsTop, 1, 1};
    RYSUJPITO_OBDAROWANY(w, k, 4, malzonek);
    RYSUJPITO_OBDAROWANY(w, k, 5, malzonek);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, k.y - 60}, 1745, 56, QStringLiteral("E. INFORMACJA O DZIECIACH WYKAZANYCH W POZ. 40 7)"));
    k.y -= 60;
    w.text({235, k.y - 30}, 1695, 36,
           QStringLiteral("W odniesieniu do każdego dziecka należy podać jego numer PESEL. Jedynie w przypadku dzieci urodzonych za granicą i nieposiadających numeru"));
    k.y -= 30;
    w.text({235, k.y - 30}, 1695, 36,
           QStringLiteral("PESEL należy podać: imię, nazwisko oraz datę urodzenia dziecka."));
    k.y -= 30;
    // The computation fills these child blocks from the set's children, six per copy.
    for (int n = 1; n <= 3; ++n)
        RYSUJPITO_DZIECKO(w, k, n);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/O"), 24, 3, kStron);
}

// Page 4 is drawn by the shared function under variant 24.
void RysujPitO_4(PageWriter& w, UstawieniaStron u) {
    rysujStrone4PitO(w, u, 24);
}

// The table the builders and the opener read: page walks and change hooks by page, the field slot
// counts of kPolStrony and poleInternetu.
constexpr RokStronPitO kStronyPitO2019 = {
    .rysuj = {RysujPitO, RysujPitO_2, RysujPitO_3, RysujPitO_4},
    .zmiana = {ZmianaPitO, ZmianaPitO_2, ZmianaPitO_3, ZmianaPitO_4},
    .pol = kPolStrony,
    .poleInternetu = 29,
};

// One builder per page, each the shared template over the same table with its page number.
const zeznania::BudowniczyStronyZeznania kBudowniczowie[kStron] = {
    budowniczyPitO<kStronyPitO2019, 1>, budowniczyPitO<kStronyPitO2019, 2>, budowniczyPitO<kStronyPitO2019, 3>,
    budowniczyPitO<kStronyPitO2019, 4>};

// Page 1's changes go through the shared first-page hook with the 2019 positions, not through the
// local zmiana.
void ZmianaPitO(int strona, int pole, bool calaStrona) {
    zmianaStronyPierwszejPitO(kPitO2019, strona, pole, calaStrona);
}

// The page number passed in is ignored; each hook names its own page.
void ZmianaPitO_2(int strona, int pole, bool calaStrona) {
    (void)strona;
    zmiana(2, pole, calaStrona);
}

void ZmianaPitO_3(int strona, int pole, bool calaStrona) {
    (void)strona;
    zmiana(3, pole, calaStrona);
}

void ZmianaPitO_4(int strona, int pole, bool calaStrona) {
    (void)strona;
    zmiana(4, pole, calaStrona);
}

} // namespace pito
