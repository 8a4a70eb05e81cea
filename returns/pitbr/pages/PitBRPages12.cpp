/*
 * Writes PIT/BR pages 1 and 2. Each walk draws the paper form, and on the run that builds the page
 * it creates the fields, binding each to the record position the cursor holds. Every helper takes
 * the cursor's y as its row's top and leaves it at the row's bottom. Fields are created in
 * position order, so moving a row or field moves its data to another position. Page 1 runs from
 * position 1 to the B.1 totals, page 2 from 33 to the last row of C.1.
 */
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/pitbr/pages/PitBRPages.h"

#include <vector>

namespace pitbr {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// A yes/no question over the page's width, 100 high under cursor.y: the caption and its
// continuation line, the two answers' labels and the choice field.
void pytanieTakNie(PageWriter& w, PageCursor& k, const char* pytanie, const char* dalej, double dalejY) {
    // The row's top is fixed before any drawing. The caption box is 1695 wide from x 235, so it
    // ends at 1930, the right edge the page's lines use.
    const double t = k.y;
    const int poz = k.position;
    w.positionBox({235, t - 100}, {1695, 100}, k.caption(QString::fromUtf8(pytanie)));
    // The caller gives the continuation line's height. For position 12, called at y 1960 with
    // 1905, the line sits 55 below the top.
    w.text({235, dalejY}, 1685, 36, QString::fromUtf8(dalej));
    w.text({800, t - 93}, 0, 36, QStringLiteral("1. tak"));
    w.text({1200, t - 93}, 0, 36, QStringLiteral("2. nie"));
    w.field(k, {{770, t - 85}, {400, 20}, {245, t - 95}, {1675, 40}},
            {.typ = 20, .dl = 2, .recordPosition = poz});
    // The next row starts at this one's bottom, so 1960 becomes 1860 after position 12.
    k.y = t - 100;
}

struct WierszKosztow {
    std::vector<const char*> linie;
};

// Captions of B.1's nine cost rows, in the form's order; row r of the B.1 loop takes entry r.
// Lines fall at 30, 55 and 80 below a row's top, so a three-line caption fills the 80-high row
// exactly.
const WierszKosztow kKoszty[] = {
    {{"Koszty kwalifikowane dotyczące należności i składek, o których mowa w art. 26e ust. 2",
      "pkt 1 i 1a ustawy"}},
    {{"Koszty kwalifikowane dotyczące nabycia materiałów i surowców, o których mowa w art. 26e",
      "ust. 2 pkt 2 ustawy"}},
    {{"Koszty kwalifikowane dotyczące nabycia niebędącego środkami trwałymi sprzętu",
      "specjalistycznego, o którym mowa w art. 26e ust. 2 pkt 2a ustawy"}},
    {{"Koszty kwalifikowane dotyczące m.in. ekspertyz, opinii, usług doradczych, o których mowa",
      "w art. 26e ust. 2 pkt 3 ustawy"}},
    {{"Koszty kwalifikowane dotyczące odpłatnego korzystania z aparatury naukowo-badawczej,",
      "o których mowa w art. 26e ust. 2 pkt 4 ustawy"}},
    {{"Koszty kwalifikowane dotyczące nabycia usługi wykorzystania aparatury naukowo-badawczej",
      "o których mowa w art. 26e ust. 2 pkt 4a ustawy"}},
    {{"Koszty kwalifikowane dotyczące uzyskania i utrzymania patentu, prawa ochronnego na wzór",
      "użytkowy, prawa z rejestracji wzoru przemysłowego, o których mowa w art. 26e ust. 2 pkt 5", "ustawy"}},
    {{"Koszty kwalifikowane dotyczące odpisów amortyzacyjnych od kosztów prac rozwojowych,",
      "o których mowa w art. 26e ust. 2a ustawy"}},
    {{"Koszty kwalifikowane dotyczące odpisów amortyzacyjnych, o których mowa w art. 26e ust. 3",
      "ustawy"}},
};

// One row of part B.2 to C.1: the caption cell with its lines (each at its depth below the
// top), the number box beside it and the amount field in it.
struct WierszKwoty {
    // Row height, used by the caption box, the number box and the cursor's step.
    double wysokosc;
    std::vector<std::pair<double, const char*>> linie;
    // Moves the caption box in by 50, from x 235 to 285, for sub-rows under a heading.
    bool wciety = false;
    bool liczone = false; // the computation's sum
};

// The caption box runs from x to 1330 and the number box from 1330 to 1930. The caption text's
// width follows the indent: 1075 at x 235, 1025 at x 285.
void wierszKwoty(PageWriter& w, PageCursor& k, const WierszKwoty& r) {
    const double t = k.y, h = r.wysokosc;
    const double x = r.wciety ? 285 : 235;
    const int poz = k.position;
    w.box({x, t - h}, {1330, t});
    for (const auto& [nizej, linia] : r.linie)
        w.text({x + 10, t - nizej}, 1320 - (x + 10), 36, QString::fromUtf8(linia));
    // The field's second box starts at t - h + 5 and is h - 30 high. In an 80-high row that is t -
    // 75 and 50, the same as the amount's; in a 130-high row it is t - 125 and 100.
    w.positionBox({1330, t - h}, {600, h}, k.caption());
    // The amount stands at the usual depth whatever the row's height; its box grows with it.
    w.field(k, {{1350, t - 75}, {560, 50}, {1340, t - h + 5}, {580, h - 30}},
            {.typ = 3, .dl = -1, .editable = !r.liczone, .recordPosition = poz});
    // Rows follow each other with no gap.
    k.y = t - h;
}

// Right-aligned in the 590 from 1330, the label ends at 1920, 10 inside the number box's edge.
void jednostki(PageWriter& w, double y) {
    w.text({1330, y}, 590, 36, QStringLiteral(" zł, gr"), Align::Right);
}

} // namespace

