/*
 * Draws page 5 of the 2019 PIT-36 form. It holds the rest of part J, part K's calculation of the
 * tax liability, and part L's advances and art. 30g amounts, which are drawn by
 * wiersze::zaliczkiOsob. Part K uses kZobowiazanie for its rows, and its advances row uses a copy
 * with typ changed. Only part L receives u.wspolnie, so the spouse's editability on this page is
 * decided there.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/pit36/2019/pages/Pit36Pages.h"
#include "returns/pit36/pages/Pit36Rows.h"

namespace pit36 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;
using wiersze::Kolumna;
using wiersze::PoleWiersza;
using wiersze::Wiersz;

namespace {

// Every amount of parts J and K here is the computation's; the liability shows its zeros.
const PoleWiersza kWynik{.kolumna = Kolumna::Cala, .editable = false};
// This constant differs from kWynik only in setting zerowpis, which every part K row takes on
// through it.
const PoleWiersza kZobowiazanie{.kolumna = Kolumna::Cala, .editable = false, .zerowpis = true};

// In the first row, the note is given 36 and the narrower 1185, which ends it before the amount
// column on its line. Both of that row's fields are computed pairs.
QList<Wiersz> czescJ() {
    return {
        {80,
         {{30, QStringLiteral("Odliczenia od podatku - wykazane w części C załącznika PIT/O")},
          {80,
           QStringLiteral("Suma odliczanych kwot nie może przekroczyć podatku z poz. 229 pomniejszonego o kwoty z poz. 230 i 231."),
           36, 1185}},
         {{.editable = false}, {.kolumna = Kolumna::Malzonek, .editable = false}}},
        {80,
         {{30, QStringLiteral("Podatek po odliczeniach")},
          {80, QStringLiteral("Od kwoty z poz. 229 należy odjąć sumę kwot z poz. 230, 231, 234 i 235.")}},
         {kWynik}},
        {80,
         {{30,
           QStringLiteral(
               "Odliczenia od podatku wydatków mieszkaniowych - wykazane w części C.2. załącznika PIT/D")},
          {55,
           QStringLiteral(
               "Odliczenia nie mogą przekroczyć kwoty z poz. 236. Nadwyżka odliczeń ponad kwotę z poz. 236 podlega")},
          {80, QStringLiteral("odliczeniu w następnych latach.")}},
         {kWynik}},
    };
}

QList<Wiersz> czescK() {
    // The advances row works on a copy of kZobowiazanie with typ set to 1, so the shared constant
    // stays unchanged for the other three rows.
    PoleWiersza zaliczki = kZobowiazanie;
    zaliczki.typ = 1;
    return {
        {80,
         {{30, QStringLiteral("Podatek należny (po zaokrągleniu do pełnych złotych)")},
          {80, QStringLiteral("Od kwoty z poz. 236 należy odjąć kwotę z poz. 237.")}},
         {kZobowiazanie}},
        {80,
         {{30, QStringLiteral(
                   "Suma należnych zaliczek za rok podatkowy, w tym zaliczek pobranych przez płatników")},
          {80, QStringLiteral("Suma kwot z poz. 119, 176, 179 i 180.")}},
         {zaliczki}},
        {80,
         {{30,
           QStringLiteral("Różnica pomiędzy podatkiem należnym a sumą należnych zaliczek za rok podatkowy,")},
          {55, QStringLiteral("w tym zaliczek pobranych przez płatników")},
          {80, QStringLiteral(
                   "Od kwoty z poz. 238 należy odjąć kwotę z poz. 239. Jeżeli różnica jest liczbą ujemną, należy wpisać 0.")}},
         {kZobowiazanie}},
        {80,
         {{30, QStringLiteral(
                   "Różnica pomiędzy sumą należnych zaliczek za rok podatkowy, w tym zaliczek pobranych")},
          {55, QStringLiteral("przez płatników, a podatkiem należnym")},
          {80, QStringLiteral(
                   "Od kwoty z poz. 239 należy odjąć kwotę z poz. 238. Jeżeli różnica jest liczbą ujemną, należy wpisać 0.")}},
         {kZobowiazanie}},
    };
}

} // namespace

void RysujPit36_5(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    w.shade({165, 455}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    // There is no heading for part J here, so the rows start straight at the top. This page draws
    // no person-column heads either.
    PageCursor k{2735, 234, 1};
    wiersze::wiersze(w, k, czescJ());
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    w.text({175, k.y - 55}, 1745, 56, QStringLiteral("K. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO"));
    // The "zł, gr" units are right-aligned so they end over the amount column, on the same line as
    // the heading.
    w.text({1680, k.y - 55}, 230, 36, QStringLiteral("zł,  gr"), Align::Right);
    k.y -= 50;
    wiersze::wiersze(w, k, czescK());
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    w.text({175, k.y - 55}, 1745, 56,
           QStringLiteral("L. NALEŻNE ZALICZKI, O KTÓRYCH MOWA W ART. 44 UST. 1 USTAWY"));
    // The two-line heading for part L lowers k.y by 50 for each line before zaliczkiOsob draws the
    // rows.
    k.y -= 50;
    w.text({175, k.y - 55}, 1745, 56,
           QStringLiteral("    ORAZ KWOTY PODATKU, O KTÓRYM MOWA W ART. 30G USTAWY"));
    k.y -= 50;
    wiersze::zaliczkiOsob(w, k, QStringLiteral("L"), u.wspolnie);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-36"), 27, 5, kStron);
}

} // namespace pit36
