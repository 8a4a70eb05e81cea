/*
 * Defines page 2 of the 2018 PIT-39 as the shared second page, configured by one StronaDruga. The
 * configuration sets the heading size, the rounding footnote's mark, the calculators, the offset
 * of position 32's field, the variant, and a callback that writes the 2018 footnotes. ZrobPit39_2
 * builds it with kPolStrony2 fields and routes its changes to the shared ZmianaPit39_2.
 */
#include "forms/engine/page/Formularz.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/common/WierszeStron.h"
#include "returns/pit39/2018/pages/Pit39Pages.h"
#include "returns/pit39/pages/Pit39Pages.h"

namespace pit39::rok2018 {

using engine::PageWriter;

namespace {

// The footnotes 1) to 3) under part K; the instructions stand on page 1.
void przypisy(PageWriter& w) {
    // The footnotes stand at 895, 835 and 750. The gap before 3) is 85 because 2) runs to three
    // lines.
    zeznania::przypis(
        w, 895, QStringLiteral("1)"), 1720,
        {QStringLiteral("Przez urząd, do którego adresowane jest zeznanie rozumie sie urząd skarbowy, przy pomocy którego właściwy dla podatnika naczelnik urzędu skarbowego"),
         QStringLiteral("wykonuje swoje zadania.")});
    zeznania::przypis(
        w, 835, QStringLiteral("2)"), 1720,
        {QStringLiteral("Korekty zeznania podatnik dokonuje zgodnie z art. 81 ustawy z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa (Dz. U. z 2018 r. poz. 800, z późn. zm.)."),
         QStringLiteral("Stosownie do art. 30e ust.7 ustawy w przypadku niewypełnienia warunków określonych w art. 21 ust. 1 pkt 131 ustawy, podatnik jest obowiązany"),
         QStringLiteral("do złożenia korekty zeznania.")});
    zeznania::przypis(
        w, 750, QStringLiteral("3)"), 1720,
        {QStringLiteral("Zgodnie z art.63 par. 1a ustawy z dnia 29 sierpnia 1997 r. Ordynacja podatkowa, w przypadku zryczałtowanego podatku dochodowego, o którym mowa"),
         QStringLiteral("w art.30a ust. 1 pkt 1-3 ustawy, kwotę należy zaokrąglić do pełnych groszy w górę.")});
}

// 30 to 32 open the calculators; 32's field sits 7 above its row's foot.
const StronaDruga kStronaDruga = {
    .rozmiarNaglowkow = 60,
    .przypisZaokraglenia = QStringLiteral("3)"),
    .kalkulatory = true,
    .przesuniecie32 = 7,
    .objasnienia = przypisy,
    .wariant = kWariant,
};

} // namespace

void RysujPit39_2(PageWriter& w, UstawieniaStron u) {
    // The whole page comes from stronaDruga over this year's configuration.
    stronaDruga(w, u, kStronaDruga);
}

std::unique_ptr<engine::Formularz> ZrobPit39_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    // The 25 fields of kPolStrony2 match the 25 page 2 fields the 2018 record binds.
    return zeznania::zrobStrone(
        kPolStrony2, z, zz, [u](PageWriter& w) { RysujPit39_2(w, u); }, uklad,
        [](int strona, int pole) { pit39::ZmianaPit39_2(strona, pole); });
}

} // namespace pit39::rok2018
