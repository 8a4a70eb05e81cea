// The page builders both years' PIT-36 pages are made by: each year lists its pages' writing
// functions and change hooks, field counts and table, and takes one builder per page from here.
#pragma once

#include "forms/engine/page/Formularz.h"
#include "returns/common/PolaUlgiNaDzieci.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/pit36/Pit36Compute.h"
#include "returns/pit36/Pit36Pozycje.h"
#include "returns/pit36/pages/Pit36Pages.h"

namespace pit36 {

// One page of a year's form: its writing function and change hook.
struct StronaPit36 {
    void (*rysuj)(engine::PageWriter&, UstawieniaStron);
    void (*zmiana)(int, int, bool);
};

// A year's form: its pages in order, their field counts and the year's table.
struct RokStronPit36 {
    const StronaPit36* strony;
    const int* polStron;
    const PozycjePit36& poz;
};

// Page `strona` of the year `rok`: its fields and background from the writing function, its
// change hook, and the focus hook that shows a contribution's first rows or the contribution
// typed for the child relief's refund, on the pages the year's table names.
template <const RokStronPit36& rok, int strona>
std::unique_ptr<engine::Formularz> zbudujStronePit36(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                     UstawieniaStron u, engine::PageLayout* uklad) {
    constexpr auto rysuj = rok.strony[strona - 1].rysuj;
    constexpr auto zmiana = rok.strony[strona - 1].zmiana;
    auto p = zeznania::zrobStrone(
        rok.polStron[strona - 1], z, zz, [u](engine::PageWriter& w) { rysuj(w, u); }, uklad,
        [](int s, int pole) { zmiana(s, pole, false); });
    p->NaZmianePola = [](int nStrona, int pole, int poprzednie, engine::TXGrupaZakladek*) {
        NaZmianePolaPit36(nStrona, pole, poprzednie, rok.poz);
        zeznania::pokazSkladkiWpisaneDlaUlgi(rok.poz.ulgaSkladki, nStrona, pole);
    };
    return p;
}

} // namespace pit36
