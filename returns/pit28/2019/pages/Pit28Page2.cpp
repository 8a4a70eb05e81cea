/*
 * Draws page 2 of the 2019 PIT-28: part D's deduction rows, part E's per-rate deduction amounts
 * with the art. 17 row, and part F's per-rate tax bases. Fixed rows come from the kD tables
 * through wierszeD2. Per-rate rows come from wierszeStawek, which runs a one-column SiatkaStawek
 * with one 80-high row per rate. Every amount box is written by kwota2, which moves the cursor
 * down one row. With eight rates, the cursor starting at 72 therefore walks through 72 to 80 in
 * part D, 81 to 89 in part E and 90 to 97 in part F, as kPit28_2019 numbers them.
 */
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/pit28/Pit28Rates.h"
#include "returns/pit28/2019/pages/Pit28Pages.h"
#include "returns/pit28/pages/SiatkaStawek.h"

#include <functional>
#include <span>

namespace pit28 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

constexpr double kPudelko = 1430; // left edge of the position boxes
// Height of every row on this page; the per-rate grids use the same value so that the cursor and
// the grid stay in step.
constexpr double kWiersz2 = 80;

// A row of part D: the indent of its description cell, the text width and its lines at 30,
// 55 and 80 below the row's top (empty: no line).
struct WierszD2 {
    double x;
    double szerokosc;
    const char* linie[3];
    // Whether the amount is typed; only the first three rows of part D, positions 72 to 74, are.
    bool wpisywany;
};

// Part D.1: positions 72 to 76.
constexpr WierszD2 kD1[] = {
    {235, 1155, {"Straty z lat ubiegłych", "", "Strata obliczona zgodnie z art. 9 ust. 3 i 3a ustawy o podatku dochodowym."}, true},
    {235, 1155, {"Składki na ubezpieczenia społeczne", "", ""}, true},
    {265, 1125,
     {"w tym składki, o których mowa w art. 26 ust 1 pkt 2a ustawy o podatku dochodowym w związku",
      "z art. 11 ustawy 6)", ""},
     true},
    {235, 1175, {"Odliczenia od przychodów - wykazane w części B załącznika PIT/O", "", ""}, false},
    {235, 1175,
     {"Przychód po odliczeniach", "", "Od sumy kwot z poz. 46 i 55 należy odjąć sumę kwot z poz. 72, 73 i 75."},
     false},
};
// Part D.2: positions 77 to 79, all computed.
constexpr WierszD2 kD2[] = {
    {235, 1175,
     {"Ulga odsetkowa - wykazana w części B.1. załącznika PIT/D", "",
      "Kwota odliczanych odsetek nie może być większa niż kwota z poz. 76."},
     false},
    {235, 1175, {"Przychód po odliczeniu odsetek", "", "Od kwoty z poz. 76 należy odjąć kwotę z poz. 77."}, false},
    {235, 1175,
     {"Odliczenia od przychodów wydatków mieszkaniowych - wykazane w części B.3. załącznika PIT/D",
      "Odliczenia nie mogą przekroczyć kwoty z poz. 78. Nadwyżka odliczeń ponad kwotę z poz. 78 podlega",
      "odliczeniu w następnych latach. "},
     false},
};
// Part D.3: the overall total, position 80.
constexpr WierszD2 kD3[] = {
    {235, 1175, {"Odliczenia ogółem", "", "Suma kwot z poz. 72, 73, 75, 77 i 79."}, false},
};

// Writes the amount box for the cursor's position at the right of the current row, then lowers the
// cursor by one row. Type 3 is passed under the "zł, gr" headings and type 1 under part F's
// whole-złoty heading.
void kwota2(PageWriter& w, PageCursor& k, int typ, bool wpisywana) {
    w.framed(k, {kPudelko, k.y - kWiersz2}, {500, kWiersz2}, QStringLiteral("."),
             {.typ = typ, .dl = -1, .editable = wpisywana});
    k.y -= kWiersz2;
}

