#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/pit36/2018/pages/Pit36Pages.h"
#include "returns/pit36/pages/Pit36Rows.h"

namespace pit36::rok2018 {

using engine::PageCursor;
using engine::PageWriter;
using wiersze::Kolumna;
using wiersze::PoleWiersza;
using wiersze::Tlo;
using wiersze::Wiersz;

namespace {

// A row of two lines at slots 30 and 80, or of the lines given.
Wiersz wiersz4(QList<wiersze::LiniaEtykiety> linie, QList<PoleWiersza> pola, Tlo tlo = Tlo::Obrys,
               double wysokosc = 80) {
    // The height defaults to 80, the slot of a two-line label's last line. Rows with more lines
    // pass the slot of their own last line, for example 130 for five lines at 30 to 130, so the
    // row ends just under its text.
    return {wysokosc, std::move(linie), std::move(pola), tlo};
}

// The last rows of part F. Traced from the cursor's first position, 180, their fields take
// 180-181, 182, 183 and 184-185. These are the numbers that the label of 182 and the label of 183
// refer to.
QList<Wiersz> koniecF(bool ws) {
    // p is a field with every member at its default; m is the spouse's column, editable only when
    // ws is set.
    const PoleWiersza p{}, m{.kolumna = Kolumna::Malzonek, .editable = ws};
    // The five-line first row cannot reuse p and m, because both fields need glebokosc 125, five
    // short of the row's height of 130.
    return {
        wiersz4({{30, QStringLiteral("Dodatkowa obniżka - na podstawie rozporządzenia Rady Ministrów z dnia 24 stycznia 1995 r.")},
                 {55, QStringLiteral("w sprawie odliczeń od dochodu wydatków inwestycyjnych oraz obniżek podatku dochodowego")},
                 {80, QStringLiteral("w gminach zagrożonych szczególnie wysokim bezrobociem strukturalnym (Dz. U. poz. 63, z")},
                 {105, QStringLiteral("późn. zm.) - zgodnie z art. 5 ust. 2 ustawy z dnia 21 listopada 1996 r. o zmianie ustawy o podatku")},
                 {130, QStringLiteral("dochodowym od osób fizycznych (Dz. U. poz. 638, z późn. zm.)")}},
                {{.glebokosc = 125}, {.kolumna = Kolumna::Malzonek, .editable = ws, .glebokosc = 125}}, Tlo::Kolor,
                130),
        wiersz4({{30, QStringLiteral("Dochód po odliczeniach")},
                 {80, QStringLiteral("Od sumy kwot z poz. 169 i 170 należy odjąć sumę kwot z poz. 171, 172, 175, 176, 179, 180 i 181.")}},
                {{.kolumna = Kolumna::Cala, .editable = false}}),
        wiersz4({{30, QStringLiteral("Odliczenia od dochodu wydatków mieszkaniowych - wykazane w części B.3. załącznika PIT/D")},
                 {55, QStringLiteral("Odliczenia nie mogą przekroczyć kwoty z poz. 182. Nadwyżka odliczeń ponad kwotę z poz. 182 podlega")},
                 {80, QStringLiteral("odliczeniu w następnych latach")}},
                {{.kolumna = Kolumna::Cala}}),
        wiersz4({{30, QStringLiteral("Dochód zwolniony od podatku - na podstawie przepisów wykonawczych do ustawy z dnia")},
                 {55, QStringLiteral("20 października 1994 r. o specjalnych strefach ekonomicznych (Dz.U. z 2017 r.,")},
                 {80, QStringLiteral("poz. 1010, z późn. zm.)")}},
                {p, m}, Tlo::Kolor),
    };
}

// Part G continues the numbering at 186. Its coloured rows take 188-189 through 196-197, which is
// why part H's label can add positions 188 and 189.
QList<Wiersz> czescG(bool ws) {
    const PoleWiersza p{}, m{.kolumna = Kolumna::Malzonek, .editable = ws};
    // Builds a one-line coloured row of height 80 with the same taxpayer/spouse pair; the text is
    // read as UTF-8 because it carries Polish letters.
    const auto kolor = [&](const char* tekst) {
        return wiersz4({{30, QString::fromUtf8(tekst)}}, {p, m}, Tlo::Kolor);
    };
    return {
        wiersz4({{30, QStringLiteral("Utrata prawa do odliczeń z tytułu ulg inwestycyjnych lub utrata prawa do odliczeń")},
                 {55, QStringLiteral("związanych z nabyciem nowych technologii albo utrata prawa do zwolnienia na podstawie")},
                 {80, QStringLiteral("przepisów wykonawczych do ustawy z dnia 20 października 1994 r. o specjalnych strefach")},
                 {105, QStringLiteral("ekonomicznych lub art. 21 ust. 5b - 5c ustawy")},
                 {130, QStringLiteral("Należy wpisać kwoty dokonanych odliczeń, do których utracono prawo.")}},
                {{.glebokosc = 125}, {.kolumna = Kolumna::Malzonek, .editable = ws, .glebokosc = 125}}, Tlo::Kolor,
                130),
        kolor("Kwoty wpływające na zwiększenie podstawy opodatkowania"),
        kolor("Kwoty wpływające na zmniejszenie straty z pozarolniczej działalności gospodarczej"),
        kolor("Kwoty wpływające na zmniejszenie straty z działów specjalnych produkcji rolnej"),
        kolor("Strata z pozarolniczej działalności gospodarczej po zmniejszeniach"),
        kolor("Strata z działów specjalnych produkcji rolnej po zmniejszeniach"),
    };
}

// The tax: its figures are the computation's, 202 and 206 show their zeros; the foreign income
// and the foreign tax open windows 2 and 1, the spouse's only jointly.
QList<Wiersz> czescH(bool ws) {
    // wynik spans the whole width and is not editable, so its value comes only from the
    // computation.
    const PoleWiersza wynik{.kolumna = Kolumna::Cala, .editable = false};
    // podatek copies wynik and adds zerowpis, so a zero is shown rather than left blank.
    PoleWiersza podatek = wynik;
    podatek.zerowpis = true;
    // obliczony sits 100 deep because its row has four label lines and is 105 tall.
    PoleWiersza obliczony = podatek;
    obliczony.glebokosc = 100;
    // podstawa uses typ 1, the same type the whole-złoty advances use, matching the label's
    // rounding to full złoty.
    PoleWiersza podstawa = wynik;
    podstawa.typ = 1;
    // Traced from 198: income to tax 198, foreign income 199-200, base 201, computed tax 202,
    // additions 203, foreign tax 204-205, tax 206. This matches the label of 206, which adds 203
    // to 202 and subtracts 204 and 205.
    return {
        wiersz4({{30, QStringLiteral("Dochód do opodatkowania")},
                 {55, QStringLiteral("Od kwoty z poz. 182 należy odjąć kwoty z poz. 183, 184  i 185 oraz dodać sumę kwot")},
                 {80, QStringLiteral("z poz. 188 i 189.")}},
                {wynik}),
        wiersz4({{30, QStringLiteral("Dochody osiągnięte za granicą, o które zwiększona jest podstawa obliczenia podatku")},
                 {55, QStringLiteral("do ustalenia stopy procentowej (przeliczone na złote)")}},
                {{.sumator = 2}, {.kolumna = Kolumna::Malzonek, .editable = ws, .sumator = ws ? 2 : 0}}),
        wiersz4({{30, QStringLiteral("Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych)")},
                 {55, QStringLiteral("Jeżeli w poz. 6 zaznaczono kwadrat nr 1, należy wpisać kwotę z poz. 198, w pozostałych przypadkach")},
                 {80, QStringLiteral("należy wpisać połowę kwoty z poz. 198.")}},
                {podstawa}),
        wiersz4({{30, QStringLiteral("Obliczony podatek - zgodnie z art. 27 ust. 1-8 ustawy (w przypadku uzyskania dochodów wymienionych")},
                 {55, QStringLiteral("w poz. 199 i 200 należy obliczyć podatek z zastosowaniem stopy procentowej)")},
                 {80, QStringLiteral("Jeżeli w poz. 6 zaznaczono kwadrat nr 2, 3 albo 4 tak obliczony podatek należy pomnożyć przez dwa;")},
                 {105, QStringLiteral("jeżeli wynik jest liczbą ujemną należy wpisać 0.")}},
                {obliczony}, Tlo::Obrys, 105),
        wiersz4({{30, QStringLiteral("Doliczenia do podatku")}}, {{.kolumna = Kolumna::Cala}}),
        wiersz4({{30, QStringLiteral("Podatek zapłacony za granicą - zgodnie z art. 27 ust. 9 i 9a ustawy (przeliczony na złote)")}},
                {{.sumator = 1}, {.kolumna = Kolumna::Malzonek, .editable = ws, .sumator = ws ? 1 : 0}}),
        wiersz4({{30, QStringLiteral("Podatek")},
                 {55, QStringLiteral("Do kwoty z poz. 202 należy dodać kwotę z poz. 203 i odjąć sumę kwot z poz. 204 i 205.")},
                 {80, QStringLiteral("Jeżeli różnica jest liczbą ujemną, należy wpisać 0.")}},
                {podatek}),
    };
}

// Deductions from the tax: the health contributions open windows 4 and 6.
QList<Wiersz> czescI(bool ws) {
    const PoleWiersza wynik{.kolumna = Kolumna::Cala, .editable = false};
    // Built before the list so its lewa can be set to 265. wiersz4 has no parameter for the left
    // edge.
    Wiersz zagraniczne = wiersz4(
        {{30, QStringLiteral("w tym zagraniczne, o których mowa w art. 27b ust. 1 pkt 2 ustawy")}},
        {{.sumator = 6}, {.kolumna = Kolumna::Malzonek, .editable = ws, .sumator = ws ? 6 : 0}});
    zagraniczne.lewa = 265;
    // Positions 207-208 (health), 209-210 (foreign share), 211-212 (PIT/O, neither column
    // editable), 213 and 214. The labels' references to 206-214 depend on this order.
    return {
        wiersz4({{30, QStringLiteral("Składki na ubezpieczenie zdrowotne")},
                 {80, QStringLiteral("Suma kwot z poz. 207 i 208 nie może przekroczyć kwoty z poz. 206.")}},
                {{.sumator = 4}, {.kolumna = Kolumna::Malzonek, .editable = ws, .sumator = ws ? 4 : 0}}),
        zagraniczne,
        wiersz4({{30, QStringLiteral("Odliczenia od podatku - wykazane w części C załącznika PIT/O")},
                 {80,
                  QStringLiteral("Suma odliczanych kwot nie może przekroczyć podatku z poz. 206 pomniejszonego o kwoty z poz. 207 i 208."),
                  36, 1185}},
                {{.editable = false}, {.kolumna = Kolumna::Malzonek, .editable = false}}),
        wiersz4({{30, QStringLiteral("Podatek po odliczeniach")},
                 {80, QStringLiteral("Od kwoty z poz. 206 należy odjąć sumę kwot z poz. 207, 208, 211 i 212.")}},
                {wynik}),
        wiersz4({{30, QStringLiteral("Odliczenia od podatku wydatków mieszkaniowych - wykazane w części C.2. załącznika PIT/D")},
                 {55, QStringLiteral("Odliczenia nie mogą przekroczyć kwoty z poz. 213. Nadwyżka odliczeń ponad kwotę z poz. 213 podlega")},
                 {80, QStringLiteral("odliczeniu w następnych latach.")}},
                {wynik}),
    };
}

// The liability's first rows: both show their zeros; the advances are whole złoty.
QList<Wiersz> poczatekJ() {
    // Positions 215 and 216; page 5's cursor starts at 217 because these two fields end the
    // numbering here.
    const PoleWiersza nalezny{.kolumna = Kolumna::Cala, .editable = false, .zerowpis = true};
    // zaliczki copies nalezny, keeping the zero display, and changes only typ to 1.
    PoleWiersza zaliczki = nalezny;
    zaliczki.typ = 1;
    return {
        wiersz4({{30, QStringLiteral("Podatek należny (po zaokrągleniu do pełnych złotych)")},
                 {80, QStringLiteral("Od kwoty z poz. 213 należy odjąć kwotę z poz. 214.")}},
                {nalezny}),
        wiersz4({{30, QStringLiteral("Suma należnych zaliczek za rok podatkowy, w tym zaliczek pobranych przez płatników")},
                 {80, QStringLiteral("Suma kwot z poz. 97, 152, 155 i 156.")}},
                {zaliczki}),
    };
}

} // namespace

// The sequence below must keep its order: each pasekCzesci and each wiersze call moves k, and the
// fields' numbers run 180 to 216 in drawing order.
void RysujPit36_4(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    // y falls down the page from 2735, so the grey area runs from the cursor's start down to 400,
    // below the last row.
    w.shade({165, 400}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    // The cursor starts at y 2735 with 180 as the first position number.
    PageCursor k{2735, 180, 1};
    wiersze::wiersze(w, k, koniecF(u.wspolnie));
    pasekCzesci(w, k,
                {.tytul = QStringLiteral("G. KWOTY ZWIĘKSZAJĄCE PODSTAWĘ OPODATKOWANIA / ZMNIEJSZAJĄCE STRATĘ"),
                 .tytulOd = 52,
                 .tytulSzerokosc = 1495,
                 .jednostkaOd = 60,
                 .spadek = 60});
    wiersze::wiersze(w, k, czescG(u.wspolnie));
    pasekCzesci(w, k, {.tytul = QStringLiteral("H. OBLICZENIE PODATKU"), .tytulOd = 60, .jednostkaOd = 60, .spadek = 60});
    wiersze::wiersze(w, k, czescH(u.wspolnie));
    pasekCzesci(w, k,
                {.tytul = QStringLiteral("I. ODLICZENIA OD PODATKU"),
                 .tytulOd = 55,
                 .jednostkaOd = 80,
                 .spadek = 80,
                 .uwaga = QStringLiteral("Suma odliczeń nie może przekroczyć kwoty podatku wykazanej w poz. 206."),
                 .uwagaX = 240,
                 .uwagaSzerokosc = 945});
    wiersze::wiersze(w, k, czescI(u.wspolnie));
    pasekCzesci(w, k,
                {.tytul = QStringLiteral("J. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO"),
                 .tytulOd = 55,
                 .jednostkaOd = 55,
                 .spadek = 50});
    wiersze::wiersze(w, k, poczatekJ());
    // Marks this as page 4 of kStron pages.
    sections::NUMERSTRONY(w, u.styl(), kKodFormularza, kWariant, 4, kStron);
}

} // namespace pit36::rok2018
