/*
 * Draws and builds page 3 of the 2018 PIT-37. The page holds parts E to H as tables of amount
 * rows, then parts I, J and K from the shared sections, a closing rule and the page number.
 * RysujPit37_3 moves one PageCursor down from y 2735. Each heading is placed relative to k.y
 * before the cursor is lowered, and each wierszeKwot call consumes one static row table, so the
 * order of the steps fixes the layout. ZrobPit37_2018_3 runs that drawing function through
 * buildPage on a Formularz with kPolStrony3 fields, then attaches a change hook tied to kUlga and
 * kJedenProcent and a field-change hook over the 2018 table.
 */
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/common/PolaUlgiNaDzieci.h"
#include "returns/common/WierszeStron.h"
#include "returns/pit37/2018/Pit37Rok.h"
#include "returns/pit37/2018/pages/Pit37Pages.h"
#include "returns/pit37/Pit37Pozycje.h"
#include "returns/pit37/pages/Pit37Czesci.h"
#include "returns/pit37/totals/Pit37Totals.h"

namespace pit37::rok2018 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Passed both to ustawPolaUlgiNaDzieci and to zmianaStronyUlgi, so the switch of the child-relief
// rows and the page's change hook work from the same starting position.
constexpr int kUlga = 116;        // the child-relief rows' first position
// Given to part K's section as its last argument and to zmianaStronyUlgi, so both refer to the
// same position.
constexpr int kJedenProcent = 124; // the requested 1%

// Each entry is a row height, its caption lines with their vertical offsets, and one spec per
// amount column. In every row the last caption offset equals the row height, for example 105 for
// the first row, whose four lines sit at 30, 55, 80 and 105.
const QList<WierszKwot>& czescE() {
    // A function-local static, so the list is built on the first draw and every later draw reuses
    // it by reference.
    static const QList<WierszKwot> r{
        {105,
         {{30, "Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych)"},
          {55, "Jeżeli w poz. 6 zaznaczono kwadrat nr 1, należy wpisać kwotę z poz. 102 pomniejszoną o kwotę"},
          {80, "z poz. 103."},
          {105, "W pozostałych przypadkach należy wpisać połowę kwoty obliczonej jako różnica kwot z poz. 102 i 103."}},
         {kWynik}},
        {80,
         {{30, "Obliczony podatek - zgodnie z art. 27 ust. 1 ustawy"},
          {55, "Podatek od podstawy z poz. 104; jeżeli w poz. 6 zaznaczono kwadrat nr 2, 3 lub 4, tak obliczony "},
          {80, "podatek należy pomnożyć przez dwa; jeżeli wynik jest liczbą ujemną, należy wpisać 0."}},
         {{.edycja = Kto::Nie, .zera = Kto::Tak}}},
        {80, {{30, "Doliczenia do podatku"}}, {kKwota}},
    };
    return r;
}

// Rows with two specs give a taxpayer column and a spouse column. In the first row both columns
// carry .okno = 2, and the second of them also carries .edycja = Kto::Wspolnie.
const QList<WierszKwot>& czescF() {
    static const QList<WierszKwot> r{
        {80,
         {{30, "Składki na ubezpieczenie zdrowotne"},
          {80, "Suma odliczanych kwot nie może przekroczyć sumy kwot z poz. 105 i 106."}},
         {{.okno = 2}, {.edycja = Kto::Wspolnie, .okno = 2}}},
        // The spouse's PIT/O deduction is typed in every settlement mode.
        {80,
         {{30, "Odliczenia - wykazane w części C załączniku PIT/O"},
          {55, "Suma odliczonych kwot nie może przekroczyć sumy kwot z poz. 105 i 106 pomniejszonej o sumę", 1185},
          {80, "kwot z poz. 107 i 108.", 1185}},
         {kKwota, kKwota}},
        {80,
         {{30, "Podatek po odliczeniach"},
          {80, "Od sumy kwot z poz. 105 i 106 należy odjąć sumę kwot z poz. 107, 108, 109 i 110.", 1185}},
         {kWynik}},
        {80,
         {{30, "Odliczenia mieszkaniowe - wykazane w części C.2. załącznika PIT/D"},
          {55, "Odliczenia nie mogą przekroczyć kwoty z poz. 111. Nadwyżka odliczeń ponad kwotę z poz. 111"},
          {80, "podlega odliczeniu w następnych latach."}},
         {kKwota}},
    };
    return r;
}

