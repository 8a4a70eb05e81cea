#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/pit36l/2019/Pit36LRok.h"
#include "returns/pit36l/2019/pages/Pit36LPages.h"

namespace pit36l {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// A part heading: the position it is drawn before, its title, the title's text size, and how far
// the cursor drops after it.
struct Czesc2 {
    int pierwsza;
    QString tytul;
    double rozmiar, odstep;
};

const QList<Czesc2>& czesci2() {
    // Built once. Positions 40, 46, 52 and 55 open parts F, G, H and I.
    static const QList<Czesc2> c{
        {40, QStringLiteral("F. KWOTY ZWIĘKSZAJĄCE PODSTAWĘ OPODATKOWANIA / ZMNIEJSZAJĄCE STRATĘ"), 50, 50},
        {46, QStringLiteral("G. OBLICZENIE PODATKU"), 56, 45},
        {52, QStringLiteral("H. ODLICZENIA OD PODATKU"), 56, 45},
        {55, QStringLiteral("I. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO"), 56, 45},
    };
    return c;
}

const QList<WierszPozycji>& wiersze2() {
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    // Built once. Each entry holds its label lines as offset and text pairs, then its height and
    // further members. The five-line loss-of-relief row is the only one with height 130.
    static const QList<WierszPozycji> w{
        {{{30, s("Odliczenia od dochodu - wykazane w części B załącznika PIT/O")}}},
        {{{30, s("Dochód po odliczeniach")},
          {80, s("Od sumy kwot z poz. 22 i 27 należy odjąć sumę kwot z poz. 30, 32, 33 i 35.")}}},
        {{{30, s("Kwota kosztów kwalifikowanych wykazana w poz. 43 załącznika PIT/BR")}}},
        {{{30, s("Odliczenie z tytułu kosztów kwalifikowanych w roku podatkowym")},
          {80, s("Odliczenie nie może przekroczyć kwoty z poz. 36.")}},
         80, true},
        {{{30, s("Kwota kosztów kwalifikowanych do odliczenia w latach następnych zgodnie z art. 26e ust. 8 ustawy")}},
         80, true},
        {{{30, s("Utrata prawa do odliczeń z tytułu ulg inwestycyjnych lub utrata prawa do odliczeń związanych z nabyciem")},
          {55, s("nowych technologii albo utratą prawa do zwolnienia na podstawie przepisów wykonawczych do ustawy")},
          {80, s("z dnia 20 października 1994 r. o specjalnych strefach ekonomicznych (Dz.U. z 2019 r. poz. 482 z późn zm.)")},
          {105, s("lub art. 21 ust. 5b - 5c ustawy")},
          {128, s("Należy wpisać kwoty dokonanych odliczeń, do których utracono prawo.")}},
         130, true},
        {{{30, s("Kwoty wpływające na zwiększenie podstawy opodatkowania")}}, 80, true},
        {{{30, s("Kwoty wpływające na zmniejszenie straty z pozarolniczej działalności gospodarczej")}}, 80, true},
        {{{30, s("Kwoty wpływające na zmniejszenie straty z działów specjalnych produkcji rolnej")}}, 80, true},
        {{{30, s("Strata z pozarolniczej działalności gospodarczej po zmniejszeniach")}}, 80, true},
        {{{30, s("Strata z działów specjalnych produkcji rolnej po zmniejszeniach")}}, 80, true},
        {{{30, s("Dochód do opodatkowania")},
          {80, s("Od kwoty z poz. 36 należy odjąć kwotę z poz. 38 i dodać kwotę z poz. 41.")}}},
        {{{30, s("Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych)")}}, 80, false, false, true},
        {{{30, s("Obliczony podatek - zgodnie z art. 30c ust. 1 ustawy przy zastosowaniu stawki 19%")},
          {80, s("Należy obliczyć podatek od podstawy z poz. 47.")}}},
        {{{30, s("Doliczenia do podatku")}}, 80, true},
        {{{30, s("Podatek zapłacony za granicą - zgodnie z art. 30c ust. 4 i 5 ustawy (przeliczony na złote)")}},
         80, true},
        {{{30, s("Podatek")},
          {55, s("Do kwoty z poz. 48 należy dodać kwotę z poz. 49 i odjąć kwotę z poz. 50.")},
          {78, s("Jeżeli różnica jest liczbą ujemną należy wpisać 0.")}},
         80, false, true},
        {{{30, s("Składki na ubezpieczenie zdrowotne")}}, 80, true},
        {{{30, s("w tym zagraniczne, o których mowa w art. 27b ust. 1 pkt 2 ustawy")}}, 80, true},
        {{{30, s("Odliczenia od podatku - wykazane w części C załącznika PIT/O")}}},
        {{{30, s("Podatek po odliczeniach")}, {80, s("Od kwoty z poz. 51 należy odjąć sumę kwot z poz. 52 i 54.")}}},
        {{{30, s("Podatek należny (po zaokrągleniu do pełnych złotych)")}, {80, s("Kwota z poz. 55.")}},
         80, false, false, true},
        {{{30, s("Suma należnych zaliczek za rok podatkowy")}, {80, s("Należy wpisać sumę kwot z poz. 24 i 29.")}}},
        {{{30, s("Różnica między podatkiem należnym a sumą należnych zaliczek za rok podatkowy")},
          {80, s("Od kwoty z poz. 56 należy odjąć kwotę z poz. 57. Jeżeli różnica jest liczbą ujemną, należy wpisać 0.")}},
         80, false, true},
        {{{30, s("Różnica między sumą należnych zaliczek za rok podatkowy a podatkiem należnym")},
          {80, s("Od kwoty z poz. 57 należy odjąć kwotę z poz. 56. Jeżeli różnica jest liczbą ujemną, należy wpisać 0.")}},
         80, false, true},
    };
    return w;
}

// The rows start at 35, and their texts cite positions up to 59, one before page 3's cursor starts
// at 60.
constexpr int kPierwsza2 = 35;
constexpr int kPodatekZagranicaOkno = 1; // the foreign-tax worksheet

} // namespace

