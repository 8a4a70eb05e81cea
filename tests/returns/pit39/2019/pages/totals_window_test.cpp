// PIT-39's totals window in the program offscreen: window 2 over the revenue and costs, opened
// by a click, written back only when it closes, with a PIT/ZG copy of PIT-39 in the set; window
// 1, the worksheet, built through the engine's dispatch (no PIT-39 field carries it).
#include "tests/support/OnePersonReturnTests.h"

#include "forms/engine/window/TotalsWindows.h"
#include "returns/pit39/Pit39Compute.h"
#include "returns/pit39/2019/open/Pit39Opener.h"

namespace {

class Pit39Totals
    : public testsupport::ZeznanieNaStronie<&engine::FormularzZestawienie::lPit39, pit39::UruchomPit39> {
  protected:
    // A PIT/ZG copy of PIT-39: 5000 revenue, 1000 costs, 300 tax paid abroad.
    void przedOtwarciem() override {
        engine::FormularzDane* zg = zestaw->DodajFormularz(1, QStringLiteral("PITZG"));
        ASSERT_NE(zg, nullptr);
        zg->TSub(36, 2, QStringLiteral("5000"));
        zg->TSub(36, 3, QStringLiteral("1000"));
        zg->T(37, QStringLiteral("300"));
        zg->Oblicz();
    }
};

// From 20 (its field at y 1195) the window covers x -20 to 1930 and y 1130 to 1310.
TEST_F(Pit39Totals, WindowTwoFromTwentySpansTheRightPartOfThePage) {
    EXPECT_EQ(dane().WSub(pit39::kPrzychod, 3), suite::Decimal(5000));
    kliknijPozycje(pit39::kPrzychod);
    engine::Sumator* okno = engine::session().FSum;
    ASSERT_NE(okno, nullptr);
    testsupport::expectOknoPodzialu(*okno, strona(), QStringLiteral("W kraju"));
    EXPECT_EQ(okno->aktPole, 3);
    EXPECT_EQ(polePozycji(pit39::kPrzychod).pos.y(), 1195);
    const double ky = strona().wY / strona().pY;
    EXPECT_NEAR(okno->YY, 1130 * ky, 1.0);
    EXPECT_NEAR(okno->YY + okno->wYY, 1310 * ky, 1.0);
    EXPECT_EQ(okno->pole(3)->tresc, QStringLiteral("5000.00"));
}

TEST_F(Pit39Totals, FromTwentyOneFocusesItsForeignCellWithTheCaretAfterTheText) {
    kliknijPozycje(pit39::kKoszty);
    engine::Sumator* okno = engine::session().FSum;
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->aktPole, 4);
    EXPECT_EQ(okno->pole(4)->tresc, QStringLiteral("1000.00"));
    EXPECT_EQ(okno->PoleKursor, int(okno->pole(4)->tresc.size()) + 1);
}

// 300000 typed into "W kraju" of "Przychód" leaves 20 as it was until the window closes; then
// 20 is 300000 plus the PIT/ZG revenue and the return is recomputed from it.
TEST_F(Pit39Totals, TypedRevenueReachesTwentyOnlyOnClosing) {
    const suite::Decimal przed = dane().W(pit39::kPrzychod);
    EXPECT_EQ(przed, suite::Decimal(5000));
    kliknijPozycje(pit39::kPrzychod);
    engine::Sumator* okno = engine::session().FSum;
    ASSERT_NE(okno, nullptr);
    okno->pole(1)->tresc = QStringLiteral("300000");
    okno->Zmiana(okno->nrglowny, 1, nullptr, nullptr);
    EXPECT_EQ(dane().W(pit39::kPrzychod), przed);
    testsupport::pisz(QStringLiteral("<X>"));
    EXPECT_EQ(engine::session().FSum, nullptr);
    EXPECT_EQ(dane().W(pit39::kPrzychod), suite::Decimal(305000));
    EXPECT_EQ(dane().W(23), suite::Decimal(304000));
    EXPECT_EQ(strona().pole(22)->tresc, dane().Pole(pit39::kPrzychod));
}

// No field opens window 1; built from 28 (field 30) it opens on the row of the tax paid abroad,
// and its rows come from the PIT/ZG copy.
TEST_F(Pit39Totals, WindowOneIsTheRecomputedWorksheet) {
    engine::Sumator* okno = expectArkuszPrzeliczany(30, 28, 26);
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->aktPole, 3);
    EXPECT_EQ(dane().Pole(28, 2), QStringLiteral("4000.00"));
    EXPECT_EQ(dane().Pole(28, 4), QStringLiteral("300.00"));
}

} // namespace
