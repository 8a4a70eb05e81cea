/*
 * Draws the two 2019 PIT/ZG pages and hands their field changes to the shared section switching.
 * Both drawings walk a PageCursor, and tabelaC1 and wiersze read each field's record position from
 * it just before passing it to field(), so the order of the draw calls decides which position each
 * box shows. Page 1 runs from identification to C.3, and page 2 restarts the cursor at 36 for C.4
 * and the footnote. ZrobPitZG and ZrobPitZG_2 wrap each drawing and its change handler into a page
 * object for the opener.
 */
#include "returns/pitzg/2019/pages/PitZGPages.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/data/KopiePitZG.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/pitzg/PitZGRecord.h"

namespace pitzg {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Column edges of the C.1 table: a the source, b to e the amounts.
constexpr double kKrawedzie[] = {235, 890, 1150, 1410, 1670, 1930};

// A drawn row of C.1: its y range in page units with gora above dol, up to two label lines, and
// whether column b takes a field.
struct WierszC1 {
    const char* numer;
    double gora, dol;
    const char* pierwsza;
    const char* druga; // may be empty
    bool kolumnaB;     // only the business row has a revenue
};
// Rows stack without gaps, each dol being the next row's gora, from 1660 down to 1075, where C.2's
// rule is drawn; row 1 is 105 high, the rest 80.
const WierszC1 kWierszeC1[] = {
    {"1.", 1660, 1555, "Stosunek służbowy, stosunek pracy, praca", "nakładcza, spółdzielczy stosunek pracy",
     false},
    {"2.", 1555, 1475, "Pozarolnicza działalność gospodarcza", "", true},
    {"3.", 1475, 1395, "Działalność wykonywana osobiście, o której mowa",
     "w art. 13 ustawy (w tym umowy o dzieło i zlecenia)", false},
    {"4.", 1395, 1315, "Najem lub dzierżawa", "", false},
    {"5.", 1315, 1235, "Prawa autorskie i inne prawa, o których mowa ", "w art. 18 ustawy", false},
    {"6.", 1235, 1155, "Inne źródła, niewymienione w wierszach od 1 do 5",
     "(w tym emerytury - renty, stypendia z zagranicy)", false},
    {"7.", 1155, 1075, "RAZEM", "Suma kwot z wierszy od 1 do 6.", false},
};

// Heads of columns b to e, up to three lines each; an empty line is skipped.
struct NaglowekC1 {
    const char* linie[3];
};
const NaglowekC1 kNaglowkiC1[] = {
    {{"Przychód z", "art. 27 ust. 8", "ustawy"}},
    {{"Dochód z art. 27", "ust. 8 ustawy", ""}},
    {{"Dochód z art. 27", "ust. 9 i 9a", "ustawy"}},
    {{"Podatek zapłacony", "za granicą od,", "dochodów,"}},
};

// Turns the tables' UTF-8 literals, which carry Polish letters, into QString.
QString u8(const char* t) {
    return QString::fromUtf8(t);
}

// The income table of PIT-36: heads, letters, and seven source rows whose position boxes are
// filled left to right; the sums of row 7 are the computation's.
void tabelaC1(PageWriter& w, PageCursor& k) {
    // Column a's head spans the head band 1690 to 1795; the letter band 1660 to 1690 lies below
    // it.
    w.box({kKrawedzie[0], 1690}, {kKrawedzie[1], 1795});
    w.text({kKrawedzie[0], 1718}, kKrawedzie[1] - kKrawedzie[0], 36, QStringLiteral("Źródła przychodów"),
           Align::Centre);
    for (int c = 0; c < 4; ++c) {
        // Column c spans kKrawedzie[c + 1] to kKrawedzie[c + 2], e.g. column b from 890 to 1150,
        // width 260; its head lines step 25 down from 1765.
        const double x = kKrawedzie[c + 1], szer = kKrawedzie[c + 2] - x;
        w.box({x, 1690}, {x + szer, 1795});
        for (int l = 0; l < 3; ++l)
            if (*kNaglowkiC1[c].linie[l])
                w.text({x, 1765 - 25.0 * l}, szer, 36, u8(kNaglowkiC1[c].linie[l]), Align::Centre);
        w.text({x, 1690}, szer - 10, 36, QStringLiteral("zł,  gr"), Align::Right);
    }
    // Ends column e's head, starting at 1675, just inside column e's left edge.
    w.text({kKrawedzie[4] + 5, 1690}, 115, 36, QStringLiteral("z kol. d 1)"));
    const char* const litery[] = {"a", "b", "c", "d", "e"};
    for (int c = 0; c < 5; ++c) {
        w.box({kKrawedzie[c], 1660}, {kKrawedzie[c + 1], 1690});
        w.text({kKrawedzie[c], 1660}, kKrawedzie[c + 1] - kKrawedzie[c], 36, QString::fromLatin1(litery[c]),
               Align::Centre);
    }
    for (const WierszC1& r : kWierszeC1) {
        const double h = r.gora - r.dol;
        // Row 7 is found by its number's first character: its fields show the computed sums and
        // are not editable, and its second label line sits at the row's bottom instead of 55 below
        // the top.
        const bool suma = r.numer[0] == '7';
        w.box({kKrawedzie[0], r.dol}, {kKrawedzie[1], r.gora});
        w.text({245, r.gora - 30}, 635, 36, QString::fromLatin1(r.numer));
        w.text({275, r.gora - 30}, 605, 36, u8(r.pierwsza));
        if (*r.druga) w.text({275, suma ? r.dol : r.gora - 55}, 605, 36, u8(r.druga));
        for (int c = 0; c < 4; ++c) {
            const double x = kKrawedzie[c + 1];
            // Only the business row has a revenue field; elsewhere column b is an empty box and no
            // position is consumed, so row 1 gives three positions and row 2 four.
            if (c == 0 && !r.kolumnaB) {
                w.box({x, r.dol}, {x + 260, r.gora});
                continue;
            }
            // Taken before the cursor is handed to field(), so the caption and recordPosition name
            // the same position; with the cursor at 8, row 1 gets 8 to 10, row 2 11 to 14 and row
            // 7 27 to 29, as the record's C.1 table lists them.
            const int poz = k.position;
            w.positionBox({x, r.dol}, {260, h}, k.caption());
            w.field(k, {{x + 20, r.dol + h - 75}, {220, 50}, {x + 10, r.dol + 5}, {240, h - 30}},
                    {.typ = 3, .dl = -1, .editable = !suma, .recordPosition = poz});
        }
    }
}

// Rows of C.2 to C.4: a label cell and the position's box, 80 high each, from `gora` down.
struct Wiersz {
    // sumator goes to the field unchanged: the foreign-income calculator's window for an income
    // row, 0 for a tax row.
    const char* etykieta;
    int sumator;
};
// Each row is 80 high, so n rows end at gora minus 80n: C.2 runs from 1025 to 865, where C.3's
// rule is drawn, and C.3 from 815 to 495, the bottom of the shaded area.
void wiersze(PageWriter& w, PageCursor& k, double gora, std::initializer_list<Wiersz> lista) {
    for (const Wiersz& r : lista) {
        const double dol = gora - 80;
        const int poz = k.position;
        w.box({235, dol}, {1330, gora});
        w.text({245, gora - 30}, 1085, 36, u8(r.etykieta));
        w.positionBox({1330, dol}, {600, 80}, k.caption());
        w.field(k, {{1350, dol + 5}, {560, 50}, {1340, dol + 5}, {580, 50}},
                {.typ = 3, .dl = -1, .sumator = r.sumator, .recordPosition = poz});
        gora = dol;
    }
}

} // namespace