void RysujPit36L_2(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    w.shade({165, 430}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    PageCursor k{2735, kPierwsza2, 1};
    const QString zl = QStringLiteral("zł,  gr");
    for (const WierszPozycji& r : wiersze2()) {
        // The current row's position, which picks the heading, the indent and the text offset.
        const int poz = k.position;
        // At most one heading matches, because the pierwsza values differ.
        for (const Czesc2& c : czesci2()) {
            if (c.pierwsza != poz) continue;
            sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
            // F's title sits 55 below the cursor; the other titles sit 50 below.
            const double t = k.y - (poz == 40 ? 55 : 50);
            w.text({175, t}, poz == 52 ? 1745 : 1500, c.rozmiar, c.tytul);
            if (poz != 52) w.text({1680, t}, 230, 36, zl, Align::Right);
            // The drop after a title is 50 for F and 45 for G, H and I.
            k.y -= c.odstep;
            if (poz == 52) {
                w.text({240, k.y - 30}, 1245, 36,
                       QStringLiteral("Suma kwot z poz. 52 i 54 nie może przekroczyć kwoty podatku wykazanej w poz. 51."));
                w.text({1680, k.y - 30}, 230, 36, zl, Align::Right);
                k.y -= 30;
            }
        }
        // Row 53 is the 'w tym' sub-row of 52, indented by 30. The width 1410 - x keeps every
        // row's right edge at 1410.
        const double x = poz == 53 ? 265 : 235;
        // Copied because the table is static const and okno is set on each draw: 1 on the
        // foreign-tax row, 0 elsewhere.
        WierszPozycji wiersz = r;
        wiersz.okno = poz == kPodatekZagranica ? kPodatekZagranicaOkno : 0;
        wierszPozycji(w, k, wiersz,
                      {.x = x,
                       .szerokosc = 1410 - x,
                       .tekst = poz == 36 || poz == 39 ? 75.0 : 73.0,
                       .ramka = r.h > 80 ? 125.0 : 73.0,
                       .wysokoscRamki = r.h > 80 ? 100.0 : 50.0});
    }
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-36L"), kWariant, 2, kStron);
}

// Builds page 2 from kPolStrony2. The hook passes only page and field.
std::unique_ptr<engine::Formularz> ZrobPit36L_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony2, z, zz, [u](PageWriter& w) { RysujPit36L_2(w, u); }, uklad,
        [](int strona, int pole) { ZmianaPit36L_2(strona, pole); });
}

} // namespace pit36l
