/*
 * Draws and builds the two pages of the 2018 PIT/Z annex. Page 1 starts from the cursor that
 * `glowaPitZ` returns after drawing the header. It then stacks the B subsections, each a heading
 * from `naglowekCzesci` followed by a row of four 160-high amount boxes. Page 2 starts its cursor
 * at position 23 and lays out part C, using `wierszeC2` for the C.2 rows. `ZrobPitZ2018` and
 * `ZrobPitZ2018_2` pair each draw function with its slot count and change hook through
 * `zeznania::zrobStrone`.
 */
#include "returns/pitz/2018/pages/PitZPages.h"

#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/pitz/pages/PitZPages.h"

#include <initializer_list>

namespace pitz {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// The variant passed to `NUMERSTRONY` on both pages.
constexpr int kWersja = 7;

QString u8(const char* t) {
    return QString::fromUtf8(t);
}

// Plural captions serve the total rows B.1 and B.4, singular ones serve B.2 and B.3, and part C
// mixes a plural first caption with a singular second.
const char* const kMnogie[] = {". Przychody", ". Koszty uzyskania przychodów", ". Dochód", ". Strata"};
const char* const kPojedyncze[] = {". Przychód", ". Koszty uzyskania przychodu", ". Dochód", ". Strata"};
const char* const kKolumnyC[] = {". Przychody", ". Koszty uzyskania przychodu", ". Dochód", ". Strata"};

// The four columns across x 235 to 1930.
constexpr double kX[] = {235, 658, 1082, 1506};
// The widths make the columns abut: 235 + 423 = 658 and 658 + 424 = 1082. The last column ends at
// 1506 + 424 = 1930, the right end of the section rules.
constexpr double kSzer[] = {423, 424, 424, 424};

// A 160-high caption box at column `c` whose lower edge is `dol`, with its field in the upper
// half.
void pole160(PageWriter& w, PageCursor& k, int c, double dol, const char* opis, bool wpisywane) {
    const double x = kX[c], szer = kSzer[c];
    // Read before the cursor goes to `w.field`, so the caption and `recordPosition` agree.
    const int poz = k.position;
    w.positionBox({x, dol}, {szer, 160}, k.caption(u8(opis)));
    // The text area sits 85 above the lower edge and is 50 high. The outer field starts 5 up and
    // is 130 high, indented 15 in column 0 and 10 elsewhere.
    w.field(k, {{x + 20, dol + 85}, {szer - 40, 50}, {x + (c == 0 ? 15 : 10), dol + 5}, {szer - 20, 130}},
            {.typ = 3, .dl = -1, .editable = wpisywane, .recordPosition = poz});
}

// A row of four 160-high boxes hanging from cursor.y; the cursor ends at its bottom.
void wiersz4(PageWriter& w, PageCursor& k, const char* const (&opisy)[4], bool wpisywane) {
    // The cursor drops first, so all four boxes share `k.y` as their lower edge, and the cursor
    // stays at the row's foot.
    k.y -= 160;
    for (int c = 0; c < 4; ++c)
        pole160(w, k, c, k.y, opisy[c], wpisywane);
}

// A subsection: its top rule, heading lines 40 apart (the first at x 175, the others at 235),
// the note or its empty band, and the cursor left at the band's foot.
void naglowekCzesci(PageWriter& w, PageCursor& k, std::initializer_list<const char*> linie, const char* uwaga) {
    // Each heading line takes 40, and the note band always takes 30 more, drawn or not. Two lines
    // from y = 2000 leave the cursor at 1890.
    w.line({165, k.y}, {1930, k.y});
    double x = 175, szer = 1745;
    for (const char* l : linie) {
        w.text({x, k.y - 43}, szer, 46, u8(l));
        k.y -= 40;
        x = 235;
        szer = 1685;
    }
    if (uwaga) w.text({235, k.y - 30}, 1745, 36, u8(uwaga));
    k.y -= 30;
}

// A footnote: its mark at x 165 and its lines at x 205, 25 apart.
void przypis(PageWriter& w, double y, const char* znak, std::initializer_list<const char*> linie) {
    // The mark is read as Latin-1 and shares its y with the first line; each following line goes
    // 25 lower.
    w.text({165, y}, 1685, 36, QString::fromLatin1(znak));
    for (const char* l : linie) {
        w.text({205, y}, 1715, 36, u8(l));
        y -= 25;
    }
}

} // namespace

