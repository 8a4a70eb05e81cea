/*
 * Draws the two 2019 PIT/Z pages and builds them. Each Rysuj function walks a PageCursor down the
 * page, lowering k.y by each block's height and taking record positions in drawing order, so
 * moving a block renumbers the fields after it. tabela and tytul lay out the repeated column
 * tables and headings. The Zrob builders pair each Rysuj function with its field count and change
 * block.
 */
#include "returns/pitz/2019/pages/PitZPages.h"

#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"

namespace pitz {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Heads in column order; with five columns the exempt income is fourth and the loss fifth.
const char* const kKolumny4[] = {"Przychód", "Koszty uzyskania przychodu", "Dochód", "Strata"};
const char* const kKolumny5[] = {"Przychód", "Koszty uzyskania przychodu", "Dochód",
                                 "Dochód objęty zwolnieniem", "Strata"};

QString u8(const char* t) {
    return QString::fromUtf8(t);
}

// A column table across x 235 to 1930 from cursor.y: the heads (60 high), then a row of
// position boxes (80 high) with a field in each, `nad` above the box's lower edge. The first
// `wpisywane` columns take input.
template <std::size_t N>
void tabela(PageWriter& w, PageCursor& k, const char* const (&naglowki)[N], int wpisywane, double nad) {
    // The span 235 to 1930 split evenly: 423.75 per column for four heads, 339 for five.
    const double szer = 1695.0 / N;
    for (std::size_t c = 0; c < N; ++c) {
        const double x = 235 + c * szer;
        w.box({x, k.y}, {x + szer, k.y - 60});
        w.text({x, k.y - 45}, szer, 36, u8(naglowki[c]), Align::Centre);
    }
    k.y -= 60;
    for (std::size_t c = 0; c < N; ++c) {
        const double x = 235 + c * szer;
        // Read before the cursor is passed to w.field, so recordPosition is the position the
        // cursor held when this column's box was captioned.
        const int poz = k.position;
        w.positionBox({x, k.y - 80}, {szer, 80}, k.caption());
        // Both rectangles are 50 high and raised `nad` above the box bottom, inset 20 and 10 a
        // side. Columns before `wpisywane` are editable; with 2 that means revenue and costs.
        w.field(k, {{x + 20, k.y - 80 + nad}, {szer - 40, 50}, {x + 10, k.y - 80 + nad}, {szer - 20, 50}},
                {.typ = 3, .dl = -1, .editable = int(c) < wpisywane, .recordPosition = poz});
    }
    k.y -= 80;
}

// A sub-part's title lines in size 46: the first at x 175, the others at x 235, 40 apart.
void tytul(PageWriter& w, PageCursor& k, std::initializer_list<const char*> linie) {
    // Later lines move in 60 and narrow by 60, keeping the right edge at 1920.
    double x = 175, szer = 1745;
    for (const char* l : linie) {
        w.text({x, k.y - 43}, szer, 46, u8(l));
        k.y -= 40;
        x = 235;
        szer = 1685;
    }
}

} // namespace