// Every row marks .calkowite = true and .edycja = Kto::Nie. This matches the plain "zł" unit that
// RysujPit37_3 draws over part G's heading instead of "zł, gr".
const QList<WierszKwot>& czescG() {
    static const QList<WierszKwot> r{
        {80,
         {{30, "Podatek należny (po zaokrągleniu do pełnych złotych)"},
          {80, "Od kwoty z poz. 111 należy odjąć kwotę z poz. 112."}},
         {{.calkowite = true, .edycja = Kto::Nie}}},
        {80,
         {{30, "Różnica pomiędzy podatkiem należnym a sumą zaliczek pobranych przez płatników - DO ZAPŁATY"},
          {55, "Od kwoty z poz. 113 należy odjąć sumę kwot z poz. 65 i 96. Jeżeli różnica jest liczbą ujemną,"},
          {80, "należy wpisać 0."}},
         {{.calkowite = true, .edycja = Kto::Nie, .zera = Kto::Tak}}},
        {80,
         {{30, "Różnica pomiędzy sumą zaliczek pobranych przez płatników, a podatkiem należnym - NADPŁATA"},
          {55, "Od sumy kwot z poz. 65 i 96 należy odjąć kwotę z poz. 113. Jeżeli różnica jest liczbą ujemną,"},
          {80, "należy wpisać 0."}},
         {{.calkowite = true, .edycja = Kto::Nie, .zera = Kto::Tak}}},
    };
    return r;
}

// The child-relief refund; the rows' zeros are switched with the set's children.
const QList<WierszKwot>& czescH() {
    // Only the first row has a second spec. Its .edycja, .zera and .puste are all Kto::Wspolnie,
    // while the first column has zeros and empties set to Kto::Tak.
    static const QList<WierszKwot> r{
        {80,
         {{30, "Składki na ubezpieczenia społeczne i zdrowotne 3)"}},
         {{.zera = Kto::Tak, .puste = Kto::Tak},
          {.edycja = Kto::Wspolnie, .zera = Kto::Wspolnie, .puste = Kto::Wspolnie}}},
        {105,
         {{30, "Różnica między kwotą przysługującego odliczenia a kwotą odliczoną w zeznaniu podatkowym 4)"},
          {80, "Podatnik - od sumy kwot z poz. 7 części E załącznika PIT/O należy odjąć kwotę z poz. 39 tego załącznika."},
          {105, "Małżonek - od sumy kwot z poz. 8 części E załącznika PIT/O należy odjąć kwotę z poz. 40 tego załącznika."}},
         {kWynik, kWynik}},
        {80,
         {{30, "Przysługująca kwota różnicy 5)"},
          {80, "Suma kwot z poz. 118 i 119 nie więcej niż suma kwot z poz. 116 i 117."}},
         {{.edycja = Kto::Nie, .zera = Kto::Tak, .puste = Kto::Tak}}},
        {80, {{30, "Łączna kwota zwrotu"}, {80, "Suma kwot z poz. 115 i 120."}}, {{.edycja = Kto::Nie, .zera = Kto::Tak}}},
    };
    return r;
}

} // namespace