void wierszeD2(PageWriter& w, PageCursor& k, std::span<const WierszD2> wiersze) {
    static constexpr double kOdstepy[] = {30, 55, 80};
    for (const WierszD2& r : wiersze) {
        w.box({r.x, k.y - kWiersz2}, {kPudelko, k.y});
        // A line with empty text is skipped, so a row can leave its 55 line blank and still keep
        // its explanation at 80.
        for (int i = 0; i < 3; ++i)
            if (*r.linie[i]) w.text({r.x + 10, k.y - kOdstepy[i]}, r.szerokosc, 36, QString::fromUtf8(r.linie[i]));
        kwota2(w, k, 3, r.wpisywany);
    }
}

// Draws at the cursor's y without moving it; the callers lower k.y themselves.
void naglowekD(PageWriter& w, PageCursor& k, const QString& tytul, const QString& jednostki) {
    w.text({175, k.y}, 1700, 46, tytul);
    w.text({1680, k.y}, 230, 36, jednostki, Align::Right);
}

// The rows of one rate each, under a left cell spanning them; `opis` gives each row's lines.
void wierszeStawek(PageWriter& w, PageCursor& k, const QStringList& stawki, int wierszyLewej,
                   const QStringList& lewa, double lewaGora, int typ, const std::function<QStringList(int)>& opis) {
    // The left cell's height comes from wierszyLewej rather than the rate count, so it can span a
    // row drawn after this call. Its text starts at the absolute y lewaGora, which has to be kept
    // in line with where the rows above end.
    w.box({235, k.y - kWiersz2 * wierszyLewej}, {535, k.y});
    for (int i = 0; i < lewa.size(); ++i)
        w.text({245, lewaGora - 30 * i}, 280, 36, lewa[i]);
    SiatkaStawek siatka{.x = kPudelko, .y = k.y, .kolumna = 500, .kolumn = 1};
    for (int j = 0; j < stawki.size(); ++j)
        siatka.wysokosci << kWiersz2;
    // Each row is drawn at k.y rather than at c.pudlo, which relies on kwota2 lowering k.y by the
    // same 80 the grid gives each row; j is the 1-based rate index.
    siatkaStawek(siatka, [&](const KomorkaStawki& c) {
        const int j = c.wiersz + 1;
        w.box({535, k.y - kWiersz2}, {kPudelko, k.y});
        const QStringList linie = opis(j);
        // Over two lines of explanation the label takes the first line's place and size.
        if (linie.size() > 1)
            w.text({545, k.y - 30}, 875, 36, stawki[j - 1], Align::Centre);
        else
            w.text({545, k.y - 40}, 875, 42, stawki[j - 1], Align::Centre);
        // Explanation lines stack upward from 80 below the top: with two lines, the first sits 55
        // below and the second 80 below.
        for (int i = 0; i < linie.size(); ++i)
            w.text({545, k.y - 80 + 25.0 * (linie.size() - 1 - i)}, 875, 36, linie[i], Align::Centre);
        kwota2(w, k, typ, false);
    });
}

} // namespace