void RysujPitZG(PageWriter& w, zeznania::UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    PageCursor k{sections::kSectionsTop, 1, 1};
    sections::FORMULARZNIPPESEL_1(w, k);
    w.text({175, 2580}, 0, 70, QStringLiteral("PIT/ZG"));
    w.text({175, 2515}, 1745, 60,
           QStringLiteral("INFORMACJA O WYSOKOŚCI DOCHODÓW/PRZYCHODÓW Z ZAGRANICY I ZAPŁACONYM"),
           Align::Centre);
    w.text({175, 2455}, 1745, 60, QStringLiteral("PODATKU"), Align::Centre);
    w.text({320, 2395}, 580, 60, QStringLiteral("W ROKU PODATKOWYM"), Align::Right);
    // The year comes from the set.
    w.positionBox({920, 2375}, {400, 80}, k.caption(QStringLiteral(". Rok")));
    // The year's record position is given as 2 instead of being taken from the cursor.
    w.field(k, {{1040, 2380}, {260, 50}, {930, 2380}, {380, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = 2});

    w.shade({165, 495}, {1930, 2355}, okno.FormSzary);
    const char* const pouczenia[] = {
        "Załącznik do zeznań: PIT-36, PIT-36S, PIT-36L, PIT-36LS, PIT-38 i PIT-39.",
        "Załącznik składa się odrębnie dla każdego zeznania.",
        "Wypełniają podatnicy, którzy uzyskali dochody opodatkowane zgodnie z art. 27 ust. 8, 9, 9a, art. 30b ust. 5a, 5b, art. 30c ust. 4, 5 lub",
        "art. 30e ust. 8 i 9 ustawy. Załącznik PIT/ZG składa się odrębnie dla każdego państwa uzyskania dochodu/przychodu. Małżonkowie, bez względu na sposób",
        "rozliczenia rocznego (indywidualnie czy wspólnie z małżonkiem), składają odrębny załącznik PIT/ZG.",
    };
    for (int i = 0; i < 5; ++i)
        w.text({175, 2325 - 25.0 * i}, 1745, 36, u8(pouczenia[i]));

    // Each separator and section helper is given its height through k.y, set here explicitly.
    k.y = 2225;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 2155}, 1745, 56, QStringLiteral("A. DANE IDENTYFIKACYJNE"));
    k.y = 2145;
    sections::FORMULARZDANEIDENTYFIKACYJNEKROTKO(w, k);

    k.y = 2065;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 1995}, 1745, 56, QStringLiteral("B. DODATKOWE INFORMACJE"));
    w.positionBox({235, 1915}, {1400, 80},
                  k.caption(QStringLiteral(". Państwo uzyskania dochodu / przychodu")));
    // Position 6, the country name, which the computation and the e-declaration trim and turn into
    // a country code.
    w.field(k, {{255, 1920}, {1360, 50}, {245, 1920}, {1380, 50}},
            {.typ = 0, .dl = 200, .recordPosition = 6});
    // The code follows from the country.
    w.positionBox({1635, 1915}, {295, 80}, k.caption(QStringLiteral(". Kod kraju")));
    // Read-only: position 7 is written by the computation from position 6.
    w.field(k, {{1800, 1920}, {100, 50}, {1640, 1920}, {285, 50}},
            {.typ = 0, .dl = 2, .pola = true, .editable = false, .recordPosition = 7});

    k.y = 1915;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 1845}, 1745, 56,
           QStringLiteral("C. DOCHODY/PRZYCHODY Z ZAGRANICY I ZAPŁACONY PODATEK (po przeliczeniu na złote)"));
    w.line({165, 1845}, {1930, 1845});
    w.text(
        {175, 1795}, 1745, 55,
        QStringLiteral("C.1. DOCHODY/PRZYCHODY I PODATEK ROZLICZANE W ZEZNANIU PODATKOWYM PIT-36 i PIT-36S"));
    tabelaC1(w, k);

    w.line({165, 1075}, {1930, 1075});
    w.text({175, 1025}, 1745, 55,
           QStringLiteral("C.2. DOCHODY I PODATEK ROZLICZANE W ZEZNANIU PODATKOWYM PIT-36L I PIT-36LS"));
    // C.2 takes the next two positions, 30 and 31: the PIT-36L income, whose field leads to the
    // calculator window, and its tax.
    wiersze(w, k, 1025,
            {{"Dochód, o którym mowa w art. 30c ust. 4 i 5 ustawy", kOknoDochoduZagranicznego},
             {"Podatek zapłacony za granicą 1)", 0}});
    w.line({165, 865}, {1930, 865});
    w.text({175, 815}, 1745, 55,
           QStringLiteral("C.3. DOCHODY I PODATEK ROZLICZANE W ZEZNANIU PODATKOWYM PIT-38"));
    // C.3 takes 32 to 35, two income and tax pairs, both incomes backed by the calculator.
    wiersze(w, k, 815,
            {{"Dochód, o którym mowa w art. 30b ust. 5a i 5b ustawy", kOknoDochoduZagranicznego},
             {"Podatek zapłacony za granicą od dochodów z poz. 32 1)", 0},
             {"Dochód, o którym mowa w art. 30b ust. 5e i 5f ustawy", kOknoDochoduZagranicznego},
             {"Podatek zapłacony za granicą od dochodów z poz. 34 1)", 0}});
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/ZG"), 7, 1, kStron);
}

