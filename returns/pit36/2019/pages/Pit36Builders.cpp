/*
 * Makes the page builders over kRok. Each builder pairs a page's writing function with its change
 * hook, and zbudujStronePit36 is instantiated once for each page number from 1 to 8.
 */
#include "returns/pit36/2019/Pit36Rok.h"
#include "returns/pit36/2019/pages/Pit36Pages.h"
#include "returns/pit36/pages/Pit36Builders.h"

namespace pit36 {

namespace {

// Each page's writing function and change hook.
constexpr StronaPit36 kStrony[kStron] = {{RysujPit36, ZmianaPit36},     {RysujPit36_2, ZmianaPit36_2},
                                         {RysujPit36_3, ZmianaPit36_3}, {RysujPit36_4, ZmianaPit36_4},
                                         {RysujPit36_5, ZmianaPit36_5}, {RysujPit36_6, ZmianaPit36_6},
                                         {RysujPit36_7, ZmianaPit36_7}, {RysujPit36_8, ZmianaPit36_8}};
// Binds the page table to kPolStron, the field count of each page, and to kPit36_2019, the 2019
// positions.
constexpr RokStronPit36 kRok{kStrony, kPolStron, kPit36_2019};

} // namespace

const BudowniczyStronyPit36 kBudowniczowie[kStron] = {
    zbudujStronePit36<kRok, 1>, zbudujStronePit36<kRok, 2>, zbudujStronePit36<kRok, 3>, zbudujStronePit36<kRok, 4>,
    zbudujStronePit36<kRok, 5>, zbudujStronePit36<kRok, 6>, zbudujStronePit36<kRok, 7>, zbudujStronePit36<kRok, 8>};

} // namespace pit36