void RysujPit28_2(PageWriter& w, UstawieniaStron u) {
    const QStringList stawki = RYCZALTSTAWKI();
    const QString zl = QStringLiteral("zł,  gr");
    sections::VIZORU(w, u.styl());
    w.shade({165, 240}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    // The cursor starts at position 72, the first of part D, right after page 1's last position,
    // 71.
    PageCursor k{2670, 72, 1};
    w.text({175, 2675}, 1745, 56, QStringLiteral("D. ODLICZENIA OD PRZYCHODÓW"));
    w.line({165, 2670}, {1930, 2670});
    k.y -= 40;
    w.text({175, k.y}, 1700, 46, QStringLiteral("D.1. ODLICZENIA OD PRZYCHODÓW NA PODSTAWIE ART. 11 USTAWY 5)"));
    k.y -= 30;
    w.text({235, k.y}, 1745, 36, QStringLiteral("Suma odliczeń nie może przekroczyć sumy przychodów z poz. 46 i 55."));
    w.text({1680, k.y}, 230, 36, zl, Align::Right);
    wierszeD2(w, k, kD1);
    w.line({165, k.y}, {1930, k.y});
    k.y -= 40;
    naglowekD(w, k, QStringLiteral("D.2. ODLICZENIA OD PRZYCHODÓW WYDATKÓW MIESZKANIOWYCH"), zl);
    wierszeD2(w, k, kD2);
    w.line({165, k.y}, {1930, k.y});
    k.y -= 40;
    naglowekD(w, k, QStringLiteral("D.3. ODLICZENIA OGÓŁEM W ROKU PODATKOWYM"), zl);
    wierszeD2(w, k, kD3);

    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    k.y -= 60;
    w.text({175, k.y}, 1745, 56, QStringLiteral("E. OBLICZENIE KWOT PRZYSŁUGUJĄCYCH ODLICZEŃ OD PRZYCHODÓW"));
    k.y -= 30;
    w.text({235, k.y}, 1745, 36,
           QStringLiteral("Kwoty przysługujących odliczeń od przychodów obliczone zgodnie z art. 11 ust. 3 ustawy."));
    w.text({1680, k.y}, 230, 36, zl, Align::Right);
    // The left cell also spans the art. 17 row.
    wierszeStawek(w, k, stawki, int(stawki.size()) + 1,
                  {QStringLiteral("Kwota"), QStringLiteral("wydatków"), QStringLiteral("podlegająca"),
                   QStringLiteral("odliczeniu"), QStringLiteral("od przychodów"), QStringLiteral("opodatkowanych"),
                   QStringLiteral("stawką ryczałtu:")},
                  1510, 3, [](int j) {
                      // For rate j the text cites its share in row 7 and its income in row 5: j =
                      // 1 gives positions 56 and 38.
                      return QStringList{
                          QStringLiteral("Kwota z poz. 80, pomnożona przez udział z poz. %1.").arg(55 + j),
                          QStringLiteral("Kwota wydatków podlegająca odliczeniu nie może przekroczyć kwoty z poz. %1.")
                              .arg(37 + j)};
                  });
    // The art. 17 row is drawn after the grid, inside the left cell sized for one extra row; with
    // eight rates its amount is position 89.
    w.box({535, k.y - kWiersz2}, {kPudelko, k.y});
    w.text({545, k.y - 30}, 875, 36,
           QStringLiteral("Kwota wydatków podlegająca odliczeniu od przychodów określonych przez"), Align::Centre);
    w.text({545, k.y - 50}, 875, 36, QStringLiteral("organ podatkowy na podstawie art. 17 ustawy 7)"), Align::Centre);
    kwota2(w, k, 3, false);

    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    k.y -= 60;
    w.text({175, k.y}, 1745, 56, QStringLiteral("F. PODSTAWA OPODATKOWANIA"));
    // It ends inside the frame, as the heading before it leaves it no more room.
    w.text({890, k.y}, 1030, 36,
           QStringLiteral("Przychody po odliczeniach (po zaokrągleniu do pełnych złotych). Od kwot przychodów"));
    k.y -= 30;
    w.text({235, k.y}, 1435, 36,
           QStringLiteral("uzyskanych według poszczególnych stawek należy odjąć kwoty przysługujących odliczeń według poszczególnych stawek ryczałtu z części E."));
    w.text({1680, k.y}, 230, 36, QStringLiteral("     zł"), Align::Right);
    wierszeStawek(w, k, stawki, int(stawki.size()),
                  {QStringLiteral("Kwota"), QStringLiteral("przychodów"), QStringLiteral("po odliczeniach,"),
                   QStringLiteral("opodatkowanych"), QStringLiteral("stawką ryczałtu:")},
                  610, 1, [](int j) {
                      // The base for rate j is its row-5 income minus its part E deduction: j = 1
                      // gives 38 minus 81.
                      return QStringList{QStringLiteral("Kwota z poz. %1 minus kwota z poz. %2.").arg(37 + j).arg(80 + j)};
                  });
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-28"), kWariant, 2, kStron);
}

// Page 2 has no change logic of its own; every change goes straight to the generic handler for
// page 2.
std::unique_ptr<engine::Formularz> ZROBPIT28_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony2, z, zz, [u](PageWriter& w) { RysujPit28_2(w, u); }, uklad,
        [](int strona, int pole) { engine::ZmianaStrony(2, strona, pole); });
}

} // namespace pit28
