// The foreign-tax worksheet on PIT-39's positions: foreign income from PIT/ZG, the tax base 26,
// the tax of 27, the credit with its rows in 28.
#include "Pit39Fixture.h"

namespace {

TEST(Pit39Worksheet, RowsAndCredit) {
    const testsupport::PrzypadekArkusza przypadki[] = {
        {"paid above the limit", "60000", "10000", "12000", "200000", "38000", "50000.00", "9500.00",
         "9500.00"},
        {"paid below the limit", "60000", "10000", "6000", "200000", "38000", "50000.00", "9500.00",
         "6000.00"},
        {"foreign costs above revenue", "1000", "1500", "600", "200000", "38000", "0.00", "0.00", "0.00"},
        {"no tax base", "60000", "10000", "6000", "0", "0", "50000.00", "0.00", "0.00"},
    };
    testsupport::sprawdzArkusz<pit39test::Env>(
        {.zeznanie = u"PIT39", .odliczenie = 28, .dochody = {26, 0}, .podatek = 27}, przypadki);
}

} // namespace
