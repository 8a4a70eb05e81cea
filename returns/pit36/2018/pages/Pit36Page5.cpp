/*
 * Lays out page 5: the end of part J, part K's advances per person, part L's extra child-relief
 * refund and the start of part M, all at one PageCursor numbering fields from 217. ZmianaPit36_5
 * handles an edit on this page. It passes the edit to the engine, refreshes the child-relief
 * fields from position 323, and redraws the page whose index is 4.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/PolaUlgiNaDzieci.h"
#include "returns/pit36/2018/pages/Pit36Pages.h"
#include "returns/pit36/pages/Pit36Rows.h"

namespace pit36::rok2018 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;
using wiersze::Kolumna;
using wiersze::PoleWiersza;
using wiersze::Wiersz;

namespace {

// The end of part J: the computation's differences, zeros shown.
QList<Wiersz> koniecJ() {
    const PoleWiersza roznica{.kolumna = Kolumna::Cala, .editable = false, .zerowpis = true};
    // Positions 217 and 218 both subtract, in opposite orders, and per their labels each is set to
    // 0 when negative. For example, 215 = 1000 and 216 = 1200 give 217 = 0 and 218 = 200.
    return {
        {80,
         {{30, QStringLiteral("Różnica pomiędzy podatkiem należnym a sumą należnych zaliczek za rok podatkowy, ")},
          {55, QStringLiteral("w tym zaliczek pobranych przez płatników")},
          {80, QStringLiteral("Od kwoty z poz. 215 należy odjąć kwotę z poz. 216. Jeżeli różnica jest liczbą ujemną, należy wpisać 0.")}},
         {roznica}},
        {80,
         {{30, QStringLiteral("Różnica pomiędzy sumą należnych zaliczek za rok podatkowy, w tym zaliczek pobranych")},
          {55, QStringLiteral("przez płatników, a podatkiem należnym")},
          {80, QStringLiteral("Od kwoty z poz. 216 należy odjąć kwotę z poz. 215. Jeżeli różnica jest liczbą ujemną, należy wpisać 0.")}},
         {roznica}},
    };
}

// Part L: the contributions are typed (the spouse's jointly only), the rest is the computation's.
QList<Wiersz> czescL(bool ws) {
    // Part L's rows take 323-324, 325-326 and 327. Position 327 is capped by the sum of 323 and
    // 324, and 323 is the position the child-relief setup receives.
    return {
        {80,
         {{30, QStringLiteral("Składki na ubezpieczenia społeczne i zdrowotne 6)")}},
         {{.zerowpis = true, .pozwalajWpisacPustePole = true},
          {.kolumna = Kolumna::Malzonek, .editable = ws, .zerowpis = ws, .pozwalajWpisacPustePole = ws}}},
        {155,
         {{30, QStringLiteral("Różnica między kwotą przysługującego odliczenia a kwotą odliczoną w zeznaniu podatkowym 7)")},
          {80, QStringLiteral("Podatnik - od sumy kwot z poz. 7 części E załącznika PIT/O należy odjąć kwotę z poz. 39")},
          {105, QStringLiteral("tego załącznika.")},
          {130, QStringLiteral("Małżonek - od sumy kwot z poz. 8 części E załącznika PIT/O należy odjąć kwotę z poz. 40")},
          {155, QStringLiteral("tego załącznika.")}},
         {{.editable = false, .glebokosc = 150}, {.kolumna = Kolumna::Malzonek, .editable = false, .glebokosc = 150}}},
        {80,
         {{30, QStringLiteral("Przysługująca kwota różnicy 8)")},
          {80, QStringLiteral("Suma kwot z poz. 325 i 326 nie więcej niż suma kwot z poz. 323 i 324.")}},
         {{.kolumna = Kolumna::Cala, .editable = false, .zerowpis = true, .pozwalajWpisacPustePole = true}}},
    };
}

// The start of part M, whole złoty: the payments are typed, the art. 30g difference computed.
QList<Wiersz> poczatekM() {
    // Positions 328 and 329, both typ 1 and kept blank when empty. 328 is typed and 329 is
    // computed, and page 6's sums quote both.
    return {
        {80,
         {{30, QStringLiteral("Suma wpłaconych zaliczek, zaliczek pobranych przez płatników oraz wpłaconego podatku,")},
          {80, QStringLiteral("o którym mowa w art. 30 g ustawy")}},
         {{.kolumna = Kolumna::Cala, .typ = 1, .zerowpis = true, .zachowajPuste = true}}},
        {80,
         {{30, QStringLiteral("Różnica między należnym podatkiem, o którym mowa w art.30g ustawy, a podatkiem należnym.")},
          {80, QStringLiteral("Od sumy kwot 256 i 308 należy odjąć kwotę z 215.Jeżeli wynik jest ujemny wpisać 0.")}},
         {{.kolumna = Kolumna::Cala, .typ = 1, .editable = false, .zerowpis = true, .zachowajPuste = true}}},
    };
}

void naglowekCzesci(PageWriter& w, PageCursor& k, const QString& tytul) {
    w.text({175, k.y - 55}, 1745, 60, tytul);
    k.y -= 50;
}

} // namespace

void RysujPit36_5(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    w.shade({165, 290}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    // Numbering resumes at 217, right after page 4's last field, 216.
    PageCursor k{2735, 217, 1};
    wiersze::wiersze(w, k, koniecJ());

    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    naglowekCzesci(w, k, QStringLiteral("K. NALEŻNE ZALICZKI, O KTÓRYCH MOWA W ART. 44 UST. 1 USTAWY"));
    naglowekCzesci(w, k, QStringLiteral("    ORAZ KWOTY PODATKU, O KTÓRYM MOWA W ART. 30G USTAWY"));
    wiersze::zaliczkiOsob(w, k, QStringLiteral("K"), u.wspolnie);

    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // The unit label is written at the current y before the heading moves the cursor, so it sits
    // on the heading's line.
    w.text({1680, k.y - 50}, 230, 36, QStringLiteral("     zł"), Align::Right);
    naglowekCzesci(w, k, QStringLiteral("L. DODATKOWY ZWROT Z TYTUŁU ULGI NA DZIECI"));
    sections::glowkaKolumnOsob(w, k.y - 30, k.y + 30, k.y, k.y - 30);
    // Skips the 30 taken by the column heads so part L's rows start below them.
    k.y -= 30;
    wiersze::wiersze(w, k, czescL(u.wspolnie));

    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({1680, k.y - 50}, 230, 36, QStringLiteral("zł"), Align::Right);
    naglowekCzesci(w, k, QStringLiteral("M. KWOTA DO ZAPŁATY / NADPŁATA / ŁĄCZNA KWOTA ZWROTU"));
    wiersze::wiersze(w, k, poczatekM());
    sections::NUMERSTRONY(w, u.styl(), kKodFormularza, kWariant, 5, kStron);
}

// Passes 323, the first field of part L, to the shared child-relief setup and returns its result.
bool USTAWPOLADZIECIPIT36() {
    return zeznania::ustawPolaUlgiNaDzieci(323);
}

// Nothing happens without an active form. A redraw follows when the engine takes the edit or the
// child-relief setup reports a change. When the engine declines, the setup runs in the test and
// once more before the redraw.
void ZmianaPit36_5(int strona, int pole, bool wymus) {
    engine::FormSession& s = engine::session();
    if (!s.oAktywnyFormularzDane) return;
    const bool przejete = engine::ZmianaWFormularzu(*s.oAktywnyFormularzDane, strona, pole, wymus);
    if (!przejete && !USTAWPOLADZIECIPIT36()) return;
    USTAWPOLADZIECIPIT36();
    // Page 5 sits at index 4 of F; the redraw is skipped when the lookup yields no page.
    if (engine::Formularz* p = s.F.value(4)) p->PrzerysujPola(wymus, pole);
}

} // namespace pit36::rok2018
