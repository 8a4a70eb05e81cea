/*
 * Draws and builds page 2 of the 2019 PIT-39 through the shared stronaDruga layout.
 * kStronaDruga2019 supplies this year's heading size, the footnote mark for rounding, the
 * calculator setting and the shift of row 32. It also supplies the explanations that
 * objasnienia2019 draws. ZrobPit39_2 wraps the drawing into a page of kPolStrony2 fields whose
 * changes go to ZmianaPit39_2.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/common/WierszeStron.h"
#include "returns/common/WpisanyJedenProcent.h"
#include "returns/pit39/2019/pages/Pit39Pages.h"

namespace pit39 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Writes this year's footnotes 1) to 4) at fixed heights, then the instructions. stronaDruga calls
// it after the signature part, whose boxes sit at 975, so every height here stays below that.
void objasnienia2019(PageWriter& w) {
    zeznania::przypis(
        w, 895, QStringLiteral("1)"), 1730,
        {QStringLiteral("Ilekroć jest mowa o Ordynacji podatkowej, oznacza to ustawę z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa (Dz. U. z 2019 r."),
         QStringLiteral("poz. 900, z późń. zm.).")});
    zeznania::przypis(
        w, 840, QStringLiteral("2)"), 1730,
        {QStringLiteral("Stosowanie do art. 30e ust. 7 ustawy w przypadku niewypełnienia warunków określonych w art. 21 ust. 1 pkt 131 ustawy, podatnik jest obowiązany"),
         QStringLiteral("do złożenia korekty zeznania. Korekty zeznania podatnik dokonuje zgodnie z art. 81 Ordynacji podatkowej.")});
    zeznania::przypis(
        w, 785, QStringLiteral("3)"), 1730,
        {QStringLiteral("W przypadku zaznaczenia w po. 7 kwadratu nr 2 korektę składa się wraz z uzasadnieniem przyczyn korekty.")});
    zeznania::przypis(
        w, 720, QStringLiteral("4)"), 1720,
        {QStringLiteral("Zgodnie z art.63 § 1a Ordynacji podatkowej, w przypadku zryczałtowanego podatku dochodowego, o którym mowa w art.30a ust. 1 pkt 1-3 ustawy,"),
         QStringLiteral("kwotę należy zaokrąglić do pełnych groszy w górę.")});
    w.text({165, 550}, 1765, 36, QStringLiteral("Pouczenia"), Align::Centre);
    // The first three lines, at 510, 480 and 450, form one paragraph 30 apart. The last line, at
    // 410, leaves a wider gap as a paragraph of its own.
    const struct {
        double y;
        QString tekst;
    } pouczenia[] = {
        {510, QStringLiteral(
                  "W przypadku niewpłacenia w obowiązujących terminach kwot z poz. 34, 35-46 lub wpłacenia ich w niepełnej wysokości niniejsze zeznanie stanowi podstawę")},
        {480,
         QStringLiteral("do wystawienia tytułu wykonawczego, zgodnie z art. 3a § 1 pkt 1 ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz. U. z 2019 r.")},
        {450, QStringLiteral("poz. 1438, z późn. zm.).")},
        {410, QStringLiteral(
                  "Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym.")},
    };
    for (const auto& p : pouczenia)
        w.text({165, p.y}, 1765, 36, p.tekst);
}

// With kalkulatory false, rows 30 to 32 of part E open no totals window. A przesuniecie32 of 5 is
// the offset every other part E row gets, so row 32 is not shifted.
const StronaDruga kStronaDruga2019 = {
    .rozmiarNaglowkow = 56,
    .przypisZaokraglenia = QStringLiteral("4)"),
    .kalkulatory = false,
    .przesuniecie32 = 5,
    .objasnienia = objasnienia2019,
    .wariant = kWariant,
};

} // namespace

void RysujPit39_2(PageWriter& w, UstawieniaStron u) {
    stronaDruga(w, u, kStronaDruga2019);
}

std::unique_ptr<engine::Formularz> ZrobPit39_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    // As on page 1, changes go to this page's hook, which here also remembers the 1% amount as
    // typed.
    return zeznania::zrobStrone(
        kPolStrony2, z, zz, [u](PageWriter& w) { RysujPit39_2(w, u); }, uklad,
        [](int strona, int pole) { ZmianaPit39_2(strona, pole); });
}

} // namespace pit39