void RysujPitBR(PageWriter& w, zeznania::UstawieniaStron u, const WygladPitBR& g) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    zeznania::banerZalacznika(w, u.styl(), g.banerPierwszaLinia);
    // The cursor starts at record position 1, at the top of the sections.
    PageCursor k{sections::kSectionsTop, 1, 1};
    zeznania::nipPodatnikaZalacznika(w, k);
    // The office's boxes: the document number, shown but never typed; the status has no field.
    sections::numerIStatusDokumentu(w, k, okno.FormCiemny, 80);
    w.text({175, 2580}, 0, 70, QStringLiteral("PIT/BR"));
    const char* const tytul[] = {"INFORMACJA O ODLICZENIU OD PODSTAWY OBLICZENIA PODATKU",
                                 "KOSZTÓW UZYSKANIA PRZYCHODÓW PONIESIONYCH", "NA DZIAŁALNOŚĆ BADAWCZO-ROZWOJOWĄ"};
    // The title's first line, narrowed to its width, would start under the form name: it stands
    // right of the name.
    for (int i = 0; i < 3; ++i)
        w.text({420, 2575 - 50.0 * i}, 1500, 60, QString::fromUtf8(tytul[i]), Align::Centre);
    w.text({320, 2425}, 580, 60, QStringLiteral("W ROKU PODATKOWYM"), Align::Right);
    zeznania::rokILiczbaZalacznikow(w, k, 2405, 2405, QStringLiteral("PIT/BR"));

    // The grey field runs down to 720, the bottom of B.1's tenth row: 1520 less ten rows of 80.
    w.shade({165, 720}, {1930, 2395}, okno.FormSzary);
    for (int i = 0; i < 4; ++i)
        w.text({175, 2365 - 25.0 * i}, 1745, 36, QString::fromUtf8(g.wstep[std::size_t(i)]));

    // The y is set outright, not left where the header helpers put it, so the separator and part A
    // stand at fixed depths, with 2220 set again for part A below.
    k.y = 2290;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 2220}, 1745, g.naglowki, QStringLiteral("A. DANE IDENTYFIKACYJNE"));
    k.y = 2220;
    sections::FORMULARZDANEIDENTYFIKACYJNEKROTKO(w, k);
    // Position 9, the research and development centre status; in a full run the computation stores
    // anything but 1 as 2.
    pytanieTakNie(w, k,
                  ". Podatnik posiadał w roku podatkowym status centrum badawczo-rozwojowego w rozumieniu art. 17 ustawy z dnia 30 maja 2008 r.",
                  g.poz9Dalej, 2090);

    w.shade({235, 1960}, {940, 2040}, okno.FormSzary);
    const char* const okres[] = {"Podatnik w roku podatkowym posiadał status", "centrum badawczo-rozwojowego w okresie",
                                 "(wypełniają podatnicy, którzy zaznaczyli kwadrat nr 1 w poz. 9)"};
    for (int i = 0; i < 3; ++i)
        w.text({245, 2010 - 25.0 * i}, 685, 36, QString::fromUtf8(okres[i]));
    // The from and to dates, positions 10 and 11, are each 495 wide, starting at 940 and 1435, so
    // the second ends at 1930.
    for (const auto& [x, napis] : {std::pair{940.0, ". Od (dzień-miesiąc-rok)"}, std::pair{1435.0, ". Do (dzień-miesiąc-rok)"}}) {
        const int poz = k.position;
        w.positionBox({x, 1960}, {495, 80}, k.caption(QString::fromUtf8(napis)));
        w.field(k, {{x + 20, 1965}, {455, 50}, {x + 10, 1965}, {475, 50}},
                {.typ = 4, .dl = 100, .recordPosition = poz});
    }
    k.y = 1960;
    pytanieTakNie(w, k, g.poz12, g.poz12Dalej, 1905);

    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 1790}, 1745, g.naglowki, QStringLiteral("B. ODLICZENIE OD PODSTAWY OBLICZENIA PODATKU KOSZTÓW KWALIFIKOWANYCH"));
    w.text({175, 1735}, 1745, g.naglowki, QStringLiteral("   ORAZ OBLICZENIE KWOTY PRZYSŁUGUJĄCEJ PODATNIKOWI, O KTÓREJ MOWA"));
    w.text({175, 1680}, 1745, g.naglowki, QStringLiteral("   W ART. 26EA USTAWY"));
    w.line({165, 1680}, {1930, 1680});
    w.text({175, 1625}, 1745, g.naglowki, QStringLiteral("B.1. KOSZTY KWALIFIKOWANE, O KTÓRYCH MOWA W ART. 26E UST. 2-3 USTAWY"));

    // B.1's column heads: the caption cell, then the columns without and with the status at x 1330
    // and 1630, each 300 wide.
    w.shade({235, 1520}, {1330, 1625}, okno.FormSzary);
    w.text({235, 1558}, 1095, 36, QStringLiteral("Koszty kwalifikowane przypadające na podatnika 1)"), Align::Centre);
    for (const auto& [x, pierwsze] :
         {std::pair{1330.0, "Nieposiadającego statusu"}, std::pair{1630.0, g.zeStatusem}}) {
        w.shade({x, 1520}, {x + 300, 1625}, okno.FormSzary);
        w.text({x, 1595}, 300, 36, QString::fromUtf8(pierwsze), Align::Centre);
        w.text({x, 1570}, 300, 36, QStringLiteral("centrum"), Align::Centre);
        w.text({x, 1545}, 300, 36, QStringLiteral("badawczo-rozwojowego"), Align::Centre);
        w.text({x, 1520}, 290, 36, QStringLiteral(" zł, gr"), Align::Right);
    }
    // Nine rows of costs in both columns, then their totals, which the computation writes.
    for (int r = 0; r < 10; ++r) {
        // Rows are 80 high from 1520: row 0 spans 1520 to 1440, and row 9, the totals, spans 800
        // to 720.
        const double gora = 1520 - 80.0 * r, dol = gora - 80;
        w.box({235, dol}, {1330, gora});
        const std::vector<const char*> linie =
            r < 9 ? kKoszty[r].linie : std::vector<const char*>(g.razem.begin(), g.razem.end());
        for (std::size_t i = 0; i < linie.size(); ++i)
            w.text({245, gora - 30 - 25.0 * double(i)}, 1075, 36, QString::fromUtf8(linie[i]));
        // The left field comes before the right one in each row, so a row binds two consecutive
        // positions, the column without the status first. This is the split the computation
        // expects when it sums the odd positions 13 to 29 and the even 14 to 30.
        for (double x : {1330.0, 1630.0}) {
            const int poz = k.position;
            w.positionBox({x, dol}, {300, 80}, k.caption());
            w.field(k, {{x + 20, dol + 5}, {260, 50}, {x + 10, dol + 5}, {280, 50}},
                    {.typ = 3, .dl = -1, .editable = r < 9, .recordPosition = poz});
        }
    }
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/BR"), g.wersja, 1, kStron);
}

