// The side calculators on PIT-36 page 6, reached as the user reaches them: a click on the
// position's field in the shown main window opens its calculator, Esc writes it back.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageInput.h"
#include "tests/support/ProgramTest.h"

#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/TabStrip.h"
#include "returns/pit36/open/Pit36Opener.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class Pit36Calculators : public testsupport::ProgramTest {
  protected:
    void SetUp() override {
        uruchomProgram(editions::registerForms2019, true);
        zestaw = nowyZestaw(1);
        zestaw->lPit36[1] = true;
        zestaw->StworzFormularze();
        ASSERT_TRUE(pit36::UruchomPit36(0));
        engine::GrupaZakladek& pasek = testsupport::pasekStron();
        pasek.ustawAktywna(pasek.Zakladka(6));
        strona().Aktywuj(&pasek, pasek.Zakladka(6));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        strona().Y = 0;
    }
    engine::Formularz& strona() const { return *engine::session().F[5]; }
    // Scrolls the field into view (y counts upwards from the page's foot) and clicks it.
    void kliknijPozycje(int pozycja) {
        const engine::FormularzDanePole* p = dane().Sub(pozycja, 1);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->nStrona, 6);
        const engine::CPole& f = *strona().pole(p->nPole);
        strona().Y = f._pos.y() * strona().wY / strona().pY - 100;
        testsupport::kliknij(testsupport::srodekPola(strona(), f));
    }
    engine::FormularzDane& dane() const { return *engine::session().oAktywnyFormularzDane; }

    std::shared_ptr<engine::FormularzZestawienie> zestaw;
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