void RysujPitZG_2(PageWriter& w, zeznania::UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    w.shade({165, 2525}, {1930, 2735}, okno.FormSzary);
    // Page 2 sets its cursor to 36 itself, so C.4's income and tax are 36 and 37 regardless of
    // what page 1 drew.
    PageCursor k{sections::kSectionsTop, 36, 1};
    w.line({165, 2735}, {1930, 2735});
    w.text({175, 2685}, 1745, 55,
           QStringLiteral("C.4. DOCHODY I PODATEK ROZLICZANE W ZEZNANIU PODATKOWYM PIT-39"));
    wiersze(w, k, 2685,
            {{"Dochód, o którym mowa w art. 30e ust. 8 i 9 ustawy", kOknoDochoduZagranicznego},
             {"Podatek zapłacony za granicą 1)", 0}});
    // Footnote 1), which every tax row and column e's head refer to.
    w.text({165, 2435}, 35, 36, QStringLiteral("1)"));
    w.paragraph(
        {{{200, 2435},
          QStringLiteral(
              "Podatek zapłacony za granicą, bez uwzględnienia limitu, o którym mowa w art. 27 ust. 9 i 9a, art. 30b ust. 5a, 5b, 5e i 5f, art. 30c ust. 4 i 5, ")},
         {{200, 2410}, QStringLiteral("art. 30e ust. 8 i 9 ustawy.")}},
        1720, 36);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/ZG"), 7, 2, kStron);
}

