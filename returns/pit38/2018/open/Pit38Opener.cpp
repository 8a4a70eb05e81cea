#include "returns/pit38/2018/open/Pit38Opener.h"

#include "returns/common/SumatoryKapitalowe.h"
#include "returns/pit38/2018/Pit38Record.h"
#include "returns/pit38/2018/pages/Pit38Pages.h"
#include "returns/pit38/open/Pit38Opener.h"
#include "returns/pit38/pages/Pit38Pages.h"

namespace pit38::rok2018 {

namespace {

// Window 2 splits 21 and 22, window 1 is the worksheet of 31; their first cells lie over page
// fields 30 and 20 (position p is field p + 1).
const zeznania::OpisSumatorowKapitalowych kSumatory = {
    .typ = kTypPit38,
    .przychody = kPit38.dochody.przychodInne,
    .koszty = kPit38.dochody.kosztyInne,
    .wiersz1 = QStringLiteral("Z PIT-8C"),
    .limit = limitPodatku(kPit38),
    .pierwszePole1 = 30,
    .pierwszePole2 = 20,
    .poZamknieciu = pit38::ZmianaPit38,
};

} // namespace

bool UruchomPit38(int nOsoba) {
    static constexpr zeznania::BudowniczyStronyZeznania kStrony[] = {ZrobPit38, ZrobPit38_2};
    return UruchomPit38Roku(nOsoba, kStrony);
}

void registerPit38Opener_2018(engine::FormRegistry& registry) {
    rejestrujOtwieraczPit38(registry, UruchomPit38, kSumatory);
}

} // namespace pit38::rok2018
