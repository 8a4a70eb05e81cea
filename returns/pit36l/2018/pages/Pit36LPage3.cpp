/*
 * Draws page 3 of the 2018 PIT-36L from top to bottom on one cursor starting at position 56. It
 * draws part J's two-line heading and the shared advances section, then part K's rows from
 * `wierszeK()` through `czescK`. Parts L and M follow as shared monthly boxes, then the shared
 * part N, with a section separator between parts. `ZrobPit36L_3` wraps the drawing with
 * `kPolStrony3` fields and the `pit36l` namespace's page-3 change hook.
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

// Calculator number passed as the row option after the three flags. It matches the window the 2019
// record declares for position 114.
constexpr int kKalkulatorPitX1 = 97;
// Used by two rows. It matches the window the 2019 record declares for position 115.
constexpr int kKalkulatorPitX2 = 99;

// Part K's rows in drawing order, built once. Only the row with `h` 105 counts as tall in
// `czescK`.
const QList<WierszPozycji>& wierszeK() {
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    static const QList<WierszPozycji> w{
        // What is typed into 108 is recomputed on leaving it; empty stays empty.
        {{{30, s("Suma wpłat dokonanych przez podatnika")}, {80, s("Należy wpisać sumę kwot z poz. 100 i 107")}},
         80, true, true, true, 0, true},
        {{{30, s("Różnica między należnym podatkiem, o którym mowa w art. 30g ustawy, a podatkiem należnym")},
          {80, s("Od kwoty z poz. 93 należy odjąć kwotę z poz. 52. Jeżeli wynik jest liczbą ujemną należy wpisać 0.")}},
         80, false, true},
        {{{30, s("Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a ustawy, jeżeli podatek ten")},
          {55, s("nie został pobrany przez płatnika, z wyjątkiem podatku wykazanego w poz. 111, 112 i w części L")},
          {80, s("(po zaokrągleniu do pełnych złotych 5))")}},
         80, true, false, false, kKalkulatorPitX1},
        {{{30, s("Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a ust. 1 pkt 1-5")},
          {55, s("ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej")}},
         80, true, false, false, kKalkulatorPitX2},
        {{{30, s("Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy (przeliczony na złote)")},
          {80, s("Kwota z poz. 112 nie może przekroczyć kwoty z poz. 111.")}},
         80, true, false, false, kKalkulatorPitX2},
        {{{30, s("Różnica pomiędzy zryczałtowanym podatkiem a podatkiem zapłaconym za granicą")},
          {55, s("(po zaokrągleniu do pełnych złotych 5))")},
          {80, s("Od kwoty z poz. 111 należy odjąć sumę kwot z poz. 112.")}},
         105, false, true},
        {{{30, s("KWOTA DO ZAPŁATY")},
          {55, s("Od sumy kwot z poz. 52, 109,110 i 113 należy odjąć kwotę z poz. 108. Jeżeli wynik jest")},
          {80, s("liczbą ujemną, należy wpisać 0.")}},
         80, false, true},
        {{{30, s("NADPŁATA")},
          {55, s("Od kwoty z poz. 108 należy odjąć sumę kwotę z poz. 52, 109, 110 i 113. Jeżeli wynik jest")},
          {80, s("liczbą ujemną, należy wpisać 0.")}},
         80, false, true},
    };
    return w;
}

// The heading sits 50 above the cursor, and the cursor drops only 45 before the rows. Each row
// keeps the default left edge and width, and only its box geometry varies.
void czescK(PageWriter& w, PageCursor& k) {
    w.text({175, k.y - 50}, 1745, 60, QStringLiteral("K. KWOTA DO ZAPŁATY / NADPŁATA"));
    w.text({1680, k.y - 50}, 230, 36, QStringLiteral("zł,  gr"), Align::Right);
    k.y -= 45;
    for (const WierszPozycji& r : wierszeK()) {
        const bool wysoki = r.h > 80;
        // Example: the 105-high row gets its box at 100 with height 75. The 80-high rows get 73
        // and 50.
        wierszPozycji(w, k, r, {.ramka = wysoki ? 100.0 : 73.0, .wysokoscRamki = wysoki ? 75.0 : 50.0});
    }
}

} // namespace

void RysujPit36L_3(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    w.shade({165, 400}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    // Starts at position 56, where page 2's rows end at 55.
    PageCursor k{sections::kSectionsTop, 56, 1};
    w.text({175, k.y - 55}, 1745, 60,
           QStringLiteral("J. NALEŻNE ZALICZKI, O KTÓRYCH MOWA W ART. 44 UST. 1 PKT 1 USTAWY"));
    // Each heading line lowers the cursor by 50, so the rule below sits 100 under the section top.
    k.y -= 50;
    w.text({175, k.y - 55}, 1745, 60, QStringLiteral("    ORAZ KWOTY PODATKU, O KTÓRYM MOWA W ART. 30G USTAWY"));
    k.y -= 50;
    w.line({165, k.y}, {1930, k.y});
    sections::NALEZNEZALICZKI(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescK(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, k.y - 50}, 1745, 60,
           QStringLiteral("L. ZRYCZAŁTOWANY PODATEK DOCHODOWY, O KTÓRYM MOWA W ART. 44 UST. 1b USTAWY"));
    k.y -= 45;
    w.text({235, k.y - 30}, 1695, 36,
           QStringLiteral("Wypełniają osoby niemające miejsca zamieszkania na terytorium Rzeczypospolitej Polskiej uzyskujące przychody, o których mowa w art. 29"));
    // The two note lines are 25 apart, then a further 30 clears the monthly box.
    k.y -= 25;
    w.text({235, k.y - 30}, 1695, 36, QStringLiteral("ustawy, bez pośrednictwa płatników"));
    k.y -= 30;
    sections::FORMULARZRAMKAZMIESIACAMI(w, k, QStringLiteral("Kwota podatku"));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, k.y - 60}, 1745, 60,
           QStringLiteral("M. ODSETKI NALICZONE ZGODNIE Z ART. 22e UST. 1 PKT 4 i UST. 2 USTAWY"));
    k.y -= 60;
    sections::FORMULARZRAMKAZMIESIACAMI(w, k, QStringLiteral("Kwota odsetek"));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // Letter "N" names the shared income-information part. It also takes the page style.
    sections::FORMULARZINFORMACJEODOCHODACHART45UST3C_DWIELINIE(w, k, u.styl(), QStringLiteral("N"));
    numerStronyWStopce(w, u, 3, kStron, kWariant);
}

std::unique_ptr<engine::Formularz> ZrobPit36L_3(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony3, z, zz, [u](PageWriter& w) { RysujPit36L_3(w, u); }, uklad,
        [](int strona, int pole) { pit36l::ZmianaPit36L_3(strona, pole); });
}

} // namespace pit36l::rok2018
