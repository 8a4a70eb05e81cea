/*
 * Draws page 2 and gives it a change hook that only forwards to the shared handler: part D's three
 * subsections of deduction rows, then parts E and F with one row per rate plus the art. 17 row. As
 * on page 1, a PageCursor carries the current y and the next position down the page; each helper
 * draws below k.y and lowers it, so the helpers' order fixes the numbering. The cursor starts at y
 * 2670 and position 73, the first position of page 2's record.
 */
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/common/WierszeStron.h"
#include "returns/pit28/Pit28Rates.h"
#include "returns/pit28/2018/pages/Pit28Pages.h"
#include "returns/pit28/pages/SiatkaStawek.h"

#include <functional>
#include <span>

namespace pit28::rok2018 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Row heights: 80 for part D's rows, 70 for the rate rows of E and F.
constexpr double kWierszD = 80;
constexpr double kWierszEF = 70;
const QString kZl = QStringLiteral("zł,  gr");

// A row of part D: where its label cell starts, its lines at 30, 55 and 80 below the row's top
// (empty: none), and whether it takes typing.
struct WierszD {
    // Left edge of the label box, which always runs to 1430; the 285 of the "w tym" row sets it
    // inside the row above.
    double x;
    const char* linie[3];
    // Passed as the amount field's editable flag; only the first three rows of D.1 set it.
    bool wpisywany;
};

// Positions 73 to 77 in order, matching the record's straty to poOdliczeniach.
constexpr WierszD kD1[] = {
    {255, {"Straty z lat ubiegłych", "", "Strata obliczona zgodnie z art. 9 ust. 3 i 3a ustawy o podatku dochodowym"}, true},
    {255, {"Składki na ubezpieczenia społeczne", "", ""}, true},
    {285,
     {"w tym składki, o których mowa w art. 26 ust 1 pkt 2a ustawy o podatku dochodowym w związku",
      "z art. 11 ustawy 6)", ""},
     true},
    {235, {"Odliczenia od przychodów - wykazane w części B załącznika PIT/O", "", ""}, false},
    {235, {"Przychód po odliczeniach", "", "Od sumy kwot z poz. 47 i 56 należy odjąć sumę kwot z poz. 73, 74 i 76."}, false},
};
// Positions 78 to 80.
constexpr WierszD kD2[] = {
    {235,
     {"Ulga odsetkowa - wykazana w części B.1. załącznika PIT/D", "",
      "Kwota odliczanych odsetek nie może być większa niż kwota z poz. 77."},
     false},
    {235, {"Przychód po odliczeniu odsetek", "", "Od kwoty z poz. 77 należy odjąć kwotę z poz. 78."}, false},
    {235,
     {"Odliczenia od przychodów wydatków mieszkaniowych - wykazane w części B.3. załącznika PIT/D",
      "Odliczenia nie mogą przekroczyć kwoty z poz. 79. Nadwyżka odliczeń ponad kwotę z poz. 79 podlega odliczeniu",
      "w następnych latach. "},
     false},
};
// Position 81, part D's total.
constexpr WierszD kD3[] = {
    {235, {"Odliczenia ogółem", "", "Suma kwot z poz. 73, 74, 76, 78 i 80."}, false},
};

// Each row draws its box and its non-empty lines, then kwotaWiersza places the amount field on the
// row's bottom from the cursor, so rows take positions in array order; the cursor then drops 80.
void wierszeD(PageWriter& w, PageCursor& k, std::span<const WierszD> wiersze) {
    static constexpr double kOdstepy[] = {30, 55, 80};
    for (const WierszD& r : wiersze) {
        w.box({r.x, k.y - kWierszD}, {1430, k.y});
        for (int i = 0; i < 3; ++i)
            if (*r.linie[i]) w.text({r.x + 10, k.y - kOdstepy[i]}, 1430 - r.x - 20, 36, QString::fromUtf8(r.linie[i]));
        zeznania::kwotaWiersza(w, k, k.y - kWierszD, {.typ = 3, .dl = -1, .editable = r.wpisywany});
        k.y -= kWierszD;
    }
}

