// The side calculators on PIT-36L page 3, reached as the user reaches them: a click on the
// position's field in the shown main window opens its calculator, Esc writes it back and the
// return follows.
#include "Pit36LWindowFixture.h"

namespace {

class Pit36LCalculators : public pit36ltest::NaStronie {
  protected:
    Pit36LCalculators() : pit36ltest::NaStronie(3) {}
};

TEST_F(Pit36LCalculators, TheFlatRateAndForeignRevenueFieldsOpenTheirCalculators) {
    testsupport::expectKalkulatory([this](int n) { kliknijPozycje(n); }, {{114, 97}, {115, 99}, {116, 99}});
}

// An amount typed in PIT/X1 reaches 114 and the amount to pay follows on closing.
TEST_F(Pit36LCalculators, AnAmountTypedInPitX1ReachesTheReturn) {
    kliknijPozycje(114);
    ASSERT_NE(engine::session().FSum, nullptr);
    testsupport::pisz(QStringLiteral("50<X>"));
    EXPECT_EQ(dane().W(114), suite::Decimal(50));
    EXPECT_EQ(strona().pole(dane().Sub(114, 1)->nPole)->tresc, dane().Pole(114));
    EXPECT_EQ(dane().W(119), suite::Decimal(50));
}

} // namespace
