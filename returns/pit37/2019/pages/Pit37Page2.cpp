/*
 * Draws page 2 of the return and builds it as a form page. Part C holds two exempt-income rows
 * with the taxpayer's and the spouse's columns. Part D is drawn by two blokDochodow calls that
 * share one layout, kUklad2019. That layout points at the static row table from wierszeD, which
 * sets each income row's height, label lines, boxes and notes. ZROBPIT37_2 creates a Formularz
 * with kPolStrony2 field slots, lets engine::buildPage run RysujPit37_2, and attaches the change
 * block and the field-change handler.
 */
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/pit37/pages/Pit37Czesci.h"
#include "returns/pit37/2019/pages/Pit37Pages.h"
#include "returns/pit37/2019/open/Pit37Opener.h"

namespace pit37 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

using enum Kolumna;
using WierszD = WierszDochodow;

// The table is a function-local static, so it is built on first use and the reference stays valid
// for the program's life, which lets kUklad2019 keep a pointer to it. In each row the lower boxes
// start where the upper ones end. In row 1 the B/C boxes at offset 0 are 120 tall, and the second
// pair starts at 120 with height 95, and 120 + 95 = 215, the row's height. The same holds for 80 +
// 105 = 185. The last value of a box is -1 wherever its bool is false, and the B, C and F boxes of
// one upper band share one index.
const QList<WierszD>& wierszeD() {
    static const QList<WierszD> wiersze{
        {215,
         {QStringLiteral("Stosunek służbowy, stosunek pracy,"), QStringLiteral("praca nakładcza, spółdzielczy"),
          QStringLiteral("stosunek pracy")},
         22,
         {{B, 0, 120, 115, true, 0},
          {C, 0, 120, 115, true, 0},
          {D, 0, 215, 205, false, -1},
          {E, 0, 215, 205, false, -1},
          {F, 0, 215, 205, true, 0},
          {B, 120, 95, 89, true, 1},
          {C, 120, 95, 89, true, 1}},
         {QStringLiteral("W poz.%1 należy wykazać przychody, do"), QStringLiteral("których w poz.%2 %3 stosuje 50%"),
          QStringLiteral("koszty uzyskania przychodów na"), QStringLiteral("podstawie art. 22 ust. 9 pkt 3 ustawy.")}},
        {80,
         {QStringLiteral("Emerytury - renty oraz inne krajowe"), QStringLiteral("świadczenia, o których mowa"),
          QStringLiteral("w art. 34 ust. 7 ustawy.")},
         25,
         {{B, 0, 80, 75, true, 2}, {D, 0, 80, 75, false, -1}, {F, 0, 80, 75, true, 2}},
         {}},
        {185,
         {QStringLiteral("Działalność wykonywana osobiście,"), QStringLiteral("o której mowa w art. 13 ustawy")},
         25,
         {{B, 0, 80, 75, true, 3},
          {C, 0, 80, 75, true, 3},
          {D, 0, 185, 170, false, -1},
          {E, 0, 185, 170, false, -1},
          {F, 0, 185, 170, true, 3},
          // The record gives the lower boxes of this row no totals window.
          {B, 80, 105, 89, true, -1},
          {C, 80, 105, 89, true, -1}},
         {QStringLiteral("W poz.%1 należy wykazać przychody, z"), QStringLiteral("umów zlecenia, o których mowa"),
          QStringLiteral("w art. 13 pkt 8 ustawy, w poz. %2 koszty"),
          QStringLiteral("uzyskania dotyczące tych przychodów.")}},
        {185,
         {QStringLiteral("Prawa autorskie i inne prawa,"), QStringLiteral("o których mowa w art. 18 ustawy")},
         25,
         {{B, 0, 80, 75, true, 4},
          {C, 0, 80, 75, true, 4},
          {D, 0, 185, 170, false, -1},
          {E, 0, 185, 170, false, -1},
          {F, 0, 185, 170, true, 4},
          {B, 80, 105, 89, true, 5},
          {C, 80, 105, 89, true, 5}},
         {QStringLiteral("W poz.%1 należy wykazać przychody, do"), QStringLiteral("których w poz.%2 %3 stosuje 50%"),
          QStringLiteral("koszty uzyskania przychodów na"),
          QStringLiteral("podstawie art. 22 ust. 9 pkt 1-3 ustawy.")}},
        {80,
         {QStringLiteral("Inne źródła, niewymienione"), QStringLiteral("w wierszach od 1 do 4")},
         25,
         {{B, 0, 80, 75, true, 6},
          {C, 0, 80, 75, true, 6},
          {D, 0, 80, 75, false, -1},
          {E, 0, 80, 75, false, -1},
          {F, 0, 80, 75, true, 6}},
         {}},
        {80,
         {},
         0,
         {{B, 0, 80, 75, false, -1}, {C, 0, 80, 75, false, -1}, {D, 0, 80, 75, false, -1}, {F, 0, 80, 75, false, -1}},
         {}},
    };
    return wiersze;
}

