// Tx2018's PIT-38 as the program ships it takes the tax paid abroad for its credit (position 31
// and its worksheet) from the person's PIT/ZG copies of PIT-38 only, through the queries
// registerForms2018 provides. The shipped page opens its own worksheet on 31, not PIT/X2_98.
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Decimal.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>

namespace pitzg2018_calculator_test {

using suite::D;

struct Env : testsupport::ScriptedEnv {
    Env() : ScriptedEnv(editions::edition2018()) {
        editions::registerForms2018(registry);
        start();
    }
};

// A new copy of the person's PIT/ZG naming return `kod`, the entries typed as a page would.
void copy(engine::FormularzZestawienie& z, int person, const char* kod,
          std::initializer_list<std::tuple<int, int, const char*>> entries) {
    engine::FormularzDane* f = z.DodajFormularz(person, QStringLiteral("PITZG"));
    ASSERT_NE(f, nullptr);
    f->cInfo = QString::fromLatin1(kod);
    for (const auto& [position, sub, text] : entries)
        testsupport::type(*f, position, text, sub);
}

TEST(PitZGForPit38Tx2018, TakesTheTaxPaidAbroadOfThePersonsPitThirtyEightCopies) {
    Env env;
    auto z = env.setWith(3, &engine::FormularzZestawienie::lPit38);
    copy(*z, 1, "PIT38", {{32, 2, "600.00"}, {33, 1, "30.00"}});
    copy(*z, 1, "PIT38", {{33, 1, "20.00"}});
    copy(*z, 1, "PIT39", {{34, 2, "500.00"}, {35, 1, "70.00"}});
    copy(*z, 2, "PIT38", {{32, 2, "900.00"}, {33, 1, "99.00"}});

    engine::FormularzDane* pit38 = z->ZnajdzFormularz(1, QStringLiteral("PIT38"));
    ASSERT_NE(pit38, nullptr);
    testsupport::type(*pit38, 19, "400.00");
    pit38->Oblicz();
    // Revenue 400 + 600 from the PIT-38 copy, tax 19% of 1000 = 190. Abroad: income 600, tax
    // 30 + 20 of the taxpayer's PIT-38 copies (the PIT-39 copy and the spouse's do not count);
    // limit 190 * 600 / 1000 = 114, so the credit is the 50 paid.
    EXPECT_EQ(pit38->W(23), D("1000"));
    EXPECT_EQ(pit38->W(30), D("190"));
    EXPECT_EQ(pit38->WSub(31, 2), D("600"));
    EXPECT_EQ(pit38->WSub(31, 3), D("1000"));
    EXPECT_EQ(pit38->WSub(31, 4), D("50"));
    EXPECT_EQ(pit38->WSub(31, 5), D("114"));
    EXPECT_EQ(pit38->W(31), D("50"));
    EXPECT_EQ(pit38->W(32), D("140"));
}

} // namespace pitzg2018_calculator_test
