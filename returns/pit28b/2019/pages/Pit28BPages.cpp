/*
 * Draws the two 2019 PIT-28/B pages and builds each as a form page with its field count and change
 * block. Page 1 has the header, parts A and B, the whole first partnership on sub-field 1 and
 * positions 7 to 16 of the second on sub-field 2. Page 2 finishes the second partnership at 17 to
 * 35, then draws the C.3 totals, part D and the footnotes. A PageCursor carries the next y and
 * position between the helpers, and field slots run on even where captions restart.
 */
#include "returns/pit28b/2019/pages/Pit28BPages.h"

#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/pit28b/pages/Pit28BBlock.h"

namespace pit28b {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// One C.3 rate column: its left edge, its width, the x of its "zł, gr" label, the rate caption and
// the sum texts for rows 1 and 2.
struct KolumnaSum {
    double lewa, szerokosc, etykieta;
    const char* stawka;
    const char* suma1;
    const char* suma2;
};
// The sum texts as the paper form prints them: row 1 from 25 on ends in a full stop.
constexpr KolumnaSum kSumy[] = {
    {235, 278, 285, "3,0% *)", "Suma kwot z poz. 24", "Suma kwot z poz. 30"},
    {518, 278, 570, "5,5% *)", "Suma kwot z poz. 25.", "Suma kwot z poz. 31"},
    {801, 278, 850, "8,5% *)", "Suma kwot z poz. 26.", "Suma kwot z poz. 32"},
    {1084, 278, 1135, "10% *)", "Suma kwot z poz. 27.", "Suma kwot z poz. 33"},
    {1367, 278, 1420, "17% *)", "Suma kwot z poz. 28.", "Suma kwot z poz. 34"},
    {1650, 280, 1700, "20% *)", "Suma kwot z poz. 29.", "Suma kwot z poz. 35"},
};

// Draws a footnote with its mark at x 165 and each text line at x 200. The lines start at y and
// step down 25 each.
void przypis(PageWriter& w, double y, const char* znak, std::initializer_list<const char*> linie) {
    w.text({165, y}, 1175, 36, QString::fromUtf8(znak));
    for (const char* l : linie) {
        w.text({200, y}, 1730, 36, QString::fromUtf8(l));
        y -= 25;
    }
}

} // namespace

void RysujPit28B(PageWriter& w, zeznania::UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    PageCursor k{sections::kSectionsTop, 1, 1};
    NAGLOWEKPIT28B(w, k, QStringLiteral("PROWADZONEJ W FORMIE SPÓŁKI (SPÓŁEK)"));

    // The grey background reaches down to y 420, under the second partnership's start.
    w.shade({165, 420}, {1930, 2365}, okno.FormSzary);
    w.text({175, 2335}, 1745, 36,
           QStringLiteral("Formularz może być składany tylko jako załącznik do zeznania PIT-28 i PIT-28S. Formularz PIT-28/B składa również przedsiębiorstwo w spadku"));
    w.text({175, 2305}, 1745, 36, QStringLiteral("w związku z działalnością prowadzoną w formie spółki cywilnej."));
    k.y = 2305;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 2235}, 1745, 56, QStringLiteral("A. DANE IDENTYFIKACYJNE PODATNIKA"));
    k.y = 2225;
    sections::FORMULARZDANEIDENTYFIKACYJNEKROTKO(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 2075}, 1745, 56, QStringLiteral("B. INFORMACJA O ZAŁĄCZNIKACH"));
    // The count is the computation's.
    w.positionBox({235, 1985}, {1695, 80},
                  k.caption(QStringLiteral(". Ogólna liczba składanych załączników PIT-28/B")));
    w.field(k, {{255, 1990}, {1655, 50}, {245, 1990}, {1675, 50}},
            {.typ = 1, .dl = -1, .editable = false, .recordPosition = 6});
    k.y = 1985;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 1915}, 1745, 56, QStringLiteral("C. DANE DOTYCZĄCE DZIAŁALNOŚCI PROWADZONEJ W FORMIE SPÓŁKI (SPÓŁEK)"));
    k.y = 1860;
    k.position = 7;
    // The first partnership whole, on sub-field 1, positions 7 to 35, as the record binds them to
    // page 1.
    RYSUJPIT28BSPOLKA(w, k, 1, 7, 35);
    // The second partnership's captions start again at 7; its fields go on from slot 36.
    k.position = 7;
    RYSUJPIT28BSPOLKA(w, k, 2, 7, 16);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-28/B"), 16, 1, kStron);
}

