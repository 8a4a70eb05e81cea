// The side calculators on the 2018 PIT-36's page 6, reached as the user reaches them in Tx2018:
// a click on the position's field opens its calculator, what it gives reaches the position and
// the return is recomputed through page 4's hook.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/Pit36KalkulatoryTest.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/TabStrip.h"
#include "returns/pit36/2018/open/Pit36Opener.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class Pit36Calculators2018 : public testsupport::Pit36KalkulatoryTest {
  protected:
    Pit36Calculators2018()
        : Pit36KalkulatoryTest(editions::edition2018(), editions::registerForms2018, pit36::rok2018::UruchomPit36) {}
};

TEST_F(Pit36Calculators2018, TheFlatRateAndForeignRevenueFieldsOpenTheirCalculators) {
    testsupport::expectKalkulatory([this](int n) { kliknijPozycje(n); }, {{330, 97}, {332, 99}});
}

// 50 given in PIT/X1 stands in 330 and, nothing else typed, is the whole amount to pay (338 is
// 215 + 329 + 330 + 331 + 336 + 337 less 328).
TEST_F(Pit36Calculators2018, PitX1FillsItsPositionAndTheReturnIsRecomputed) {
    kliknijPozycje(330);
    ASSERT_NE(engine::session().FSum, nullptr);
    testsupport::pisz(QStringLiteral("50<X>"));
    EXPECT_EQ(dane().W(330), suite::Decimal(50));
    EXPECT_EQ(strona().pole(dane().Sub(330, 1)->nPole)->tresc, dane().Pole(330));
    EXPECT_EQ(dane().W(338), suite::Decimal(50));
}

} // namespace
