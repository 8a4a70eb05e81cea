// The side calculators on PIT-36 page 6, reached as the user reaches them: a click on the
// position's field in the shown main window opens its calculator, Esc writes it back.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/Pit36KalkulatoryTest.h"

#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/TabStrip.h"
#include "returns/pit36/2019/open/Pit36Opener.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class Pit36Calculators : public testsupport::Pit36KalkulatoryTest {
  protected:
    Pit36Calculators()
        : Pit36KalkulatoryTest(editions::edition2019(), editions::registerForms2019, pit36::UruchomPit36) {}
};

TEST_F(Pit36Calculators, TheFlatRateAndForeignRevenueFieldsOpenTheirCalculators) {
    testsupport::expectKalkulatory([this](int n) { kliknijPozycje(n); }, {{353, 97}, {355, 99}});
}

TEST_F(Pit36Calculators, AnAmountTypedInPitX1ReachesThePosition) {
    kliknijPozycje(353);
    ASSERT_NE(engine::session().FSum, nullptr);
    testsupport::pisz(QStringLiteral("50<X>"));
    EXPECT_EQ(dane().W(353), suite::Decimal(50));
    EXPECT_EQ(strona().pole(dane().Sub(353, 1)->nPole)->tresc, dane().Pole(353));
}

} // namespace
