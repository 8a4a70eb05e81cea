/*
 * Builds each page of the 2018 PIT-36 as an engine::Formularz; ZROBPIT36 to ZROBPIT36_7 differ
 * only in the page number, drawing function and change hook they hand to strona2018. strona2018
 * creates the page through zeznania::zrobStrone from that page's kPolStron entry, the tab objects
 * and layout, a writer that draws with the settings given at creation, and a change callback that
 * never forces. It then installs one field-change handler, the same on every page, which runs the
 * two contribution helpers in turn.
 */
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "returns/common/PolaUlgiNaDzieci.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/pit36/2018/Pit36_2018.h"
#include "returns/pit36/2018/pages/Pit36Opener2018.h"
#include "returns/pit36/2018/pages/Pit36Pages2018.h"
#include "returns/pit36/Pit36Pozycje.h"
#include "returns/pit36/pages/Pit36Pages.h"

namespace pit36::rok2018 {

namespace {

using Rysuj2018 = void (*)(engine::PageWriter&, UstawieniaStron);
using Zmiana2018 = void (*)(int, int, bool);

// strona is 1-based: page 1 takes kPolStron[0] and page 7 takes kPolStron[6].
std::unique_ptr<engine::Formularz> strona2018(int strona, Rysuj2018 rysuj, Zmiana2018 zmiana,
                                              engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                              UstawieniaStron u, engine::PageLayout* uklad) {
    // The change callback always passes false as the hook's third argument; page 2's hook is
    // called with true from the opener's fill step instead.
    auto p = zeznania::zrobStrone(
        kPolStron[strona - 1], z, zz, [rysuj, u](engine::PageWriter& w) { rysuj(w, u); }, uklad,
        [zmiana](int s, int pole) { zmiana(s, pole, false); });
    // Pages 3 and 4 show a contribution's first rows when the caret reaches it, page 5 the
    // contribution typed for the child relief's refund.
    p->NaZmianePola = [](int nStrona, int pole, int poprzednie, engine::TXGrupaZakladek*) {
        NaZmianePolaPit36(nStrona, pole, poprzednie);
        zeznania::pokazSkladkiWpisaneDlaUlgi(kPit36_2018.ulgaSkladki, nStrona, pole);
    };
    return p;
}

} // namespace

std::unique_ptr<engine::Formularz> ZROBPIT36(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             UstawieniaStron u, engine::PageLayout* uklad) {
    return strona2018(1, RysujPit36, pit36::ZmianaPit36, z, zz, u, uklad);
}
std::unique_ptr<engine::Formularz> ZROBPIT36_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    return strona2018(2, RysujPit36_2, pit36::ZmianaPit36_2, z, zz, u, uklad);
}
std::unique_ptr<engine::Formularz> ZROBPIT36_3(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    return strona2018(3, RysujPit36_3, pit36::ZmianaPit36_3, z, zz, u, uklad);
}

std::unique_ptr<engine::Formularz> ZROBPIT36_4(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    return strona2018(4, RysujPit36_4, pit36::ZmianaPit36_4, z, zz, u, uklad);
}
std::unique_ptr<engine::Formularz> ZROBPIT36_5(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    return strona2018(5, RysujPit36_5, ZmianaPit36_5, z, zz, u, uklad);
}
std::unique_ptr<engine::Formularz> ZROBPIT36_6(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    // A captureless lambda converts to the Zmiana2018 pointer; like zmianaStrony6, it routes page
    // 6 to the engine's generic hook.
    return strona2018(
        6, RysujPit36_6, [](int strona, int pole, bool wymus) { engine::ZmianaStrony(6, strona, pole, wymus); }, z,
        zz, u, uklad);
}
std::unique_ptr<engine::Formularz> ZROBPIT36_7(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    return strona2018(7, RysujPit36_7, ZmianaPit36_7, z, zz, u, uklad);
}

} // namespace pit36::rok2018
