/*
 * Builds any of the four PIT/BR pages for a year's look by pairing each page number with its
 * writing walk and its change hook. It also routes each page's changes through
 * engine::ZmianaStrony under that page's own number.
 */
#include "returns/pitbr/pages/PitBRPages.h"

#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/FormOpener.h"
#include "returns/common/StronaZalacznika.h"

namespace pitbr {

// Each hook repaints its own page, whichever page the change came from.
void ZmianaPitBR(int strona, int pole, bool wymus) {
    engine::ZmianaStrony(1, strona, pole, wymus);
}

void ZmianaPitBR_2(int strona, int pole, bool wymus) {
    engine::ZmianaStrony(2, strona, pole, wymus);
}

void ZmianaPitBR_3(int strona, int pole) {
    engine::ZmianaStrony(3, strona, pole);
}

void ZmianaPitBR_4(int strona, int pole) {
    engine::ZmianaStrony(4, strona, pole);
}

std::unique_ptr<engine::Formularz> zrobStronePitBR(int strona, const WygladPitBR& g, engine::TXGrupaZakladek* z,
                                                   engine::ZakladkaStrony* zz, zeznania::UstawieniaStron u,
                                                   engine::PageLayout* uklad) {
    using Rysuj = void (*)(engine::PageWriter&, zeznania::UstawieniaStron, const WygladPitBR&);
    static constexpr Rysuj kRysuj[kStron] = {RysujPitBR, RysujPitBR_2, RysujPitBR_3, RysujPitBR_4};
    // Pages 1 and 2 go through lambdas because their hooks take a defaulted third argument. A
    // function pointer cannot supply that default, so those hooks would not fit void(int, int)
    // directly.
    static const std::function<void(int, int)> kZmiana[kStron] = {
        [](int s, int pole) { ZmianaPitBR(s, pole); }, [](int s, int pole) { ZmianaPitBR_2(s, pole); },
        ZmianaPitBR_3, ZmianaPitBR_4};
    // `strona` must be 1 to kStron, since it indexes both tables and g.pol.
    const Rysuj rysuj = kRysuj[strona - 1];
    // The field slots come from the year's look, not from kPolStrony.
    auto p = zeznania::zrobStrone(
        g.pol[std::size_t(strona - 1)], z, zz, [u, rysuj, &g](engine::PageWriter& w) { rysuj(w, u, g); }, uklad,
        kZmiana[strona - 1]);
    // The document number is cleared in the office box's own colour: it paints nothing over it.
    if (strona == 1)
        if (engine::CPole* nr = p->pole(2)) nr->kolorTla = engine::oknoFormularza().FormCiemny;
    return p;
}

} // namespace pitbr
