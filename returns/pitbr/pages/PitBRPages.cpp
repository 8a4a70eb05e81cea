#include "returns/pitbr/pages/PitBRPages.h"

#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"

namespace pitbr {

namespace {

template <class Zmiana>
std::unique_ptr<engine::Formularz> zrobStrone(int strona, engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                              const engine::PageFunction& pisz, engine::PageLayout* uklad,
                                              Zmiana zmiana) {
    auto p = std::make_unique<engine::Formularz>(kPolStrony[strona - 1], 2100, 2950, 800, 1123, z, zz);
    const engine::PageLayout l = engine::buildPage(*p, pisz);
    if (uklad) *uklad = l;
    p->Zmiana = [zmiana](int s, int pole, engine::TXGrupaZakladek*, engine::ZakladkaStrony*) { zmiana(s, pole); };
    return p;
}

} // namespace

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
                                             engine::PageLayout* uklad) {
    return zrobStrone(1, z, zz, RysujPitBR, uklad, [](int s, int pole) { ZmianaPitBR(s, pole); });
}

std::unique_ptr<engine::Formularz> ZrobPitBR_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               engine::PageLayout* uklad) {
    return zrobStrone(2, z, zz, RysujPitBR_2, uklad, [](int s, int pole) { ZmianaPitBR_2(s, pole); });
}

std::unique_ptr<engine::Formularz> ZrobPitBR_3(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               engine::PageLayout* uklad) {
    return zrobStrone(3, z, zz, RysujPitBR_3, uklad, ZmianaPitBR_3);
}

std::unique_ptr<engine::Formularz> ZrobPitBR_4(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               engine::PageLayout* uklad) {
    return zrobStrone(4, z, zz, RysujPitBR_4, uklad, ZmianaPitBR_4);
}

} // namespace pitbr
