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
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "frame/MainWindow.h"
#include "frame/Program.h"
#include "returns/pit36/2019/open/Pit36Opener.h"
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

// The 2019 twin of the 2018 part L: with the option of typed contributions off, 346 shows the
// set's own contributions, 2 300 of social insurance (188), beside one child all year and no
// tax, whose relief of 12 x 92.67 = 1 112.04 (art. 27f ust. 1 pkt 1) is all unused (348). Typed
// over after a click, the field takes 500 afresh: kept in sub-field 2, it caps the contributions,
// so 346 and the refund (350, the smaller of 500 and 1 112.04) read 500.00.
TEST_F(Pit36Widgets, ContributionTypedOverTheShownFigureReplacesIt) {
    zestaw->aDzieci = {engine::FormularzZestawienie::PustyWierszDzieci()};
    ASSERT_TRUE(pit36::UruchomPit36(0));
    dane().TSub(188, 2, QStringLiteral("2300.00"));
    engine::UaktualnijFormularz(dane());
    ASSERT_EQ(dane().Pole(346), QStringLiteral("2300.00"));
    ASSERT_EQ(dane().Pole(348), QStringLiteral("1112.04"));
    ASSERT_NE(dane().Sub(346, 1), nullptr);
    const int nStrona = dane().Sub(346, 1)->nStrona, nPole = dane().Sub(346, 1)->nPole;
    pokazStrone(nStrona);
    engine::Formularz& s = strona(nStrona);
    s.Y = std::max(0.0, s.pole(nPole)->_pos.y() * s.wY / s.pY - 100);
    kliknijPole(nPole);
    pisz(QStringLiteral("500<T>"));
    EXPECT_EQ(dane().Pole(346, 2), QStringLiteral("500.00"));
    EXPECT_EQ(dane().Pole(346), QStringLiteral("500.00"));
    EXPECT_EQ(dane().Pole(350), QStringLiteral("500.00"));
}

} // namespace
