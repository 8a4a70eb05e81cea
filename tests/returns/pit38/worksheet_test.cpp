// The foreign-tax worksheet on PIT-38's positions: foreign income from PIT/ZG, total income 26,
// the tax of 31, the credit with its rows in 32.
#include "Pit38Fixture.h"

namespace {

TEST(Pit38Worksheet, RowsAndCredit) {
    const testsupport::PrzypadekArkusza przypadki[] = {
        {"paid above the limit", "6000", "1000", "1200", "20000", "3800", "5000.00", "950.00", "950.00"},
        {"paid below the limit", "6000", "1000", "600", "20000", "3800", "5000.00", "950.00", "600.00"},
        {"foreign costs above revenue", "1000", "1500", "600", "20000", "3800", "0.00", "0.00", "0.00"},
        {"no total income", "6000", "1000", "600", "0", "0", "5000.00", "0.00", "0.00"},
        {"foreign share above the whole", "30000", "0", "9000", "20000", "3800", "30000.00", "3800.00",
         "3800.00"},
    };
    testsupport::sprawdzArkusz<pit38test::Env>(
        {.zeznanie = u"PIT38", .odliczenie = 32, .dochody = {26, 0}, .podatek = 31}, przypadki);
}

} // namespace