void ZMIANAPITZG(int strona, int pole, bool wymus) {
    // Page 1's changes reach the section switching only while session().F.value(0) holds;
    // ZMIANAPITZG_2 has no such check.
    if (!engine::session().F.value(0)) return;
    zmianaSekcjiPitZG(kSekcjeStron, strona, pole, wymus, 1);
}

void ZMIANAPITZG_2(int strona, int pole, bool wymus) {
    zmianaSekcjiPitZG(kSekcjeStron, strona, pole, wymus, 2);
}

// Switches the sections for the copy as a whole rather than for one changed field.
void ZMIANAPITZG_CALOSC() {
    przelaczSekcjePitZG(kSekcjeStron);
}

std::unique_ptr<engine::Formularz> ZrobPitZG(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    // The settings are captured by value, so the page can be redrawn after this call returns; the
    // change handler leaves wymus at its default.
    return zeznania::zrobStrone(
        kPolStrony[0], z, zz, [u](engine::PageWriter& w) { RysujPitZG(w, u); }, uklad,
        [](int s, int pole) { ZMIANAPITZG(s, pole); });
}

std::unique_ptr<engine::Formularz> ZrobPitZG_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony[1], z, zz, [u](engine::PageWriter& w) { RysujPitZG_2(w, u); }, uklad,
        [](int s, int pole) { ZMIANAPITZG_2(s, pole); });
}

} // namespace pitzg
