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

std::unique_ptr<engine::Formularz> ZrobPitBR(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    auto p = zeznania::zrobStrone(
        kPolStrony[0], z, zz, [u](engine::PageWriter& w) { RysujPitBR(w, u); }, uklad,
        [](int s, int pole) { ZmianaPitBR(s, pole); });
    // The document number is cleared in the office box's own colour: it paints nothing over it.
    if (engine::CPole* nr = p->pole(2)) nr->kolorTla = engine::oknoFormularza().FormCiemny;
    return p;
}

std::unique_ptr<engine::Formularz> ZrobPitBR_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony[1], z, zz, [u](engine::PageWriter& w) { RysujPitBR_2(w, u); }, uklad,
        [](int s, int pole) { ZmianaPitBR_2(s, pole); });
}

std::unique_ptr<engine::Formularz> ZrobPitBR_3(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony[2], z, zz, [u](engine::PageWriter& w) { RysujPitBR_3(w, u); }, uklad, ZmianaPitBR_3);
}

std::unique_ptr<engine::Formularz> ZrobPitBR_4(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony[3], z, zz, [u](engine::PageWriter& w) { RysujPitBR_4(w, u); }, uklad, ZmianaPitBR_4);
}

} // namespace pitbr
