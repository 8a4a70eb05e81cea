// The side calculators on the 2018 PIT-36's page 6, reached as the user reaches them in Tx2018:
// a click on the position's field opens its calculator, what it gives reaches the position and
// the return is recomputed through page 4's hook.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageInput.h"
#include "tests/support/ProgramTest.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/TabStrip.h"
#include "returns/pit36/2018/pages/Pit36Opener2018.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class Pit36Calculators2018 : public testsupport::ProgramTest {
  protected:
    Pit36Calculators2018() : ProgramTest(editions::edition2018()) {}
    void SetUp() override {
        uruchomProgram(editions::registerForms2018, true);
        zestaw = nowyZestaw(1);
        zestaw->lPit36[1] = true;
        zestaw->StworzFormularze();
        ASSERT_TRUE(pit36::rok2018::UruchomPit36(0));
        engine::GrupaZakladek& pasek = testsupport::pasekStron();
        pasek.ustawAktywna(pasek.Zakladka(6));
        strona().Aktywuj(&pasek, pasek.Zakladka(6));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        strona().Y = 0;
    }
    engine::Formularz& strona() const { return *engine::session().F[5]; }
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
