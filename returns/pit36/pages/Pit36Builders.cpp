/*
 * Builds the PIT-36 pages. zbuduj makes page `strona` from its writing function and wires its
 * change hook and its field-change hook, and ZROBPIT36 to ZROBPIT36_8 each call it with their own
 * page number and that page's functions. The field count is read from kPolStron at strona - 1, so
 * strona runs from 1. The field-change hook always shows the child relief's contributions by the
 * 2019 table.
 */
#include "forms/engine/page/Formularz.h"
#include "returns/common/PolaUlgiNaDzieci.h"
#include "returns/pit36/Pit36Compute.h"
#include "returns/pit36/Pit36Pozycje.h"
#include "returns/pit36/pages/Pit36Pages.h"

namespace pit36 {

namespace {

using Rysuj = void (*)(engine::PageWriter&, UstawieniaStron);
using Zmiana = void (*)(int, int, bool);

// Page `strona`: its fields and background from the writing function, its change hook, and the
// focus hook that shows a contribution's first rows (pages 3 and 4) or the contribution typed for
// the child relief's refund (page 6).
std::unique_ptr<engine::Formularz> zbuduj(int strona, Rysuj rysuj, Zmiana zmiana, engine::TXGrupaZakladek* z,
                                          engine::ZakladkaStrony* zz, UstawieniaStron u,
                                          engine::PageLayout* uklad) {
    // Page 1 takes its field count from kPolStron[0].
    auto p = std::make_unique<engine::Formularz>(kPolStron[strona - 1], 2100, 2950, 800, 1123, z, zz);
    const engine::PageLayout l = engine::buildPage(*p, [rysuj, u](engine::PageWriter& w) { rysuj(w, u); });
    // The layout is handed back only when the caller passes somewhere to put it.
    if (uklad) *uklad = l;
    p->Zmiana = [zmiana](int nStrona, int pole, engine::TXGrupaZakladek*, engine::ZakladkaStrony*) {
        // The tab arguments are dropped, and an edit always passes false, unlike the opener's
        // fill, which passes true.
        zmiana(nStrona, pole, false);
    };
    p->NaZmianePola = [](int nStrona, int pole, int poprzednie, engine::TXGrupaZakladek*) {
        // The page's own field handling runs first, with the previous value; the child relief
        // display then reacts to the same field.
        NaZmianePolaPit36(nStrona, pole, poprzednie);
        zeznania::pokazSkladkiWpisaneDlaUlgi(kPit36_2019.ulgaSkladki, nStrona, pole);
    };
    return p;
}

} // namespace

std::unique_ptr<engine::Formularz> ZROBPIT36(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             UstawieniaStron u, engine::PageLayout* uklad) {
    // Each builder's number must match its writing function and hook, since zbuduj indexes the
    // field counts by that number.
    return zbuduj(1, RysujPit36, ZmianaPit36, z, zz, u, uklad);
}
std::unique_ptr<engine::Formularz> ZROBPIT36_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    return zbuduj(2, RysujPit36_2, ZmianaPit36_2, z, zz, u, uklad);
}
std::unique_ptr<engine::Formularz> ZROBPIT36_3(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    return zbuduj(3, RysujPit36_3, ZmianaPit36_3, z, zz, u, uklad);
}
std::unique_ptr<engine::Formularz> ZROBPIT36_4(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    return zbuduj(4, RysujPit36_4, ZmianaPit36_4, z, zz, u, uklad);
}
std::unique_ptr<engine::Formularz> ZROBPIT36_5(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    return zbuduj(5, RysujPit36_5, ZmianaPit36_5, z, zz, u, uklad);
}
std::unique_ptr<engine::Formularz> ZROBPIT36_6(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    return zbuduj(6, RysujPit36_6, ZmianaPit36_6, z, zz, u, uklad);
}
std::unique_ptr<engine::Formularz> ZROBPIT36_7(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    return zbuduj(7, RysujPit36_7, ZmianaPit36_7, z, zz, u, uklad);
}
std::unique_ptr<engine::Formularz> ZROBPIT36_8(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    return zbuduj(8, RysujPit36_8, ZmianaPit36_8, z, zz, u, uklad);
}

} // namespace pit36