// Part C: label, then the taxpayer's and the spouse's boxes.
void czescC(PageWriter& w, PageCursor& k, UstawieniaStron u) {
    // Part C's header band runs from y = 2570 up to 2620, so y grows upward on this page. The
    // label at 2585 sits inside that band, and its width of 1195 is the box's span, 1430 − 235.
    double y = 2570;
    w.box({235, y}, {1430, y + 50});
    w.text({235, 2585}, 1195, 36, QStringLiteral("Rodzaj przychodów"), Align::Centre);
    sections::glowkaKolumnOsob(w, y, y + 50, 2592, 2570);
    // The cursor is set to the band's lower edge, so the exempt-income rows begin right under the
    // header whatever y the caller's cursor held.
    k.y = y;
    sections::FORMULARZPRZYCHODYZWOLNIONE(
        w, k,
        {{QStringLiteral("Przychody ze stosunku służbowego, stosunku pracy, pracy nakładczej, spółdzielczego"),
          QStringLiteral("stosunku pracy")},
         {QStringLiteral("Przychody z umów zleceń, o których mowa w art. 13 pkt 8. ustawy")}},
        u.wspolnie);
}

// The first value of gora, 2340, is the same y at which RysujPit37_2 writes the part D heading.
const UkladDochodow kUklad2019{
    .xEtykiet = 165,
    .xNumeru = 180,
    .xLinii = 205,
    .szerokoscLinii = 465,
    .numerRazem = 30,
    .rozmiarRazem = 36,
    .podtytul = {QStringLiteral("D.1. DOCHODY I STRATY PODATNIKA"), QStringLiteral("D.2. DOCHODY I STRATY MAŁŻONKA")},
    .gora = {2340, 1380},
    .wiersze = &wierszeD(),
};

} // namespace

void RysujPit37_2(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    w.shade({165, 515}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    w.text({175, 2675}, 1700, 56,
           QStringLiteral("C. PRZYCHODY ZWOLNIONE OD PODATKU NA PODSTAWIE ART. 21 UST. 1 PKT 148"));
    w.text({175, 2630}, 1700, 56, QStringLiteral("     USTAWY"));
    // A blank of the title's size after its last word.
    w.text({430, 2630}, 1185, 36, QStringLiteral("Należy podać kwotę przychodów objętych tym zwolnieniem."));
    // czescC overwrites k.y with 2570 before the cursor is first read, so part C's position comes
    // from czescC and not from the 2410 given here.
    PageCursor k{2410, 36, 1};
    czescC(w, k, u);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 2340}, 1700, 56, QStringLiteral("D. DOCHODY / STRATY ZE ŹRÓDEŁ PRZYCHODÓW"));
    // Both calls pass the same layout and cursor. The second block therefore starts wherever the
    // first one left k.
    blokDochodow(w, k, u, 1, kUklad2019);
    blokDochodow(w, k, u, 2, kUklad2019);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-37"), 26, 2, kStron);
}

std::unique_ptr<engine::Formularz> ZROBPIT37_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    // The field-slot count kPolStrony2 must match the fields that RysujPit37_2 creates.
    auto p = std::make_unique<engine::Formularz>(kPolStrony2, 2100, 2950, 800, 1123, z, zz);
    // The lambda captures the page settings by value, so the drawing does not depend on the
    // caller's copy.
    const engine::PageLayout l = engine::buildPage(*p, [u](PageWriter& w) { RysujPit37_2(w, u); });
    // uklad is optional, and when it is null the page layout is simply dropped.
    if (uklad) *uklad = l;
    p->Zmiana = engine::blokZmiany(2);
    // Only the page and field numbers are passed on to NaZmianePolaPit37, and the other arguments
    // are ignored.
    p->NaZmianePola = [](int strona, int pole, int, engine::TXGrupaZakladek*) { NaZmianePolaPit37(strona, pole); };
    return p;
}

} // namespace pit37