// Page 2: parts B.2, B.3 and C up to C.1's rows.
void RysujPitBR_2(PageWriter& w, zeznania::UstawieniaStron u, const WygladPitBR& g) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    zeznania::banerZalacznika(w, u.styl(), g.banerPierwszaLinia);
    w.shade({165, g.dolStrony2}, {1930, 2735}, okno.FormSzary);
    // Starts at position 33, the first position the record binds to page 2.
    PageCursor k{sections::kSectionsTop, 33, 1};
    // Each heading line steps the cursor down 55 and is written at the new y, so a four-line
    // heading takes 220. A note below steps down 30.
    const auto naglowek = [&](std::initializer_list<const char*> linie) {
        for (const char* l : linie) {
            k.y -= 55;
            w.text({175, k.y}, 1745, g.naglowki, QString::fromUtf8(l));
        }
    };
    const auto uwaga = [&](const char* tekst) {
        k.y -= 30;
        w.text({235, k.y}, 1705, 36, QString::fromUtf8(tekst));
    };
    const auto wiersze = [&](std::initializer_list<WierszKwoty> rows) {
        for (const WierszKwoty& r : rows)
            wierszKwoty(w, k, r);
    };

    naglowek({"B.2. DODATKOWE ODLICZENIA PRZYSŁUGUJĄCE PODATNIKOWI, POSIADAJĄCEMU STATUS",
              "    CENTRUM BADAWCZO-ROZWOJOWEGO, O KTÓRYM MOWA W ART. 26E UST. 3A",
              "    USTAWY LUB PODATNIKOWI, KTÓRY JEST WSPÓLNIKIEM SPÓŁKI NIEBĘDĄCEJ OSOBĄ",
              "    PRAWNĄ, POSIADAJĄCEJ STATUS CENTRUM BADAWCZO-ROZWOJOWEGO"});
    uwaga("(wypełniają podatnicy, którzy zaznaczyli kwadrat nr 1 w poz. 9 lub wypełnili część D)");
    // The unit label sits on the note's line, above the first amount row.
    jednostki(w, k.y);
    // Positions 33 to 37; only 37, their sum, is computed and read-only. The 155-high row holds
    // six caption lines, at 30 to 155 below its top.
    wiersze({
        {80,
         {{30, "Dodatkowa kwota podlegająca odliczeniu, na podstawie art. 26e ust. 7 pkt 1 ustawy"},
          {80, "Kwota odliczenia nie może przekroczyć 50% kwoty wykazanej w poz. 32"}}},
        {80,
         {{30, "Dodatkowa kwota podlegająca odliczeniu, na podstawie art. 26e ust. 7 pkt 2 ustawy"},
          {80, "Kwota odliczenia nie może przekroczyć 50% sumy kosztów z poz. 14, 16, 18, 20, 22, 24, 28 i 30."}}},
        {105,
         {{30, "Dodatkowe koszty kwalifikowane w zakresie odpisów amortyzacyjnych od budowli, budynków"},
          {55, "i lokali na podstawie art. 26e ust. 3a pkt 1 ustawy"},
          {80, "Kwota odliczenia nie może przekroczyć 150% 2) poniesionych kosztów, o których mowa"},
          {105, "w art. 26e ust. 3a pkt 1 ustawy. 3)"}}},
        {155,
         {{30, "Dodatkowe koszty kwalifikowane dotyczące m.in. ekspertyz, opinii, usług doradczych i usług"},
          {55, "równorzędnych, badań wykonywanych na podstawie umowy, wiedzy technicznej"},
          {80, "i patentów lub licencji na chroniony wynalazek, uzyskanych od podmiotów innych niż"},
          {105, "jednostki naukowe na podstawie art. 26e ust. 3a pkt 2 ustawy"},
          {130, "Kwota odliczenia nie może przekroczyć 150% 4) poniesionych kosztów, o których mowa"},
          {155, "w art. 26e ust. 3a pkt 2 ustawy. 3)"}}},
        {80, {{30, "Razem dodatkowe odliczenia"}, {80, "Suma kwot z poz. 33-36."}}, false, true},
    });
    w.line({165, k.y}, {1930, k.y});

    naglowek({"B.3. ŁĄCZNA KWOTA PODLEGAJĄCA ODLICZENIU, NA PODSTAWIE ART. 26E UST. 7 USTAWY"});
    // Positions 38 to 47. The computation writes 38, 39, 42 and 43; 40, 41 and 44 to 47 take
    // input. Position 43's row is 130 high to hold the year's four lines under its first.
    wiersze({
        {80,
         {{30, "Łączna kwota podlegająca odliczeniu, na podstawie art. 26e ust. 7 pkt 3 ustawy"},
          {80, "Kwota z poz. 31."}},
         false,
         true},
        {80,
         {{30, "Łączna kwota podlegająca odliczeniu, na podstawie art. 26e ust. 7 pkt 1-2 ustawy"},
          {80, "Suma kwot z poz. 32 i 37."}},
         false,
         true},
        {80,
         {{30, "Koszty kwalifikowane nieodliczone w poprzednich latach podlegające odliczeniu w roku"},
          {55, "podatkowym na podstawie art. 26e ust. 8 ustawy  (obejmuje rodzaje kosztów wykazane"},
          {80, "w poz. 13-30)."}}},
        {80,
         {{30, "Koszty kwalifikowane nieodliczone w poprzednich latach podlegające odliczeniu w roku"},
          {55, "podatkowym na podstawie art. 26e ust. 8 ustawy  (obejmuje rodzaje kosztów wykazane"},
          {80, "w poz.33-36)."}}},
        {80, {{30, "Łączna kwota podlegająca odliczeniu"}, {80, "Suma kwot z poz. 38-41."}}, false, true},
        {130,
         {{30, "Kwota kosztów kwalifikowanych do odliczenia w roku podatkowym"},
          {55, g.poz43[0]},
          {80, g.poz43[1]},
          {105, g.poz43[2]},
          {130, g.poz43[3]}},
         false,
         true},
        {80, {{30, "Kwota przysługująca podatnikowi na podstawie art. 26ea ust. 1-2 ustawy"}}},
        {80, {{30, "Kwota podlegająca zwrotowi do urzędu skarbowego na podstawie art. 26ea ust. 5a ustawy 5)"}}},
        {80,
         {{30, "Kwota kosztów kwalifikowanych pozostająca do odliczenia w latach następnych na podstawie"},
          {55, "art. 26e ust. 8 ustawy"},
          {80, "(obejmuje rodzaje kosztów wykazane w poz. 13-30)."}}},
        {80,
         {{30, "Kwota kosztów kwalifikowanych pozostająca do odliczenia w latach następnych na podstawie"},
          {55, "art. 26e ust. 8 ustawy"},
          {80, "(obejmuje rodzaje kosztów wykazane w poz. 33-36)."}}},
    });
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    naglowek({"C. RODZAJE DZIAŁALNOŚCI BADAWCZO-ROZWOJOWEJ, W RAMACH KTÓRYCH",
              "   SĄ PONOSZONE KOSZTY KWALIFIKOWANE PRZYSŁUGUJĄCE PODATNIKOWI,",
              "   POSIADAJĄCEMU STATUS CENTRUM BADAWCZO-ROZWOJOWEGO, O KTÓRYM MOWA",
              "   W ART. 26E UST. 3A USTAWY"});
    uwaga("(wypełniają podatnicy, którzy zaznaczyli kwadrat nr 1 w poz. 9)");
    // C.1's heading and its note on the cap of positions 48 to 51 appear only when the year's look
    // has the section; the rows below are drawn either way.
    if (g.sekcjaC1) {
        w.line({165, k.y}, {1930, k.y});
        naglowek({"C.1. KWOTA ODLICZEŃ WEDŁUG PROWADZONYCH BADAŃ NAUKOWYCH, PRAC ROZWOJOWYCH",
                  "    LUB PONIESIONYCH WYDATKÓW, O KTÓRYCH MOWA W ART. 26E UST. 2 PKT 5"});
        uwaga("(kwota odliczeń wykazanych w poz. 48-51 nie może przekroczyć sumy kwot z poz. 37 i 41 pomniejszonej o kwotę z poz. 47)");
    }
    jednostki(w, k.y);
    wiersze({{80, {{30, "Kwota odliczeń z tytułu prac rozwojowych"}}}});
    // The head of the research rows: no number, no field.
    w.box({235, k.y - 80}, {1930, k.y});
    w.text({245, k.y - 30}, 1075, 36, QString::fromUtf8(g.badania));
    jednostki(w, k.y - 80);
    k.y -= 80;
    // Positions 49 and 50 are indented under that heading, then 51, the last position page 2
    // binds.
    wiersze({
        {80, {{30, "Badania podstawowe"}}, true},
        {80, {{30, "Badania aplikacyjne 6)"}}, true},
        {80,
         {{30, "Kwota odliczeń z tytułu uzyskania i utrzymania patentu, prawa ochronnego"},
          {55, "na wzór użytkowy, prawa z rejestracji wzoru przemysłowego"}}},
    });
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/BR"), g.wersja, 2, kStron);
}

} // namespace pitbr