void RysujPitZ2018(PageWriter& w, zeznania::UstawieniaStron u) {
    PageCursor k = glowaPitZ(w, u.styl(),
                             {2515, 220, 1600, 710,
                              QStringLiteral("Małżonkowie bez względu na sposób rozliczenia rocznego (indywidualnie czy wspólnie z małżonkiem) - składają odrębny załącznik PIT/Z."),
                              60, QStringLiteral("''DZIAŁALNOŚCIĄ GOSPODARCZĄ'' 1)")});

    naglowekCzesci(w, k,
                   {"B.1. ŁĄCZNY PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁALNOŚCI GOSPODARCZEJ,",
                    "W TYM OBJĘTEJ ZWOLNIENIEM NA PODSTAWIE ART. 44 UST. 7A USTAWY (w zł i gr)"},
                   "W poz. od 6 do 9 należy wpisać odpowiednio kwoty z części D załącznika PIT/B.");
    wiersz4(w, k, kMnogie, false);
    naglowekCzesci(w, k,
                   {"B.2. PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁALNOŚCI GOSPODARCZEJ NIEOBJĘTEJ",
                    "ZWOLNIENIEM NA PODSTAWIE ART. 44 UST. 7A USTAWY (w zł i gr)"},
                   nullptr);
    wiersz4(w, k, kPojedyncze, true);
    naglowekCzesci(w, k,
                   {"B.3. PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁALNOŚCI GOSPODARCZEJ",
                    "OBJĘTEJ ZWOLNIENIEM NA PODSTAWIE ART. 44 UST. 7A USTAWY (w zł i gr)"},
                   nullptr);
    wiersz4(w, k, kPojedyncze, true);
    naglowekCzesci(w, k,
                   {"B.4. ŁĄCZNY PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁALNOŚCI GOSPODARCZEJ",
                    "Z WYODRĘBNIENIEM DOCHODU Z DZIAŁALNOŚCI GOSPODARCZEJ OBJĘTEJ ZWOLNIENIEM",
                    "NA PODSTAWIE ART. 44 UST. 7A USTAWY 2) (w zł i gr)"},
                   "Kwoty wynikające z poz. od 18 do 22 należy wpisać odpowiednio do poz. 53-56 i 58 lub 108-111 i 113 zeznania PIT-36.");
    // The third column holds the income over the exempt income, two half boxes numbered around
    // the loss to their right.
    k.y -= 160;
    // These boxes are placed by hand because column 2 is split. The call order sets the numbering:
    // the two left boxes, then the upper half, the loss, and last the lower half.
    pole160(w, k, 0, k.y, kMnogie[0], false);
    pole160(w, k, 1, k.y, kMnogie[1], false);
    const auto polowa = [&](double dol, const char* opis) {
        const int poz = k.position;
        w.positionBox({kX[2], dol}, {kSzer[2], 80}, k.caption(u8(opis)));
        w.field(k, {{kX[2] + 20, dol + 5}, {kSzer[2] - 40, 50}, {kX[2] + 10, dol + 5}, {kSzer[2] - 20, 50}},
                {.typ = 3, .dl = -1, .editable = false, .recordPosition = poz});
    };
    // The halves' lower edges are `k.y + 80` and `k.y`, so the two 80-high halves fill the 160
    // row.
    polowa(k.y + 80, ". Dochód");
    pole160(w, k, 3, k.y, ". Strata", false);
    polowa(k.y, ". Dochód objęty zwolnieniem");

    // Placed at fixed heights near the page foot, not from the cursor.
    przypis(w, 630, "1)",
            {"Części B nie wypełniają podatnicy, którzy są opodatkowani na zasadach określonych w art. 30c ustawy."});
    przypis(w, 590, "2)",
            {"W poz. 18 i 19 należy wpisać odpowiednio kwoty z poz. 6 i 7, natomiast w poz. 20 i 22 należy wpisać odpowiednio kwoty z poz. 12 i 16,",
             "a w poz. 21 sumę kwot z poz. 13 i 17."});
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/Z"), kWersja, 1, 2);
}

