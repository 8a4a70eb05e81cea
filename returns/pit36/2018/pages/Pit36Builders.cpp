#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "returns/common/PolaUlgiNaDzieci.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/pit36/2018/Pit36Rok.h"
#include "returns/pit36/2018/open/Pit36Opener.h"
#include "returns/pit36/2018/pages/Pit36Pages.h"
#include "returns/pit36/Pit36Pozycje.h"
#include "returns/pit36/pages/Pit36Pages.h"

namespace pit36::rok2018 {

namespace {

using Rysuj2018 = void (*)(engine::PageWriter&, UstawieniaStron);
using Zmiana2018 = void (*)(int, int, bool);

void zmianaStrony6(int strona, int pole, bool wymus) {
    engine::ZmianaStrony(6, strona, pole, wymus);
}

// Each page's writing function and change hook: pages 1 to 4 take the 2019 form's hooks.
struct StronaPit36_2018 {
    Rysuj2018 rysuj;
    Zmiana2018 zmiana;
};
constexpr StronaPit36_2018 kStrony[kStron] = {
    {RysujPit36, pit36::ZmianaPit36},     {RysujPit36_2, pit36::ZmianaPit36_2},
    {RysujPit36_3, pit36::ZmianaPit36_3}, {RysujPit36_4, pit36::ZmianaPit36_4},
    {RysujPit36_5, ZmianaPit36_5},        {RysujPit36_6, zmianaStrony6},
    {RysujPit36_7, ZmianaPit36_7}};

template <int strona>
std::unique_ptr<engine::Formularz> strona2018(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                              UstawieniaStron u, engine::PageLayout* uklad) {
    constexpr Rysuj2018 rysuj = kStrony[strona - 1].rysuj;
    constexpr Zmiana2018 zmiana = kStrony[strona - 1].zmiana;
    auto p = zeznania::zrobStrone(
        kPolStron[strona - 1], z, zz, [u](engine::PageWriter& w) { rysuj(w, u); }, uklad,
        [](int s, int pole) { zmiana(s, pole, false); });
    // Pages 3 and 4 show a contribution's first rows when the caret reaches it, page 5 the
    // contribution typed for the child relief's refund.
    p->NaZmianePola = [](int nStrona, int pole, int poprzednie, engine::TXGrupaZakladek*) {
        NaZmianePolaPit36(nStrona, pole, poprzednie);
        zeznania::pokazSkladkiWpisaneDlaUlgi(kPit36_2018.ulgaSkladki, nStrona, pole);
    };
    return p;
}

} // namespace

const zeznania::BudowniczyStronyZeznania kBudowniczowie[kStron] = {
    strona2018<1>, strona2018<2>, strona2018<3>, strona2018<4>, strona2018<5>, strona2018<6>, strona2018<7>};

} // namespace pit36::rok2018
