#include "forms/engine/page/Formularz.h"
#include "returns/common/PolaUlgiNaDzieci.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/pit36/Pit36Compute.h"
#include "returns/pit36/Pit36Pozycje.h"
#include "returns/pit36/2019/pages/Pit36Pages.h"

namespace pit36 {

namespace {

using Rysuj = void (*)(engine::PageWriter&, UstawieniaStron);
using Zmiana = void (*)(int, int, bool);

// Each page's writing function and change hook.
struct StronaPit36 {
    Rysuj rysuj;
    Zmiana zmiana;
};
constexpr StronaPit36 kStrony[kStron] = {{RysujPit36, ZmianaPit36},     {RysujPit36_2, ZmianaPit36_2},
                                         {RysujPit36_3, ZmianaPit36_3}, {RysujPit36_4, ZmianaPit36_4},
                                         {RysujPit36_5, ZmianaPit36_5}, {RysujPit36_6, ZmianaPit36_6},
                                         {RysujPit36_7, ZmianaPit36_7}, {RysujPit36_8, ZmianaPit36_8}};

// Page `strona`: its fields and background from the writing function, its change hook, and the
// focus hook that shows a contribution's first rows (pages 3 and 4) or the contribution typed for
// the child relief's refund (page 6).
template <int strona>
std::unique_ptr<engine::Formularz> zbuduj(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                          UstawieniaStron u, engine::PageLayout* uklad) {
    constexpr Rysuj rysuj = kStrony[strona - 1].rysuj;
    constexpr Zmiana zmiana = kStrony[strona - 1].zmiana;
    auto p = zeznania::zrobStrone(
        kPolStron[strona - 1], z, zz, [u](engine::PageWriter& w) { rysuj(w, u); }, uklad,
        [](int s, int pole) { zmiana(s, pole, false); });
    p->NaZmianePola = [](int nStrona, int pole, int poprzednie, engine::TXGrupaZakladek*) {
        NaZmianePolaPit36(nStrona, pole, poprzednie, kPit36_2019);
        zeznania::pokazSkladkiWpisaneDlaUlgi(kPit36_2019.ulgaSkladki, nStrona, pole);
    };
    return p;
}

} // namespace

const BudowniczyStronyPit36 kBudowniczowie[kStron] = {zbuduj<1>, zbuduj<2>, zbuduj<3>, zbuduj<4>,
                                                      zbuduj<5>, zbuduj<6>, zbuduj<7>, zbuduj<8>};

} // namespace pit36