void RysujPitZ2018_2(PageWriter& w, zeznania::UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    w.shade({165, 1710}, {1930, 2735}, okno.FormSzary);
    // Position 23 is where part C starts in the record.
    PageCursor k{sections::kSectionsTop, 23, 1};
    w.text({175, k.y - 60}, 1745, 60, QStringLiteral("C. DANE DOTYCZĄCE DOLICZENIA NA PODSTAWIE ART. 44 UST. 7F USTAWY"));
    // The headings here are drawn by hand: the title, C.2's 110 drop before its rows and C.3's
    // two-line note need spacings that `naglowekCzesci` does not give.
    k.y -= 70;
    w.text({175, k.y - 43}, 1745, 46,
           QStringLiteral("C.1. PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁALNOŚCI GOSPODARCZEJ (w zł i gr)"));
    k.y -= 40;
    w.text({235, k.y - 30}, 1685, 36,
           QStringLiteral("W poz. od 23 do 26 należy wpisać odpowiednio kwoty z części D załącznika PIT/B."));
    k.y -= 30;
    // The C.1 amounts are read-only, while the C.3 row at the end of the page is editable.
    wiersz4(w, k, kKolumnyC, false);

    w.line({165, k.y}, {1930, k.y});
    w.text({175, k.y - 43}, 1745, 46,
           QStringLiteral("C.2. KWOTY ZWIĘKSZAJĄCE DOCHÓD / ZMNIEJSZAJĄCE STRATĘ Z DZIAŁALNOŚCI"));
    w.text({235, k.y - 83}, 1685, 46, QStringLiteral("GOSPODARCZEJ NA PODSTAWIE ART. 44 UST. 7F USTAWY (w zł i gr)"));
    k.y -= 110;
    // Four C.2 rows, each given as lines with a vertical offset of 30, 55 or 80; the note lines
    // state how positions 29 and 30 come from 26 and 28.
    wierszeC2(w, k,
              {{{30, "20% kwoty dochodu wykazanego w zeznaniu PIT-36 składanym za rok"},
                {55, "podatkowy objęty zwolnieniem, o którym mowa w art. 44 ust. 7a ustawy"}},
               {{30, "Strata z działalności gospodarczej po doliczeniu na podstawie art. 44 ust. 7f ustawy"},
                {80, "Od kwoty z poz. 26 należy odjąć kwotę z poz. 28; jeżeli różnica jest liczbą ujemną, należy wpisać 0."}},
               {{30, "Dochód podlegający doliczeniu do dochodu z działalności gospodarczej na podstawie art. 44"},
                {55, "ust. 7f ustawy"},
                {80, "Od kwoty z poz. 28 należy odjąć kwotę z poz. 26; jeżeli różnica jest liczbą ujemną, należy wpisać 0."}},
               {{30, "Dochód z działalności gospodarczje po doliczeniu na podstawie art. 44 ust. 7f ustawy"},
                {80, "Do kwoty z poz. 25 należy dodać kwotę z poz. 30."}}});

    w.line({165, k.y}, {1930, k.y});
    w.text({175, k.y - 43}, 1745, 46,
           QStringLiteral("C.3. ŁĄCZNY PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁALNOŚCI"));
    w.text({235, k.y - 83}, 1685, 46, QStringLiteral("GOSPODARCZEJ NA PODSTAWIE ART. 44 UST. 7F USTAWY 4) (w zł i gr)"));
    k.y -= 80;
    w.text({235, k.y - 30}, 1685, 36,
           QStringLiteral("Kwoty wynikające z poz. od 32 do 35 należy wpisać odpowiednio do poz. 53-56 lub 108-111 zeznania PIT-36 lub PIT-36S albo do poz. 13-16"));
    k.y -= 25;
    w.text({235, k.y - 30}, 1685, 36, QStringLiteral("zeznania PIT-36L lub PIT-36LS."));
    k.y -= 30;
    wiersz4(w, k, kKolumnyC, true);

    // Fixed heights, as on page 1.
    przypis(w, 1600, "3)",
            {"Należy podać rok, w którym podatnik korzystał ze zwolnienia na podstawie art. 44 ust. 7a ustawy."});
    przypis(w, 1560, "4)",
            {"W poz. 32 i 33 należy wpisać odpowiednio kwoty z poz. 23 i 24, natomiast w poz. 34 i 35 odpowiednio kwoty z poz. 31 i 29."});
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/Z"), kWersja, 2, 2);
}

// Page 1 takes the first slot count and `ZmianaPitZ`. `u` is copied into the draw lambda so it
// outlives this call.
std::unique_ptr<engine::Formularz> ZrobPitZ2018(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony2018[0], z, zz, [u](PageWriter& w) { RysujPitZ2018(w, u); }, uklad, ZmianaPitZ);
}

// Page 2 takes the second slot count and `ZmianaPitZ_2`.
std::unique_ptr<engine::Formularz> ZrobPitZ2018_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                  zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony2018[1], z, zz, [u](PageWriter& w) { RysujPitZ2018_2(w, u); }, uklad, ZmianaPitZ_2);
}

} // namespace pitz