// A subsection heading of part D under a rule at cursor.y.
void naglowekD(PageWriter& w, PageCursor& k, const QString& tytul) {
    // The rule sits on the cursor and the title 40 lower; the cursor stops on the title's line,
    // from which the following text is placed.
    w.line({165, k.y}, {1930, k.y});
    w.text({175, k.y - 40}, 1700, 46, tytul);
    k.y -= 40;
}

// Parts E and F: a label column beside one 70-high row per rate and the art. 17 row; `opis`
// gives a rate row's instruction lines, `art17` the last row's two lines.
void wierszeStawek(PageWriter& w, PageCursor& k, const QStringList& lewa, double lewaOd, int typ,
                   const std::function<QStringList(int)>& opis, const QStringList& art17) {
    const QStringList stawki = RYCZALTSTAWKI();
    // One row per rate plus the art. 17 row; with eight rates that is nine rows, 630 high.
    const int wierszy = int(stawki.size()) + 1;
    // One label box spans every row; its lines start lewaOd below the top, 30 apart.
    w.box({235, k.y - kWierszEF * wierszy}, {535, k.y});
    for (int i = 0; i < lewa.size(); ++i)
        w.text({245, k.y - lewaOd - 30 * i}, 280, 36, lewa[i]);
    // A single 500-wide column at 1430, given only a cell callback.
    siatkaStawek({.x = 1430, .y = k.y, .kolumna = 500, .kolumn = 1,
                  .wysokosci = QList<double>(wierszy, kWierszEF)},
                 [&](const KomorkaStawki& c) {
                     const double gora = c.pudlo.bottom();
                     w.box({535, gora - kWierszEF}, {1430, gora});
                     // Rows below the rate count are rate rows, and opis gets their 1-based
                     // number; the one past them is the art. 17 row.
                     if (c.wiersz < stawki.size()) {
                         const QStringList linie = opis(c.wiersz + 1);
                         // Over two lines of explanation the label keeps to the left, clear of them.
                         w.text({545, gora - 33}, 875, 42, stawki[c.wiersz],
                                linie.size() > 1 ? Align::Left : Align::Centre);
                         // Instruction lines stack upward from 70 below the row's top, 20 apart,
                         // so the last one sits lowest.
                         for (int i = 0; i < linie.size(); ++i)
                             w.text({545, gora - 70 + 20.0 * (linie.size() - 1 - i)}, 875, 36, linie[i], Align::Centre);
                     } else {
                         w.text({545, gora - 30}, 875, 36, art17[0], Align::Centre);
                         w.text({545, gora - 50}, 875, 36, art17[1], Align::Centre);
                     }
                     const int poz = k.position;
                     w.positionBox({1430, gora - kWierszEF}, {500, kWierszEF}, k.caption());
                     // A row of 70 leaves the number no room above the field: the field starts
                     // right of it.
                     w.field(k, {{1490, gora - 65}, {420, 50}, {1485, gora - 65}, {435, 50}},
                             {.typ = typ, .dl = -1, .editable = false, .recordPosition = poz});
                     // The cursor ends on the lower edge of the last row drawn.
                     k.y = gora - kWierszEF;
                 });
}

} // namespace

