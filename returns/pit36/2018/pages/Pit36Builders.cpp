/*
 * Pairs each of the seven 2018 PIT-36 pages with its drawing function and change hook in a
 * constexpr table, bundles that table with kPolStron and kPit36_2018 into kRok, and instantiates
 * one zbudujStronePit36 builder per page from that bundle.
 */
#include "forms/engine/window/FormOpener.h"
#include "returns/pit36/2018/Pit36Rok.h"
#include "returns/pit36/2018/pages/Pit36Pages.h"
#include "returns/pit36/pages/Pit36Builders.h"

namespace pit36::rok2018 {

namespace {

// Page 6 has no hook of its own, so this forwards to the engine's generic one with the page fixed
// at 6.
void zmianaStrony6(int strona, int pole, bool wymus) {
    engine::ZmianaStrony(6, strona, pole, wymus);
}

// Each page's writing function and change hook: pages 1 to 4 take the shared hooks.
constexpr StronaPit36 kStrony[kStron] = {
    {RysujPit36, pit36::ZmianaPit36},     {RysujPit36_2, pit36::ZmianaPit36_2},
    {RysujPit36_3, pit36::ZmianaPit36_3}, {RysujPit36_4, pit36::ZmianaPit36_4},
    {RysujPit36_5, ZmianaPit36_5},        {RysujPit36_6, zmianaStrony6},
    {RysujPit36_7, ZmianaPit36_7}};
constexpr RokStronPit36 kRok{kStrony, kPolStron, kPit36_2018};

} // namespace

const zeznania::BudowniczyStronyZeznania kBudowniczowie[kStron] = {
    zbudujStronePit36<kRok, 1>, zbudujStronePit36<kRok, 2>, zbudujStronePit36<kRok, 3>, zbudujStronePit36<kRok, 4>,
    zbudujStronePit36<kRok, 5>, zbudujStronePit36<kRok, 6>, zbudujStronePit36<kRok, 7>};

} // namespace pit36::rok2018