void RysujPitZ(PageWriter& w, zeznania::UstawieniaStron u) {
    PageCursor k = glowaPitZ(w, u.styl(),
                             {2575, 175, 1745, 390,
                              QStringLiteral("Małżonkowie, bez względu na sposób rozliczenia rocznego (indywidualnie czy wspólnie z małżonkiem), składają odrębny załącznik PIT/Z."),
                              56, QStringLiteral("\"DZIAŁALNOŚCIĄ GOSPODARCZĄ\" 1)")});

    // B.1 to B.3: a sub-part title, its note where it has one, and the four-column table.
    const struct {
        const char* tytul[2];
        const char* uwaga;
    } czesciB[] = {
        {{"B.1. ŁĄCZNY PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁALNOŚCI GOSPODARCZEJ,",
          "W TYM OBJĘTEJ ZWOLNIENIEM NA PODSTAWIE ART. 44 UST. 7A USTAWY (w zł i gr)"},
         "W poz. od 6 do 9 należy wpisać odpowiednio kwoty z części D załącznika PIT/B."},
        {{"B.2. PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁALNOŚCI GOSPODARCZEJ",
          "NIEOBJĘTEJ ZWOLNIENIEM NA PODSTAWIE ART. 44 UST. 7A USTAWY (w zł i gr)"},
         nullptr},
        {{"B.3. PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁALNOŚCI GOSPODARCZEJ",
          "OBJĘTEJ ZWOLNIENIEM NA PODSTAWIE ART. 44 UST. 7A USTAWY (w zł i gr)"},
         nullptr},
    };
    // The passes take 6 to 9, 10 to 13 and 14 to 17; the computation splits 6 between 10 and 14
    // and 7 between 11 and 15, which is why the first two columns are typed.
    for (const auto& c : czesciB) {
        w.line({165, k.y}, {1930, k.y});
        tytul(w, k, {c.tytul[0], c.tytul[1]});
        if (c.uwaga) w.text({235, k.y - 30}, 1745, 36, u8(c.uwaga));
        // Taken whether or not a note is drawn, so each table sits at the same distance below its
        // title.
        k.y -= 30;
        tabela(w, k, kKolumny4, 2, 5);
    }

    w.line({165, k.y}, {1930, k.y});
    w.text({175, k.y - 43}, 1745, 46,
           QStringLiteral("B.4. KWOTY ZWIĘKSZAJĄCE DOCHÓD / ZMNIEJSZAJĄCE STRATĘ Z POZARLONICZEJ"));
    w.text({235, k.y - 83}, 1685, 46,
           QStringLiteral("DZIAŁALNOŚCI GOSPODARCZEJ  OBJĘTEJ ZWOLNIENIEM NA PODSTAWIE ART. 44"));
    w.text({235, k.y - 123}, 1685, 46, QStringLiteral("UST. 7A USTAWY (w zł i gr)"));
    // The heading's three lines keep tytul's 40 spacing, but the cursor drops 140, 20 more than
    // tytul would.
    k.y -= 140;
    // Positions 18 to 21. Only 18, the first row, is flagged true; the others follow from it: with
    // 17 = 1000 and 18 = 300 the computation gives 19 = 700, 20 = 0 and 21 equal to 16.
    const WierszOpisany b4[] = {
        {{{30,
           "Kwota dochodu z kwalifikowanych praw własności intelektualnej niepodlegającego opodatkowaniu na"},
          {50,
           "podstawie art. 30ca ust. 1 ustawy, tj. wg stawki 5%, który doliczany jest do dochodu objętego"},
          {80, "zwolnieniem, o którym mowa w art. 44 ust. 7a ustawy"}},
         true},
        {{{30, "Strata po zmniejszeniu"},
          {80, "Od kwoty z poz. 17 należy odjąć kwotę z poz. 18; jeżeli różnica jest liczbą ujemną, należy wpisać 0."}},
         false},
        {{{30, "Dochód podlegający doliczeniu"},
          {80, "Od kwoty z poz. 18 należy odjąć kwotę z poz. 17; jeżeli różnica jest liczbą ujemną, należy wpisać 0."}},
         false},
        {{{30, "Dochód po doliczeniu"}, {80, "Do kwoty z poz. 16 należy dodać kwotę z poz. 20."}}, false},
    };
    // The row's text ends before its position box.
    for (const WierszOpisany& r : b4)
        wiersz(w, k, r, 1680, 1225, 1480, 450, false,
               {{1507, k.y - 75}, {403, 50}, {1497, k.y - 75}, {423, 50}});

    w.line({165, k.y}, {1930, k.y});
    tytul(w, k,
          {"B.5. ŁĄCZNY PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁALNOŚCI GOSPODARCZEJ",
           "Z WYODRĘBNIENIEM DOCHODU Z DZIAŁALNOŚCI GOSPODARCZEJ OBJĘTEJ ZWOLNIENIEM",
           "NA PODSTAWIE ART. 44 UST. 7A USTAWY 2) (w zł i gr)"});
    w.text(
        {235, k.y - 30}, 1745, 36,
        QStringLiteral("Kwoty wynikające z poz. od 22 do 26 należy wpisać odpowiednio do poz. 73-76 i 78 lub 130-133 i 135 zeznania PIT-36."));
    k.y -= 30;
    // All five columns are computed. Left to right they are 22 to 26, and wynikiB {22, 23, 24, 26,
    // 25} maps revenue, costs, income, loss and exempt income onto them, so the loss lands last
    // and the exempt income fourth.
    tabela(w, k, kKolumny5, 0, 5);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/Z"), 8, 1, kStron);
}

