/*
 * Draws page 3 of the 2019 PIT-36L, with numbering resuming at 60 after page 2. Part J is drawn
 * through NALEZNEZALICZKI, then part K's nine rows, then the month grids of parts L and M, each
 * part at a fixed height. ZrobPit36L_3 builds the page from kPolStrony3, with ZmianaPit36L_3 as
 * the change hook.
 */
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/pit36l/2019/pages/Pit36LPages.h"

namespace pit36l {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Used as the last member of the rows in wierszeK: the first flat-rate row takes 97, and the two
// foreign flat-rate rows take 99.
constexpr int kKalkulatorPitX1 = 97;
constexpr int kKalkulatorPitX2 = 99;

const QList<WierszPozycji>& wierszeK() {
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    // Built once. The nine rows' texts cite positions 112 to 120 in order, so this order must
    // match the cursor's numbering.
    static const QList<WierszPozycji> w{
        {{{30, s("Suma wpłat dokonanych przez podatnika")}, {80, s("Należy wpisać sumę kwot z poz. 104 i 111")}},
         80, true, true, true},
        {{{30, s("Różnica między należnym podatkiem, o którym mowa w art. 30g ustawy, a podatkiem należnym")},
          {78, s("Od kwoty z poz. 97 należy odjąć kwotę z poz. 56. Jeżeli wynik jest liczbą ujemną należy wpisać 0.")}},
         80, false, true},
        {{{30, s("Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a ustawy, jeżeli podatek ten")},
          {55, s("nie został pobrany przez płatnika, z wyjątkiem podatku wykazanego w poz. 115, 116 i w części L")},
          {78, s("(po zaokrągleniu do pełnych złotych 5))")}},
         80, true, false, false, kKalkulatorPitX1},
        {{{30, s("Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a ust. 1 pkt 1-5")},
          {55, s("ustawy, uzyskanych poza granicami Rzeczpospolitej Polskiej")}},
         80, true, false, false, kKalkulatorPitX2},
        {{{30, s("Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy (przeliczony na złote)")}},
         80, true, false, false, kKalkulatorPitX2},
        {{{30, s("Różnica pomiędzy zryczałtowanym podatkiem a podatkiem zapłaconym za granicą")},
          {55, s("(po zaokrągleniu do pełnych złotych 5))")},
          {78, s("Od kwoty z poz. 115 należy odjąć sumę kwot z poz. 116.")}},
         80, false, true},
        {{{30, s("Podatek wykazany w załączniku PIT-IP")}}, 80, false, true},
        {{{30, s("KWOTA DO ZAPŁATY")},
          {55, s("Od sumy kwot z poz. 56, 113, 114,117 i 118 należy odjąć kwotę z poz. 112.")},
          {78, s("Jeżeli wynik jest liczbą ujemną, należy wpisać 0.")}},
         80, false, true},
        {{{30, s("NADPŁATA")},
          {55, s("Od kwoty z poz. 112 należy odjąć sumę kwotę z poz. 56, 113, 114, 117 i 118.")},
          {78, s("Jeżeli wynik jest liczbą ujemną, należy wpisać 0.")}},
         80, false, true},
    };
    return w;
}

// Part K's heading sits at a fixed height, and the rows then follow the cursor. They are drawn
// with wierszPozycji's default layout rather than with options as on page 2.
void czescK(PageWriter& w, PageCursor& k) {
    w.text({175, 1845}, 1500, 56, QStringLiteral("K. KWOTA DO ZAPŁATY / NADPŁATA"));
    w.text({1680, 1845}, 230, 36, QStringLiteral("zł,  gr"), Align::Right);
    // Drops the cursor 45 below the heading before the first row.
    k.y -= 45;
    for (const WierszPozycji& r : wierszeK())
        wierszPozycji(w, k, r);
}

} // namespace

// Each part's heading is drawn at a fixed height, and the cursor is set or left where the next
// shared helper expects it.
void RysujPit36L_3(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    w.shade({165, 510}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    // Numbering resumes at 60, after page 2's last row at 59.
    PageCursor k{2735, 60, 1};
    w.text({175, 2680}, 1745, 56, QStringLiteral("J. ZALICZKI, O KTÓRYCH MOWA W ART. 44 UST. 1 PKT 1 USTAWY ORAZ KWOTY"));
    w.text({175, 2630}, 1745, 56, QStringLiteral("    PODATKU, O KTÓRYM MOWA W ART. 30G USTAWY"));
    w.text({235, 2610}, 1695, 36,
           QStringLiteral("Pozycje dotyczące należnych zaliczek oraz zapłaconych zaliczek wypełniają również podatnicy, o których mowa w art. 44 ust. 14 ustawy."));
    // The cursor and the rule both sit at 2605, just under part J's note.
    k.y = 2605;
    w.line({165, 2605}, {1930, 2605});
    sections::NALEZNEZALICZKI(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescK(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 1070}, 1745, 56,
           QStringLiteral("L. ZRYCZAŁTOWANY PODATEK DOCHODOWY, O KTÓRYM MOWA W ART. 44 UST. 1b USTAWY"));
    w.text({235, 1045}, 1695, 36,
           QStringLiteral("Wypełniają osoby niemające miejsca zamieszkania na terytorium Rzeczypospolitej Polskiej uzyskujące przychody, o których mowa w art. 29"));
    w.text({235, 1022}, 1695, 36, QStringLiteral("ustawy, bez pośrednictwa płatników"));
    // Parts L and M each get a month grid under their fixed note lines. Page 4's instructions cite
    // these grids as positions 121-144.
    k.y = 1020;
    sections::FORMULARZRAMKAZMIESIACAMI(w, k, QStringLiteral("Kwota podatku"));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 735}, 1745, 56, QStringLiteral("M. ODSETKI NALICZONE ZGODNIE Z ART. 22e UST. 1 PKT 4 i UST. 2 USTAWY"));
    k.y = 730;
    sections::FORMULARZRAMKAZMIESIACAMI(w, k, QStringLiteral("Kwota odsetek"));
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-36L"), kWariant, 3, kStron);
}

// Builds page 3 from kPolStrony3. The hook passes only page and field.
std::unique_ptr<engine::Formularz> ZrobPit36L_3(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony3, z, zz, [u](PageWriter& w) { RysujPit36L_3(w, u); }, uklad,
        [](int strona, int pole) { ZmianaPit36L_3(strona, pole); });
}

} // namespace pit36l