// Draws the page top-down. Later parts depend on k.y as left by earlier ones, so reordering any
// call shifts everything below it.
void RysujPit37_3(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    // The shaded area's top, 2735, is the cursor's starting y, so the shade begins exactly where
    // part E's heading is placed.
    w.shade({165, 565}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    PageCursor k{2735, 104, 1};

    // The heading sits 55 below the cursor but the cursor drops only 50. The first row therefore
    // starts slightly above the heading's baseline.
    w.text({175, k.y - 55}, 1745, 60, QStringLiteral("E. OBLICZENIE PODATKU"));
    w.text({1680, k.y - 55}, 230, 36, QStringLiteral(" zł, gr"), Align::Right);
    k.y -= 50;
    // Position 104's unit: in whole złoty, drawn over its box's shade.
    const double gora104 = k.y;
    wierszeKwot(w, k, czescE(), u.wspolnie);
    // Drawn after the rows so that it lands on top of the first row's shade. It uses gora104,
    // which was saved before wierszeKwot moved k.y.
    w.text({1680, gora104 - 30}, 230, 36, QStringLiteral("zł"), Align::Right);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    w.text({175, k.y - 60}, 1700, 60, QStringLiteral("F. ODLICZENIA OD PODATKU"));
    // The column heading is given y values within the 60-unit heading band before k.y is lowered.
    // This lets the heading share the line with the part title.
    sections::glowkaKolumnOsob(w, k.y - 60, k.y, k.y - 30, k.y - 60);
    k.y -= 60;
    wierszeKwot(w, k, czescF(), u.wspolnie);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    w.text({175, k.y - 60}, 1745, 60, QStringLiteral("G. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO"));
    w.text({1680, k.y - 60}, 230, 36, QStringLiteral("     zł"), Align::Right);
    k.y -= 60;
    wierszeKwot(w, k, czescG(), u.wspolnie);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    w.text({175, k.y - 60}, 1745, 60, QStringLiteral("H. DODATKOWY ZWROT Z TYTUŁU ULGI NA DZIECI"));
    k.y -= 60;
    // Part H's column heading straddles the cursor, from k.y - 30 to k.y + 30, below the title.
    // The cursor then drops another 30 so the rows start under it.
    sections::glowkaKolumnOsob(w, k.y - 30, k.y + 30, k.y, k.y - 30);
    k.y -= 30;
    wierszeKwot(w, k, czescH(), u.wspolnie);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    sections::FORMULARZINFORMACJEODOCHODACHART45UST3C_DWIELINIE(w, k, u.styl(), QStringLiteral("I"));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // Part J is drawn with the literal 113 and a creator action that runs KreatorOPP on the
    // return's creators.
    sections::FORMULARZWNIOSEKOJEDNYMPROCENCIE(
        w, k, u.styl(), QStringLiteral("J"), 113,
        zeznania::akcjaKreatora([](zeznania::KreatoryZeznan& z) { z.KreatorOPP(); }));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // Part K receives "J" to point back at the 1% part, together with kJedenProcent.
    sections::FORMULARZINFORMACJEUZUPELNIAJACEV2(w, k, u.styl(), QStringLiteral("K"), QStringLiteral("J"),
                                                 kJedenProcent);
    // The closing rule spans the same x range, 165 to 1930, as the shaded area.
    w.line({165, k.y}, {1930, k.y});
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-37"), kWariant, 3, kStron);
}

// Returns whatever ustawPolaUlgiNaDzieci reports for the rows starting at kUlga.
bool UstawPolaDzieciPit37_2018() {
    return zeznania::ustawPolaUlgiNaDzieci(kUlga);
}

std::unique_ptr<engine::Formularz> ZrobPit37_2018_3(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    auto p = std::make_unique<engine::Formularz>(kPolStrony3, 2100, 2950, 800, 1123, z, zz);
    // The lambda captures u by value, so the drawing uses the settings given to this builder even
    // if the caller's copy changes later.
    const engine::PageLayout l = engine::buildPage(*p, [u](PageWriter& w) { RysujPit37_3(w, u); });
    // The layout is copied out only when the caller passes a pointer; the header's default is
    // nullptr.
    if (uklad) *uklad = l;
    // The tab arguments are ignored; only the page and field reach zmianaStronyUlgi.
    p->Zmiana = [](int strona, int pole, engine::TXGrupaZakladek*, engine::ZakladkaStrony*) {
        zmianaStronyUlgi(strona, pole, kUlga, kJedenProcent);
    };
    // Forwards to the shared focus handling with the 2018 table kPit37_2018.
    p->NaZmianePola = [](int strona, int pole, int, engine::TXGrupaZakladek*) {
        NaZmianePolaPit37(kPit37_2018, strona, pole);
    };
    return p;
}

} // namespace pit37::rok2018