void RysujPit28B_2(PageWriter& w, zeznania::UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    w.shade({165, 600}, {1930, 2735}, okno.FormSzary);
    // Page 2 picks up the second partnership at position 17, right after page 1's last one (16).
    PageCursor k{2735, 17, 1};
    RYSUJPIT28BSPOLKA(w, k, 2, 17, 35);
    // C.3 is drawn at fixed coordinates, so the 17 to 35 block has to end above y 2335.
    w.line({165, 2335}, {1930, 2335});
    w.text({175, 2295}, 1745, 46,
           QStringLiteral("C.3. RAZEM PRZYCHODY Z DZIAŁALNOŚCI PROWADZONEJ W FORMIE SPÓŁKI (SPÓŁEK)"));
    w.text({235, 2255}, 1685, 46, QStringLiteral("OPODATKOWANE WEDŁUG POSZCZEGÓLNYCH STAWEK"));
    w.text({235, 2220}, 1685, 36,
           QStringLiteral("Kwoty wynikające z części C.3. należy przenieść odpowiednio do części C zeznania PIT-28 lub PIT-28S. 2)"));
    w.line({165, 2220}, {1930, 2220});
    // The heading row: the row-number cell from 165 to 235, then one box per rate.
    w.box({165, 2170}, {235, 2220});
    for (const KolumnaSum& c : kSumy) {
        w.box({c.lewa, 2170}, {c.lewa + c.szerokosc, 2220});
        w.text({c.lewa, 2180}, c.szerokosc, 36, QString::fromUtf8(c.stawka), Align::Centre);
    }
    for (const KolumnaSum& c : kSumy)
        w.text({c.etykieta, 2165}, 210, 36, QStringLiteral("zł,  gr"), Align::Right);
    // Two rows of totals, the computation's: 36 to 41, then 42 to 47.
    for (int wiersz = 1; wiersz <= 2; ++wiersz) {
        // Row 1 spans y 2040 to 2170 and row 2 spans 1910 to 2040. Each row is 130 high, and row 1
        // sits directly under the heading, whose bottom is 2170.
        const double dol = wiersz == 1 ? 2040 : 1910;
        w.box({165, dol}, {235, dol + 130});
        w.text({165, dol + 45}, 70, 46, QString::number(wiersz), Align::Centre);
        for (const KolumnaSum& c : kSumy) {
            // The position is taken before w.field takes the cursor; the caption and the field
            // both number from it, e.g. 36 for row 1's first column and 47 for row 2's last.
            const int poz = k.position;
            w.positionBox({c.lewa, dol}, {c.szerokosc, 130}, k.caption());
            w.text({c.lewa + 5, dol}, 268, 36, QString::fromUtf8(wiersz == 1 ? c.suma1 : c.suma2), Align::Centre);
            w.field(k, {{c.lewa + 20, dol + 45}, {c.szerokosc - 40, 50}, {c.lewa + 10, dol + 45}, {c.szerokosc - 20, 50}},
                    {.typ = 3, .dl = -1, .editable = false, .recordPosition = poz});
        }
    }
    // The separator sits on the bottom edge of row 2.
    k.y = 1910;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 1840}, 1745, 56, QStringLiteral("D. INFORMACJA O OKRESIE ZAWIESZENIA DZIAŁALNOŚCI GOSPODARCZEJ"));
    w.text({175, 1780}, 1745, 56, QStringLiteral("     PROWADZONEJ W FORMIE SPÓŁKI (SPÓŁEK) W ROKU PODATKOWYM"));
    w.text({235, 1740}, 1685, 36,
           QStringLiteral("Wypełnia wspólnik spółki jawnej, jeżeli spółka zawiesiła wykonywanie działalności gospodarczej (należy wskazać pełną nazwę spółki, identyfikator"));
    w.text({235, 1710}, 1685, 36,
           QStringLiteral("podatkowy NIP spółki oraz okresy zawieszenia wykonywania działalności w roku podatkowym) 3)."));
    w.positionBox({235, 600}, {1695, 1110}, k.caption());
    // Part D's text at position 48, the page's 32nd field: 19 partnership fields, 12 totals and
    // this one.
    w.field(k, {{255, 1625}, {1655, 50}, {245, 1625}, {1675, 50}}, {.typ = 0, .dl = 100, .recordPosition = 48});

    // The footnotes stack 55 apart from y 550, below the shade's lower edge at 600.
    przypis(w, 550, "1)",
            {"Przychody opodatkowane według stawki określonej na podstawie art. 17 ustawy z dnia 20 listopada 1998 r. o zryczałtowanym podatku dochodowym",
             "od niektórych przychodów osiąganych przez osoby fizyczne (Dz. U. z 2019 r. poz. 43, z późn. zm.) należy wpisać w odpowiedniej pozycji wiersza 2."});
    przypis(w, 495, "2)",
            {"Jeżeli podatnik składa więcej niż jeden załącznik PIT-28/B, część C.3. wypełnia na jednym załączniku z tym że w części C.3. sumuje",
             "odpowiednie kwoty ze wszystkich załączników."});
    przypis(w, 440, "3)",
            {"Jeżeli podatnik jest wspólnikiem kilku spółek, informacje dotyczące wszystkich spółek może wykazać w jednym załączniku lub w kolejnych ",
             "składanych załącznikach PIT-28/B."});
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-28/B"), 16, 2, kStron);
}

// Page 1 with 45 fields: positions 1 to 6, 7 to 35 on sub-field 1 and 7 to 16 on sub-field 2.
std::unique_ptr<engine::Formularz> ZrobPit28B(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                              zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony[0], z, zz, [u](PageWriter& w) { RysujPit28B(w, u); }, uklad, ZmianaPit28B);
}

// Page 2 with 32 fields: positions 17 to 35, the 12 totals and 48.
std::unique_ptr<engine::Formularz> ZrobPit28B_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony[1], z, zz, [u](PageWriter& w) { RysujPit28B_2(w, u); }, uklad, ZmianaPit28B_2);
}

} // namespace pit28b
