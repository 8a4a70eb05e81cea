/*
 * Returns the 2019 worksheet description as a function-local static, built once on first call and
 * shared by reference with every caller; its revenue, costs, row-1 and second-field slots are left
 * empty or zero.
 */
#include "returns/pit36l/2019/open/Pit36LWorksheet.h"

#include "returns/common/SumatoryKapitalowe.h"
#include "returns/pit36l/2019/Pit36LRok.h"
#include "returns/pit36l/open/Pit36LOpener.h"
#include "returns/pit36l/2019/pages/Pit36LPages.h"

namespace pit36l {

// 50 is field 16 of page 2, the worksheet's row 1.
const zeznania::OpisSumatorowKapitalowych& arkuszPit36L() {
    static const zeznania::OpisSumatorowKapitalowych a = {
        .typ = kTypPit36L,
        .przychody = 0,
        .koszty = 0,
        .wiersz1 = {},
        .limit = kLimitPit36L,
        .pierwszePole1 = 16,
        .pierwszePole2 = 0,
        .poZamknieciu = ZmianaPit36L,
    };
    return a;
}

} // namespace pit36l