void RysujPit28_2(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    w.shade({165, 340}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    PageCursor k{2670, 73, 1};
    w.text({175, 2675}, 1745, 60, QStringLiteral("D. ODLICZENIA OD PRZYCHODÓW"));
    naglowekD(w, k, QStringLiteral("D.1. ODLICZENIA OD PRZYCHODÓW NA PODSTAWIE ART. 11 USTAWY 5)"));
    // D.1's limit note goes 30 below its title; D.2 and D.3 put the currency label on the title
    // line itself.
    k.y -= 30;
    w.text({235, k.y}, 1445, 36, QStringLiteral("Suma odliczeń nie może przekroczyć sumy przychodów z poz. 47 i 56."));
    w.text({1680, k.y}, 230, 36, kZl, Align::Right);
    wierszeD(w, k, kD1);
    naglowekD(w, k, QStringLiteral("D.2. ODLICZENIA OD PRZYCHODÓW WYDATKÓW MIESZKANIOWYCH"));
    w.text({1680, k.y}, 230, 36, kZl, Align::Right);
    wierszeD(w, k, kD2);
    naglowekD(w, k, QStringLiteral("D.3. ODLICZENIA OGÓŁEM W ROKU PODATKOWYM"));
    w.text({1680, k.y}, 230, 36, kZl, Align::Right);
    wierszeD(w, k, kD3);

    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    k.y -= 60;
    w.text({175, k.y}, 1745, 60, QStringLiteral("E. OBLICZENIE KWOT PRZYSŁUGUJĄCYCH ODLICZEŃ OD PRZYCHODÓW"));
    k.y -= 30;
    w.text({235, k.y}, 1445, 36,
           QStringLiteral("Kwoty przysługujących odliczeń od przychodów obliczone zgodnie z art. 11 ust. 3 ustawy."));
    w.text({1680, k.y}, 230, 36, kZl, Align::Right);
    // Part E: typ 3 fields, two instruction lines per rate.
    wierszeStawek(
        w, k,
        {QStringLiteral("Kwota"), QStringLiteral("wydatków"), QStringLiteral("podlegająca"), QStringLiteral("odliczeniu"),
         QStringLiteral("od przychodów"), QStringLiteral("opodatkowanych"), QStringLiteral("stawką ryczałtu:")},
        205, 3,
        [](int j) {
            // For rate row j the lines cite share 56 + j and revenue 38 + j: row 1 reads positions
            // 57 and 39.
            return QStringList{
                QStringLiteral("Kwota z poz. 81, pomnożona przez udział z poz. %1.").arg(56 + j),
                QStringLiteral("Kwota wydatków podlegająca odliczeniu nie może przekroczyć kwoty z poz. %1.").arg(38 + j)};
        },
        {QStringLiteral("Kwota wydatków podlegająca odliczeniu od przychodów określonych przez organ"),
         QStringLiteral("podatkowy na podstawie art. 17 ustawy 7)")});

    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    k.y -= 60;
    // The heading keeps to the left of the explanation beside it.
    w.text({175, k.y}, 705, 60, QStringLiteral("F. PODSTAWA OPODATKOWANIA"));
    w.text({890, k.y}, 1030, 36,
           QStringLiteral("Przychody po odliczeniach (po zaokrągleniu do pełnych złotych). Od kwot przychodów"));
    k.y -= 30;
    w.text({235, k.y}, 1695, 36,
           QStringLiteral("uzyskanych według poszczególnych stawek należy odjąć kwoty przysługujących odliczeń według poszczególnych stawek ryczałtu z części E."));
    // Part F: typ 1 fields, one line per rate; row 1 reads "Kwota z poz. 39 minus kwota z poz.
    // 82."
    wierszeStawek(
        w, k,
        {QStringLiteral("Kwota"), QStringLiteral("przychodów"), QStringLiteral("po odliczeniach,"),
         QStringLiteral("opodatkowanych"), QStringLiteral("stawką ryczałtu:")},
        235, 1,
        [](int j) { return QStringList{QStringLiteral("Kwota z poz. %1 minus kwota z poz. %2.").arg(38 + j).arg(81 + j)}; },
        {QStringLiteral("Kwota przychodów określonych przez organ podatkowy"),
         QStringLiteral("na podstawie art. 17 ustawy - po odliczeniach 8)")});
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-28/PIT-28S"), kWariant, 2, kStron);
}

// Page 2's hook passes every change straight to the shared handler as page 2, with no locks of its
// own.
std::unique_ptr<engine::Formularz> ZrobPit28_2018_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony2, z, zz, [u](PageWriter& w) { RysujPit28_2(w, u); }, uklad,
        [](int strona, int pole) { engine::ZmianaStrony(2, strona, pole); });
}

} // namespace pit28::rok2018
