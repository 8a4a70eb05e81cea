// PIT-36 worked as the user does: the program's main window shown offscreen, clicks through the
// page containers and keys through the application's key filter, opening and closing the
// totals windows over page 4.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageInput.h"
#include "tests/support/ProgramTest.h"

#include "editions/2019/Edition2019.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "frame/MainWindow.h"
#include "frame/Program.h"
#include "returns/pit36/open/Pit36Opener.h"
#include "suite/Dialogs.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

using testsupport::pisz;

class Pit36Widgets : public testsupport::ProgramTest {
  protected:
    void SetUp() override {
        uruchomProgram(editions::registerForms2019, true);
        przetworz();
        zestaw = nowyZestaw(1);
        zestaw->lPit36[1] = true;
        zestaw->StworzFormularze();
    }
    static void przetworz() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    engine::GrupaZakladek& pasek() const { return testsupport::pasekStron(); }
    engine::Formularz& strona(int n) const { return *engine::session().F[n - 1]; }
    engine::FormularzDane& dane() const { return *engine::session().oAktywnyFormularzDane; }

    // Shows page n scrolled to its foot, where the page's lower parts are.
    void pokazStrone(int n) {
        pasek().ustawAktywna(pasek().Zakladka(n));
        strona(n).Aktywuj(&pasek(), pasek().Zakladka(n));
        przetworz();
        strona(n).Y = 0;
    }
    void kliknijPole(int n) {
        const engine::Formularz& p = strona(pasek().NumerWybranejZakladki());
        testsupport::kliknij(testsupport::srodekPola(p, *p.pole(n)));
    }
    void wpisz(int strona_, int pole, const QString& text) {
        strona(strona_).pole(pole)->tresc = text;
        strona(strona_).Zmiana(strona_, pole, nullptr, nullptr);
    }

    std::shared_ptr<engine::FormularzZestawienie> zestaw;
};

TEST_F(Pit36Widgets, ForeignTaxWindowOpensByAClickAndWritesBackOnEsc) {
    ASSERT_TRUE(pit36::UruchomPit36(0));
    wpisz(2, 29, QStringLiteral("100000")); // income, so that the foreign income is not capped
    pokazStrone(4);
    kliknijPole(34); // position 227
    ASSERT_TRUE(strona(4).AktSum) << strona(4).aktPole;
    engine::Sumator* okno = engine::session().FSum;
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->TypSum, 1);
    EXPECT_EQ(okno->aktPole, 1);
    pisz(QStringLiteral("5000<X>"));
    EXPECT_FALSE(strona(4).AktSum);
    EXPECT_EQ(engine::session().FSum, nullptr);
    EXPECT_EQ(dane().WSub(227, 2), suite::Decimal(5000));
    EXPECT_EQ(strona(4).aktPole, 34);
}

// With the additional totals off, an amount typed straight into a contribution field becomes
// the first row of its window.
TEST_F(Pit36Widgets, ContributionTypedIntoItsFieldIsItsFirstRow) {
    ASSERT_TRUE(pit36::UruchomPit36(0));
    wpisz(2, 29, QStringLiteral("100000"));
    pokazStrone(4);
    EXPECT_TRUE(strona(4).pole(37)->blokujSumator); // position 230 takes typed entry
    kliknijPole(37);
    EXPECT_EQ(strona(4).aktPole, 37);
    EXPECT_FALSE(strona(4).AktSum);
    pisz(QStringLiteral("1200<T>"));
    EXPECT_EQ(dane().WSub(230, 2), suite::Decimal(1200));
    EXPECT_EQ(dane().W(230), suite::Decimal(1200));
}

} // namespace