void RysujPitZ_2(PageWriter& w, zeznania::UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    // Shades y 1750 to 2735 between the rule edges 165 and 1930 in the window's FormSzary.
    w.shade({165, 1750}, {1930, 2735}, okno.FormSzary);
    // Starting at 27 matches kPitZ2019's pierwszaC, so C.1 takes 27 to 30.
    PageCursor k{sections::kSectionsTop, 27, 1};
    w.text({175, k.y - 60}, 1745, 56,
           QStringLiteral("C. DANE DOTYCZĄCE DOLICZENIA NA PODSTAWIE ART. 44 UST. 7F I 7L USTAWY"));
    k.y -= 70;
    tytul(w, k,
          {"C.1. PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁALNOŚCI GOSPODARCZEJ (w zł i gr)"});
    w.text({235, k.y - 30}, 1685, 36,
           QStringLiteral("W poz. od 27 do 30 należy wpisać odpowiednio kwoty z części D załącznika PIT/B."));
    k.y -= 30;
    // Revenue and costs are typed; these fields sit 10 above the box bottom, while part B's sit 5.
    tabela(w, k, kKolumny4, 2, 10);

    w.line({165, k.y}, {1930, k.y});
    tytul(w, k,
          {"C.2. KWOTY ZWIĘKSZAJĄCE DOCHÓD / ZMNIEJSZAJĄCE STRATĘ Z DZIAŁALNOŚCI",
           "GOSPODARCZEJ NA PODSTAWIE ART. 44 UST. 7F I 7L USTAWY (w zł i gr)"});
    k.y -= 30;
    // The printed instructions are czescC's with c = 27: 33 is 30 less 32, 34 is 32 less 30,
    // negatives count as 0, and 35 = 29 + 34. For example, 30 = 500 and 32 = 800 give 33 = 0 and
    // 34 = 300.
    wierszeC2(w, k,
              {{{30, "20% kwoty dochodu wykazanego w zeznaniu PIT-36 składanym za rok"},
                {55, "podatkowy objęty zwolnieniem, o którym mowa w art. 44 ust. 7a ustawy"}},
               {{30, "Strata z działalności gospodarczej po doliczeniu na podstawie art. 44 ust. 7f ustawy"},
                {80, "Od kwoty z poz. 30 należy odjąć kwotę z poz. 32; jeżeli różnica jest liczbą ujemną, należy wpisać 0."}},
               {{30, "Dochód podlegający doliczeniu do dochodu z działalności gospodarczej na podstawie art. 44"},
                {55, "ust. 7f i 7l ustawy"},
                {80, "Od kwoty z poz. 32 należy odjąć kwotę z poz. 30; jeżeli różnica jest liczbą ujemną, należy wpisać 0."}},
               {{30, "Dochód z działalności gospodarczej po doliczeniu na podstawie art. 44 ust. 7f i 7l ustawy"},
                {80, "Do kwoty z poz. 29 należy dodać kwotę z poz. 34."}}});

    w.line({165, k.y}, {1930, k.y});
    tytul(w, k,
          {"C.3. ŁĄCZNY PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁALNOŚCI",
           "GOSPODARCZEJ NA PODSTAWIE ART. 44 UST. 7F I 7L USTAWY 4) (w zł i gr)"});
    w.text({235, k.y - 30}, 1685, 36,
           QStringLiteral(
               "Kwoty wynikające z poz. od 36 do 39 należy wpisać odpowiednio do poz. 73-76 lub 130-136 zeznania PIT-36 albo do poz. 18-21"));
    k.y -= 25;
    w.text({235, k.y - 30}, 1685, 36,
           QStringLiteral(
               "zeznania PIT-36S albo do poz. 20-23 zeznania PIT-36L albo do poz. 18-21 zeznania PIT-36LS."));
    k.y -= 30;
    // All computed: 36 and 37 copy 27 and 28, 38 takes 35 and 39 takes 33.
    tabela(w, k, kKolumny4, 0, 10);

    k.y -= 70;
    w.text({165, k.y}, 1765, 46, QStringLiteral("Objaśnienia"), Align::Centre);
    k.y -= 38;
    const struct {
        const char* znak;
        std::initializer_list<const char*> linie;
    } objasnienia[] = {
        {"1)",
         {"Części B nie wypełniają podatnicy, którzy są opodatkowani na zasadach określonych w art. 30c ustawy."}},
        {"2)",
         {"W poz. 22 i 23 należy wpisać odpowiednio kwoty z poz. 6 i 7, natomiast w poz. 24 i 25 należy wpisać odpowiednio kwoty z poz. 12 i 21,",
          "a w poz. 26 sumę kwot z poz. 13 i 19."}},
        {"3)",
         {"Należy podać rok, w którym podatnik korzystał ze zwolnienia na podstawie art. 44 ust. 7a ustawy."}},
        {"4)",
         {"W poz. 36 i 37 należy wpisać odpowiednio kwoty z poz. 27 i 28, natomiast w poz. 38 i 39 odpowiednio kwoty z poz. 35 i 33."}},
    };
    for (const auto& o : objasnienia) {
        w.text({165, k.y - 30}, 40, 36, QString::fromLatin1(o.znak));
        bool pierwsza = true;
        for (const char* l : o.linie) {
            // Only later lines step 25, so the first stands level with the marker.
            if (!pierwsza) k.y -= 25;
            w.text({205, k.y - 30}, 1715, 36, u8(l));
            pierwsza = false;
        }
        k.y -= o.linie.size() > 1 ? 25 : 40;
    }
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/Z"), 8, 2, kStron);
}

std::unique_ptr<engine::Formularz> ZrobPitZ(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                            zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    // 26 fields and ZmianaPitZ as change block. u is captured by copy, so the drawing keeps its
    // settings for as long as the page holds the lambda.
    return zeznania::zrobStrone(
        kPolStrony[0], z, zz, [u](engine::PageWriter& w) { RysujPitZ(w, u); }, uklad, ZmianaPitZ);
}

std::unique_ptr<engine::Formularz> ZrobPitZ_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                              zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    // 13 fields and ZmianaPitZ_2; with page 1's 26 they make the 39 positions.
    return zeznania::zrobStrone(
        kPolStrony[1], z, zz, [u](engine::PageWriter& w) { RysujPitZ_2(w, u); }, uklad, ZmianaPitZ_2);
}

} // namespace pitz
