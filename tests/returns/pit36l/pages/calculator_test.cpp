// The side calculators on PIT-36L page 3, reached as the user reaches them: a click on the
// position's field in the shown main window opens its calculator, Esc writes it back and the
// return follows.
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
#include "returns/pit36l/open/Pit36LOpener.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class Pit36LCalculators : public testsupport::ProgramTest {
  protected:
    void SetUp() override {
        uruchomProgram(editions::registerForms2019, true);
        zestaw = nowyZestaw(1);
        zestaw->lPit36L[1] = true;
        zestaw->StworzFormularze();
        ASSERT_TRUE(pit36l::UruchomPit36L(0));
        engine::GrupaZakladek& pasek = testsupport::pasekStron();
        pasek.ustawAktywna(pasek.Zakladka(3));
        strona().Aktywuj(&pasek, pasek.Zakladka(3));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        strona().Y = 0;
    }
    engine::Formularz& strona() const { return *engine::session().F[2]; }
    // Scrolls the field into view (y counts upwards from the page's foot) and clicks it.
    void kliknijPozycje(int pozycja) {
        const engine::FormularzDanePole* p = dane().Sub(pozycja, 1);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->nStrona, 3);
        const engine::CPole& f = *strona().pole(p->nPole);
        strona().Y = f._pos.y() * strona().wY / strona().pY - 100;
        testsupport::kliknij(testsupport::srodekPola(strona(), f));
    }
    engine::FormularzDane& dane() const { return *engine::session().oAktywnyFormularzDane; }

    std::shared_ptr<engine::FormularzZestawienie> zestaw;
};

TEST_F(Pit36LCalculators, TheFlatRateAndForeignRevenueFieldsOpenTheirCalculators) {
    const struct {
        int pozycja, okno;
    } przypadki[] = {{114, 97}, {115, 99}, {116, 99}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.pozycja);
        kliknijPozycje(c.pozycja);
        engine::Sumator* okno = engine::session().FSum;
        ASSERT_NE(okno, nullptr);
        EXPECT_EQ(okno->TypSum, c.okno);
        testsupport::pisz(QStringLiteral("<X>"));
        EXPECT_EQ(engine::session().FSum, nullptr);
    }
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
