#include "returns/pit38/2019/open/Pit38Opener.h"

#include "returns/common/SumatoryKapitalowe.h"
#include "returns/pit38/2019/Pit38Record.h"
#include "returns/pit38/2019/pages/Pit38Pages.h"

namespace pit38 {

namespace {

// Window 2 splits 22 and 23, window 1 is the worksheet of 32; their first cells lie over page
// fields 34 and 22.
const zeznania::OpisSumatorowKapitalowych kSumatoryPit38 = {
    .typ = kTypPit38,
    .przychody = kInnePrzychody,
    .koszty = kInneKoszty,
    .wiersz1 = QStringLiteral("Z PIT-8C"),
    .limit = {.zeznanie = u"PIT38", .odliczenie = 32, .dochody = {26, 0}, .podatek = 31},
    .pierwszePole1 = 34,
    .pierwszePole2 = 22,
    .poZamknieciu = ZmianaPit38,
};

} // namespace

bool UruchomPit38(int nOsoba) {
    static constexpr zeznania::BudowniczyStronyZeznania kStrony[] = {ZrobPit38, ZrobPit38_2, ZrobPit38_3};
    return UruchomPit38Roku(nOsoba, kStrony);
}

void registerPit38Opener(engine::FormRegistry& registry) {
    rejestrujOtwieraczPit38(registry, UruchomPit38, kSumatoryPit38);
}

} // namespace pit38
