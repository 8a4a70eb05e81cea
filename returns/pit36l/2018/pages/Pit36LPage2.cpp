/*
 * Draws page 2 of the 2018 PIT-36L as a single walk down the page. A cursor starts at position 31
 * and visits the rows of `wiersze()` in order. Before each row, every entry of `czesciStrony()`
 * whose `przed` equals the current position draws its part break through `przerwa`. Each row then
 * goes to `wierszPozycji` with a left edge, width and box geometry chosen from its position and
 * height. `ZrobPit36L_2` wraps the drawing in a page builder whose change hook is the `pit36l`
 * namespace's page-2 hook.
 */
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/pit36l/2018/pages/Pit36LPages.h"
#include "returns/pit36l/2018/pages/Stopka.h"
#include "returns/pit36l/pages/Pit36LWiersze.h"

namespace pit36l::rok2018 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// A part break before position `przed`: its heading, the heading's size and offset under the
// double rule, and the gap to the next row.
struct Czesc {
    int przed;
    QString tytul;
    double rozmiar, odstep, przerwa;
};

// Position the cursor starts at, so `wiersze()` begins at 31. The break positions and the special
// cases below are compared with `k.position` as it stands before each row.
constexpr int kPierwsza = 31;
constexpr int kPodatekZagranica = 45;
// Window number set on the row at `kPodatekZagranica`. Every other row is given window 0.
constexpr int kPodatekZagranicaOkno = 1; // the foreign-tax totals window
constexpr int kPrzesuniecieWiersza = 48; // its label stands indented
// Part H's break position. `przerwa` checks it to move the "zł, gr" caption off the heading line
// and down beside the part's note.
constexpr int kCzescH = 47;

// Built once on first call. A position with no entry gets no break. Entries sharing a `przed`
// would all be drawn, in list order.
const QList<Czesc>& czesciStrony() {
    static const QList<Czesc> c{
        {35, QStringLiteral("F. KWOTY ZWIĘKSZAJĄCE PODSTAWĘ OPODATKOWANIA / ZMNIEJSZAJĄCE STRATĘ"), 50, 55, 50},
        {41, QStringLiteral("G. OBLICZENIE PODATKU"), 60, 50, 45},
        {kCzescH, QStringLiteral("H. ODLICZENIA OD PODATKU"), 60, 50, 45},
        {51, QStringLiteral("I. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO"), 60, 50, 45},
    };
    return c;
}

// One entry per row, in drawing order, so their order must match the positions the cursor reaches
// from 31 onwards. An entry whose `h` is above 80 is drawn as a tall row by the loop in
// `RysujPit36L_2`.
const QList<WierszPozycji>& wiersze() {
    // Decodes each literal as UTF-8 so the Polish letters reach the `QString` intact.
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    static const QList<WierszPozycji> w{
        {{{30, s("Dochód po odliczeniach")},
          {80, s("Od sumy kwot z poz. 15 i 20 należy odjąć sumę kwot z poz. 23, 25, 26, 27,29 i 30.")}}},
        {{{30, s("Kwota kosztów kwalifikowanych wykazana w poz. 43 załącznika PIT/BR")}}},
        {{{30, s("Odliczenie z tytułu kosztów kwalifikowanych w roku podatkowym")},
          {80, s("Odliczenie nie może przekroczyć kwoty z poz. 31.")}},
         80, true},
        {{{30, s("Kwota kosztów kwalifikowanych do odliczenia w latach następnych zgodnie z art. 26e ust. 8 ustawy")}},
         80, true},
        {{{30, s("Utrata prawa do odliczeń z tytułu ulg inwestycyjnych lub utrata prawa do odliczeń związanych z nabyciem")},
          {55, s("nowych technologii albo utratą prawa do zwolnienia na podstawie przepisów wykonawczych do ustawy")},
          {80, s("z dnia 20 października 1994 r. o specjalnych strefach ekonomicznych (Dz.U. z 2017 r. poz.1010)")},
          {105, s("lub art. 21 ust. 5b - 5c ustawy")},
          {130, s("Należy wpisać kwoty dokonanych odliczeń, do których utracono prawo")}},
         130, true},
        {{{30, s("Kwoty wpływające na zwiększenie podstawy opodatkowania")}}, 80, true},
        {{{30, s("Kwoty wpływające na zmniejszenie straty z pozarolniczej działalności gospodarczej")}}, 80, true},
        {{{30, s("Kwoty wpływające na zmniejszenie straty z działów specjalnych produkcji rolnej")}}, 80, true},
        {{{30, s("Strata z pozarolniczej działalności gospodarczej po zmniejszeniach")}}, 80, true},
        {{{30, s("Strata z działów specjalnych produkcji rolnej po zmniejszeniach")}}, 80, true},
        {{{30, s("Dochód do opodatkowania")},
          {80, s("Do kwoty z poz. 31 należy dodać kwotę z poz. 33, a następnie dodać kwotę z poz. 36.")}}},
        {{{30, s("Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych)")},
          {80, s("Należy wpisać kwotę z poz. 41.")}},
         80, false, false, true},
        {{{30, s("Obliczony podatek - zgodnie z art. 30c ust. 1 ustawy przy zastosowaniu stawki 19%")},
          {80, s("Należy obliczyć podatek od podstawy z poz. 42.")}}},
        {{{30, s("Doliczenia do podatku")}}, 80, true},
        {{{30, s("Podatek zapłacony za granicą - zgodnie z art. 30c ust. 4 i 5 ustawy (przeliczony na złote)")}},
         80, true},
        {{{30, s("Podatek")},
          {55, s("Do kwoty z poz. 43 należy dodać kwotę z poz. 44 i odjąć kwotę z poz. 45.")},
          {80, s("Jeżeli różnica jest liczbą ujemną należy wpisać 0.")}},
         80, false, true},
        {{{30, s("Składki na ubezpieczenie zdrowotne")}}, 80, true},
        {{{30, s("w tym zagraniczne, o których mowa w art. 27b ust. 1 pkt 2 ustawy")}}, 80, true},
        {{{30, s("Ulga, o której mowa w art. 27g ustawy")}}, 80, true},
        {{{30, s("Inne odliczenia, niewymienione w poz. od 47 do 49")}}, 80, true},
        {{{30, s("Podatek po odliczeniu")},
          {80, s("Od kwoty z poz. 46 należy odjąć sumę kwot z poz. 47,49 i 50.")}}},
        {{{30, s("Podatek należny (po zaokrągleniu do pełnych złotych)")}, {80, s("Kwota z poz. 51.")}},
         80, false, false, true},
        {{{30, s("Suma należnych zaliczek za rok podatkowy")}, {80, s("Należy wpisać sumę kwot z poz. 17 i 22.")}}},
        {{{30, s("Różnica pomiędzy podatkiem należnym a sumą należnych zaliczek za rok podatkowy")},
          {80, s("Od kwoty z poz. 52 należy odjąć kwotę z poz. 53. Jeżeli różnica jest liczbą ujemną, należy wpisać 0.")}},
         80, false, true},
        {{{30, s("Różnica pomiędzy sumą należnych zaliczek za rok podatkowy a podatkiem należnym")},
          {80, s("Od kwoty z poz. 53 należy odjąć kwotę z poz. 52. Jeżeli różnica jest liczbą ujemną, należy wpisać 0.")}},
         80, false, true},
    };
    return w;
}

