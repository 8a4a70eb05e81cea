/*
 * Draws and builds page 2 of the 2018 PIT-37: part C's income rows for the taxpayer and the
 * spouse, then part D's deductions from income. wierszeC and wierszeD are static tables read by
 * the shared drawing helpers, and kUklad keeps the address of part C's table, so both must outlive
 * every page. ZrobPit37_2018_2 builds the page from kPolStrony2, uses page 2's shared change block
 * and routes each field change to the shared PIT-37 step over the 2018 record.
 */
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/pit37/2018/Pit37Rok.h"
#include "returns/pit37/2018/pages/Pit37Pages.h"
#include "returns/pit37/Pit37Pozycje.h"
#include "returns/pit37/pages/Pit37Czesci.h"
#include "returns/pit37/totals/Pit37Totals.h"

namespace pit37::rok2018 {

using engine::PageCursor;
using engine::PageWriter;

namespace {

using enum Kolumna;

// Part C's rows: every box of a row's main line is 90 deep in row 1, 50 elsewhere, the computed
// boxes of row 4 reach down beside its 50% line.
const QList<WierszDochodow>& wierszeC() {
    // Each row gives its height, label lines, a number, its cells and an optional note whose %1,
    // %2 and %3 are filled in when drawn. In each cell, a typed cell carries the index of its
    // totals window, 0 to 6, matching the record's seven income windows; computed cells carry -1
    // and the totals row has only computed cells. Row 1's 50% line starts at offset 120 and is 95
    // high, filling its 215; row 4's starts at 80 and is 105 high, filling its 185.
    static const QList<WierszDochodow> wiersze{
        {215,
         {QStringLiteral("Należności ze stosunku: pracy,"), QStringLiteral("służbowego, spółdzielczego i z pracy"),
          QStringLiteral("nakładczej, a także zasiłki pieniężne"), QStringLiteral("z ubezpieczenia społecznego,"),
          QStringLiteral("wypłacone przez zakład pracy")},
         22,
         {{B, 0, 120, 115, true, 0},
          {C, 0, 120, 115, true, 0},
          {D, 0, 215, 115, false, -1},
          {E, 0, 215, 115, false, -1},
          {F, 0, 215, 115, true, 0},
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
        {80,
         {QStringLiteral("Działalność wykonywana osobiście,"), QStringLiteral("o której mowa w art. 13 ustawy"),
          QStringLiteral("(w tym umowy o dzieło i zlecenie)")},
         25,
         {{B, 0, 80, 75, true, 3},
          {C, 0, 80, 75, true, 3},
          {D, 0, 80, 75, false, -1},
          {E, 0, 80, 75, false, -1},
          {F, 0, 80, 75, true, 3}},
         {}},
        {185,
         {QStringLiteral("Prawa autorskie i inne prawa,"), QStringLiteral("o których mowa w art. 18 ustawy")},
         25,
         {{B, 0, 80, 75, true, 4},
          {C, 0, 80, 75, true, 4},
          {D, 0, 185, 180, false, -1},
          {E, 0, 185, 180, false, -1},
          {F, 0, 185, 180, true, 4},
          {B, 80, 105, 100, true, 5},
          {C, 80, 105, 100, true, 5}},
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
    // Built once; the reference stays valid for the program's life, which kUklad relies on.
    return wiersze;
}

// C.1 starts at 2675 and C.2 at 1820.
const UkladDochodow kUklad{
    .xEtykiet = 235,
    .xNumeru = 240,
    .xLinii = 265,
    .szerokoscLinii = 405,
    .numerRazem = 40,
    .rozmiarRazem = 46,
    .podtytul = {QStringLiteral("C.1. DOCHODY I STRATY PODATNIKA"), QStringLiteral("C.2. DOCHODY I STRATY MAŁŻONKA")},
    .gora = {2675, 1820},
    .wiersze = &wierszeC(),
};

// Part D: contributions and PIT/O by person (window 1 on the social contributions whatever the
// set's option), then the joint rows.
const QList<WierszKwot>& wierszeD() {
    // Each row gives its height, label lines with their offsets below the row top, and its cells,
    // one per person where the spouse may type; the rows from the interest relief on have a single
    // cell. The five rows take positions in order up to 103, where the record's page 2 ends.
    static const QList<WierszKwot> r{
        {80,
         {{30, "Składki na ubezpieczenia społeczne"},
          {55, "Odliczenie podatnika nie może przekroczyć kwoty z poz. 64."},
          {80, "Odliczenie małżonka nie może przekroczyć kwoty z poz. 95."}},
         {{.okno = 1}, {.edycja = Kto::Wspolnie, .okno = 1}}},
        {80,
         {{30, "Odliczenia - wykazane w części B załącznika PIT/O"},
          {55, "Odliczenie podatnika nie może przekroczyć kwoty z poz. 64 pomniejszonej o kwotę z poz. 97."},
          {80, "Odliczenie małżonka nie może przekroczyć kwoty z poz. 95 pomniejszonej o kwotę z poz. 98."}},
         {kKwota, {.edycja = Kto::Wspolnie}}},
        {80,
         {{30, "Ulga odsetkowa - wykazana w części B.1. załącznika PIT/D"},
          {55, "Odliczenie nie może przekroczyć sumy kwot z poz. 64 i 95 pomniejszonej o "},
          {80, "kwoty z poz. 97, 98, 99, 100."}},
         {kKwota}},
        {80,
         {{30, "Dochód po odliczeniach"},
          {80, "Od sumy kwot z poz. 64 i 95 należy odjąć kwoty z poz. 97, 98, 99, 100 i 101."}},
         {kWynik}},
        {80,
         {{30, "Odliczenia mieszkaniowe - wykazane w części B.3. załącznika PIT/D"},
          {55, "Odliczenia nie mogą przekroczyć kwoty z poz. 102. Nadwyżka odliczeń ponad kwotę z poz. 102"},
          {80, "podlega odliczeniu w następnych latach."}},
         {kKwota}},
    };
    return r;
}

} // namespace

void RysujPit37_2(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    w.shade({165, 600}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    w.text({175, 2675}, 1700, 60, QStringLiteral("C. DOCHODY / STRATY ZE ŹRÓDEŁ PRZYCHODÓW"));
    // Part C starts at y 2675 with position 35, the first income position.
    PageCursor k{2675, 35, 1};
    blokDochodow(w, k, u, 1, kUklad);
    blokDochodow(w, k, u, 2, kUklad);
    // Part D's place is fixed at 1060, wherever the income blocks ended.
    k.y = 1060;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, k.y - 55}, 1700, 60, QStringLiteral("D. ODLICZENIA OD DOCHODU"));
    // The person column heads are 50 high; the cursor moves below them.
    sections::glowkaKolumnOsob(w, k.y - 50, k.y, k.y - 28, k.y - 50);
    k.y -= 50;
    wierszeKwot(w, k, wierszeD(), u.wspolnie);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-37"), kWariant, 2, kStron);
}

std::unique_ptr<engine::Formularz> ZrobPit37_2018_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    // Page size and layout values as on the other pages built here.
    auto p = std::make_unique<engine::Formularz>(kPolStrony2, 2100, 2950, 800, 1123, z, zz);
    const engine::PageLayout l = engine::buildPage(*p, [u](PageWriter& w) { RysujPit37_2(w, u); });
    // The layout is handed back only when the caller asks for it.
    if (uklad) *uklad = l;
    // A contribution typed while its field stands for the window's first row goes into that
    // row through the computation's shared step.
    p->Zmiana = engine::blokZmiany(2);
    // Field changes go to the shared step with the 2018 table; the third argument and the group
    // are not used.
    p->NaZmianePola = [](int strona, int pole, int, engine::TXGrupaZakladek*) {
        NaZmianePolaPit37(kPit37_2018, strona, pole);
    };
    return p;
}

} // namespace pit37::rok2018
