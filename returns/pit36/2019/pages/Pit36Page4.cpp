/*
 * Draws page 4 of the 2019 PIT-36 form. It covers parts G to J: deductions from income, amounts
 * that raise the tax base or reduce losses, the tax computation, and the first deductions from
 * tax. Each part is built as a Wiersz list by czescG, czescH, czescI or czescJ and drawn by
 * wiersze::wiersze, which continues from k.y. Before that, the part's heading and its units line
 * are placed relative to k.y, and k.y is lowered past them. linie, para and cala shorten the row
 * descriptions: linie turns offset/text pairs into label lines, para gives a taxpayer-and-spouse
 * pair of fields, and cala gives a single field of kind Kolumna::Cala.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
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
using wiersze::Tlo;
using wiersze::Wiersz;

namespace {

// Turns each (offset, text) pair into a label line, keeping the order. The texts are decoded as
// UTF-8, which is what the Polish characters in these literals need. An empty list gives an empty
// result.
QList<wiersze::LiniaEtykiety> linie(std::initializer_list<std::pair<double, const char*>> l) {
    QList<wiersze::LiniaEtykiety> out;
    for (const auto& [odGory, tekst] : l)
        out.append({odGory, QString::fromUtf8(tekst)});
    return out;
}

// The taxpayer's and the spouse's field of a row: typed (the spouse's only when settling
// jointly) or computed, with the window both open (the spouse's only when settling jointly).
QList<PoleWiersza> para(bool ws, bool wpisywane = true, int okno = 0, double glebokosc = 75) {
    // Example: para(false, true, 2) gives an editable taxpayer field with sumator 2, and a spouse
    // field that is not editable and has sumator 0. The default glebokosc of 75 fits the usual
    // 80-high row.
    return {{.editable = wpisywane, .sumator = okno, .glebokosc = glebokosc},
            {.kolumna = Kolumna::Malzonek,
             .editable = wpisywane && ws,
             .sumator = ws ? okno : 0,
             .glebokosc = glebokosc}};
}

// Builds a single field in the Kolumna::Cala column. czescI passes typ 1 for the tax-base row and
// zerowpis for the tax rows, while every other call keeps typ 3 and no zerowpis.
QList<PoleWiersza> cala(bool wpisywane, int typ = 3, bool zerowpis = false, double glebokosc = 75) {
    return {{.kolumna = Kolumna::Cala,
             .typ = typ,
             .editable = wpisywane,
             .zerowpis = zerowpis,
             .glebokosc = glebokosc}};
}

// Part G has nine rows. Rows 1 and 2 are computed pairs, rows 5 and 7 are computed single fields,
// and row 8 is a typed single field. In each row glebokosc is the row height minus 5: 75 for 80
// and 125 for the five-line row of height 130.
QList<Wiersz> czescG(bool ws) {
    return {
        {80,
         linie({{30, "Odliczenia od dochodu - wykazane w części B załącznika PIT/O"},
                {55, "Odliczenie podatnika nie może przekroczyć kwoty z poz. 192."},
                {80, "Odliczenie małżonka nie może przekroczyć kwoty z poz. 193."}}),
         para(ws, false)},
        {80, linie({{30, "Kwota kosztów kwalifikowanych wykazana w poz. 43 załącznika PIT/BR"}}),
         para(ws, false), Tlo::Kolor},
        {80,
         linie({{30, "Odliczenie z tytułu kosztów kwalifikowanych w roku podatkowym"},
                {55, "Odliczenie podatnika nie może przekroczyć kwoty z poz. 192 pomniejszonej o kwotę z poz. 194."},
                {80, "Odliczenie małżonka nie może przekroczyć kwoty z poz. 193 pomniejszonej o kwotę z poz. 195."}}),
         para(ws), Tlo::Kolor},
        {80,
         linie({{30, "Kwota kosztów kwalifikowanych do odliczenia w latach następnych zgodnie z art. 26e ust. 8 ustawy"}}),
         para(ws), Tlo::Kolor},
        {80, linie({{30, "Ulga odsetkowa - wykazana w części B.1. załącznika PIT/D"}}), cala(false)},
        {130,
         linie(
             {{30,
               "Dodatkowa obniżka - na podstawie rozporządzenia Rady Ministrów z dnia 24 stycznia 1995 r."},
              {55, "w sprawie odliczeń od dochodu wydatków inwestycyjnych oraz obniżek podatku dochodowego"},
              {80, "w gminach zagrożonych szczególnie wysokim bezrobociem strukturalnym (Dz. U. poz. 63, z"},
              {105, "późn. zm.) - zgodnie z art. 5 ust. 2 ustawy z dnia 21 listopada 1996 r. o zmianie ustawy o podatku"},
              {130, "dochodowym od osób fizycznych (Dz. U. poz. 638, z późn. zm.)"}}),
         para(ws, true, 0, 125), Tlo::Kolor},
        {80,
         linie({{30, "Dochód po odliczeniach"},
                {80, "Od sumy kwot z poz. 192 i 193 należy odjąć sumę kwot z poz. 194, 195, 198, 199, 202, 203 i 204."}}),
         cala(false)},
        {80,
         linie(
             {{30, "Odliczenia od dochodu wydatków mieszkaniowych - wykazane w części B.3. załącznika PIT/D"},
              {55, "Odliczenia nie mogą przekroczyć kwoty z poz. 205. Nadwyżka odliczeń ponad kwotę z poz. 205 podlega"},
              {80, "odliczeniu w następnych latach"}}),
         cala(true)},
        {80,
         linie({{30, "Dochód zwolniony od podatku - na podstawie przepisów wykonawczych do ustawy z dnia"},
                {55, "20 października 1994 r. o specjalnych strefach ekonomicznych (Dz.U. z 2019 r.,"},
                {80, "poz. 482, z późn. zm.)"}}),
         para(ws), Tlo::Kolor},
    };
}

// Part H has six rows, and every one is a typed taxpayer/spouse pair with a Tlo::Kolor background.
// The first row is 130 high, to hold five text lines, so its glebokosc is 125.
QList<Wiersz> czescH(bool ws) {
    return {
        {130,
         linie(
             {{30, "Utrata prawa do odliczeń z tytułu ulg inwestycyjnych lub utrata prawa do odliczeń"},
              {55, "związanych z nabyciem nowych technologii albo utrata prawa do zwolnienia na podstawie"},
              {80, "przepisów wykonawczych do ustawy z dnia 20 października 1994 r. o specjalnych strefach"},
              {105, "ekonomicznych lub art. 21 ust. 5b - 5c ustawy"},
              {130, "Należy wpisać kwoty dokonanych odliczeń, do których utracono prawo."}}),
         para(ws, true, 0, 125), Tlo::Kolor},
        {80, linie({{30, "Kwoty wpływające na zwiększenie podstawy opodatkowania"}}), para(ws), Tlo::Kolor},
        {80,
         linie({{30, "Kwoty wpływające na zmniejszenie straty z pozarolniczej działalności gospodarczej"}}),
         para(ws), Tlo::Kolor},
        {80, linie({{30, "Kwoty wpływające na zmniejszenie straty z działów specjalnych produkcji rolnej"}}),
         para(ws), Tlo::Kolor},
        {80, linie({{30, "Strata z pozarolniczej działalności gospodarczej po zmniejszeniach"}}), para(ws),
         Tlo::Kolor},
        {80, linie({{30, "Strata z działów specjalnych produkcji rolnej po zmniejszeniach"}}), para(ws),
         Tlo::Kolor},
    };
}

// Part I's computed rows are single fields. The two foreign-amount rows are typed pairs that use
// sumator 2 and sumator 1. The computed-tax row is 105 high for four lines, so it passes glebokosc
// 100.
QList<Wiersz> czescI(bool ws) {
    return {
        {80,
         linie({{30, "Dochód do opodatkowania"},
                {55, "Od kwoty z poz. 205 należy odjąć kwoty z poz. 206, 207 i 208 oraz dodać sumę kwot"},
                {80, "z poz. 211 i 212."}}),
         cala(false)},
        {80,
         linie({{30, "Dochody osiągnięte za granicą, o które zwiększona jest podstawa obliczenia podatku"},
                {55, "do ustalenia stopy procentowej (przeliczone na złote)"}}),
         para(ws, true, 2)},
        {80,
         linie({{30, "Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych)"},
                {55, "Jeżeli w poz. 6 zaznaczono kwadrat nr 1, należy wpisać kwotę z poz. 221, w pozostałych przypadkach"},
                {80, "należy wpisać połowę kwoty z poz. 221."}}),
         cala(false, 1)},
        {105,
         linie({{30, "Obliczony podatek - zgodnie z art. 27 ust. 1-8 ustawy (w przypadku uzyskania dochodów wymienionych"},
                {55, "w poz. 222 i 223 należy obliczyć podatek z zastosowaniem stopy procentowej)"},
                {80, "Jeżeli w poz. 6 zaznaczono kwadrat nr 2, 3 albo 4 tak obliczony podatek należy pomnożyć przez dwa;"},
                {105, "jeżeli wynik jest liczbą ujemną należy wpisać 0."}}),
         cala(false, 3, true, 100)},
        {80, linie({{30, "Doliczenia do podatku"}}), cala(true)},
        {80,
         linie({{30, "Podatek zapłacony za granicą - zgodnie z art. 27 ust. 9 i 9a ustawy (przeliczony na złote)"}}),
         para(ws, true, 1)},
        {80,
         linie({{30, "Podatek"},
                {55, "Do kwoty z poz. 225 należy dodać kwotę z poz. 226 i odjąć sumę kwot z poz. 227 i 228."},
                {80, "Jeżeli różnica jest liczbą ujemną, należy wpisać 0."}}),
         cala(false, 3, true)},
    };
}

// The two contribution rows use sumators 4 and 6. The "w tym" row is drawn as Tlo::Obrys with 265,
// in the same way as the "w tym" row on page 3.
QList<Wiersz> czescJ(bool ws) {
    return {
        {80,
         linie({{30, "Składki na ubezpieczenie zdrowotne"},
                {80, "Suma kwot z poz. 230 i 231 nie może przekroczyć kwoty z poz. 229."}}),
         para(ws, true, 4)},
        {80, linie({{30, "w tym zagraniczne, o których mowa w art. 27b ust. 1 pkt 2 ustawy"}}),
         para(ws, true, 6), Tlo::Obrys, 265},
    };
}

} // namespace

// Lays out parts G to J in order. No part uses a fixed y, so each heading follows wherever the
// rows above it ended.
void RysujPit36_4(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    w.shade({165, 365}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    PageCursor k{2735, 194, 1};

    w.text({175, k.y - 60}, 1745, 56, QStringLiteral("G. ODLICZENIA OD DOCHODU / ZWOLNIENIE"));
    // The note and the heading below are narrowed to end before the units of the amount columns
    // on their lines.
    w.text(
        {235, k.y - 85}, 1185, 36,
        QStringLiteral("Suma odliczeń podatnika nie może przekroczyć kwoty dochodu z poz. 192, suma odliczeń małżonka nie może przekroczyć kwoty dochodu z poz. 193."));
    // The note sits at k.y − 85 as measured before this step. Lowering k.y by 10 first puts the
    // units line, and the rows under it, 95 units below the heading's starting level.
    k.y -= 10;
    sections::jednostkiKolumnOsob(w, k.y - 85);
    k.y -= 85;
    wiersze::wiersze(w, k, czescG(u.wspolnie));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    // This heading stands 8 units higher than the others.
    w.text({175, k.y - 60 + 8}, 1245, 56,
           QStringLiteral("H. KWOTY ZWIĘKSZAJĄCE PODSTAWĘ OPODATKOWANIA / ZMNIEJSZAJĄCE STRATĘ"));
    sections::jednostkiKolumnOsob(w, k.y - 60);
    k.y -= 60;
    wiersze::wiersze(w, k, czescH(u.wspolnie));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    w.text({175, k.y - 60}, 1745, 56, QStringLiteral("I. OBLICZENIE PODATKU"));
    sections::jednostkiKolumnOsob(w, k.y - 60);
    k.y -= 60;
    wiersze::wiersze(w, k, czescI(u.wspolnie));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    w.text({175, k.y - 55}, 1745, 56, QStringLiteral("J. ODLICZENIA OD PODATKU"));
    // The heading is drawn 55 units down but k.y drops only 50. The note and the units then sit 30
    // units lower, at 80 below the starting level, which is where the rows begin.
    k.y -= 50;
    w.text({240, k.y - 30}, 945, 36,
           QStringLiteral("Suma odliczeń nie może przekroczyć kwoty podatku wykazanej w poz. 229."));
    sections::jednostkiKolumnOsob(w, k.y - 30);
    k.y -= 30;
    wiersze::wiersze(w, k, czescJ(u.wspolnie));
    // Closes page 4 with the shared page-number call.
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-36"), 27, 4, kStron);
}

} // namespace pit36