// The separator is drawn first, because the heading is placed `odstep` above the cursor it leaves.
// The cursor then drops by `przerwa`. For part G, a 60-size heading sits at `k.y - 50` and the
// next row starts 45 lower.
void przerwa(PageWriter& w, PageCursor& k, const Czesc& c) {
    const QString zl = QStringLiteral("zł,  gr");
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, k.y - c.odstep}, 1745, c.rozmiar, c.tytul);
    // Every part except H carries its column caption on the heading line.
    if (c.przed != kCzescH) w.text({1680, k.y - c.odstep}, 230, 36, zl, Align::Right);
    k.y -= c.przerwa;
    if (c.przed == kCzescH) {
        // Part H's column caption stands a line lower, beside its note.
        w.text({240, k.y - 30}, 1245, 36,
               QStringLiteral("Suma kwot z poz. 47,49 i 50 nie może przekroczyć kwoty podatku wykazanej w poz. 46."));
        w.text({1680, k.y - 30}, 230, 36, zl, Align::Right);
        // The extra 30 keeps the next row clear of the note line. Part H's break therefore lowers
        // the cursor by 45 + 30 = 75.
        k.y -= 30;
    }
}

} // namespace

void RysujPit36L_2(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    // Greys the form area beneath the rows before any of them are drawn.
    w.shade({165, 430}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    PageCursor k{sections::kSectionsTop, kPierwsza, 1};
    for (const WierszPozycji& r : wiersze()) {
        const int poz = k.position;
        // Breaks are drawn before the matching row. For example, part F's heading comes between
        // rows 34 and 35.
        for (const Czesc& c : czesciStrony())
            if (c.przed == poz) przerwa(w, k, c);
        // Example: row 48 gets x 265 and width 1420 - 265 - 10 = 1145. Every other row gets x 235
        // and width 1175.
        const double x = poz == kPrzesuniecieWiersza ? 265 : 235;
        // Works on a copy so that setting `okno` leaves the static list unchanged for later draws.
        WierszPozycji wiersz = r;
        wiersz.okno = poz == kPodatekZagranica ? kPodatekZagranicaOkno : 0;
        // Only the entry with `h` 130 qualifies. It gets its box at 125 with height 100, while
        // every other row gets 73 and 50.
        const bool wysoki = r.h > 80;
        wierszPozycji(w, k, wiersz,
                      {.x = x,
                       .szerokosc = 1420 - x - 10,
                       .tekst = poz == 34 ? 75.0 : 73.0,
                       .ramka = wysoki ? 125.0 : 73.0,
                       .wysokoscRamki = wysoki ? 100.0 : 50.0});
    }
    // Footer for page 2 of `kStron`, using the 2018 page box widths.
    numerStronyWStopce(w, u, 2, kStron, kWariant);
}

// The lambda captures the settings by value, so each later repaint draws with the settings given
// here. The change hook forwards only the page and field numbers.
std::unique_ptr<engine::Formularz> ZrobPit36L_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony2, z, zz, [u](PageWriter& w) { RysujPit36L_2(w, u); }, uklad,
        [](int strona, int pole) { pit36l::ZmianaPit36L_2(strona, pole); });
}

} // namespace pit36l::rok2018
