// PIT-38's totals windows in the program offscreen: window 2 over the other revenue and costs,
// opened by a click, written back only when it closes, with a PIT/ZG copy of PIT-38 in the set;
// window 1, the worksheet, built through the engine's dispatch (no PIT-38 field carries it).
#include "tests/support/OnePersonReturnTests.h"

#include "forms/engine/window/TotalsWindows.h"
#include "returns/pit38/2019/Pit38Record.h"
#include "returns/pit38/2019/open/Pit38Opener.h"

namespace {

class Pit38Totals
    : public testsupport::ZeznanieNaStronie<&engine::FormularzZestawienie::lPit38, pit38::UruchomPit38> {
  protected:
    // A PIT/ZG copy of PIT-38: 5000 revenue and 3000 costs abroad, window 2's second row.
    void przedOtwarciem() override {
        engine::FormularzDane* zg = zestaw->DodajFormularz(1, QStringLiteral("PITZG"));
        ASSERT_NE(zg, nullptr);
        zg->cInfo = QStringLiteral("PIT38");
        zg->TSub(32, 2, QStringLiteral("5000.00"));
        zg->TSub(32, 3, QStringLiteral("3000.00"));
        zg->Oblicz();
    }
};

// From 22 (its field at y 975) the window covers x -20 to 1930 and y 910 to 1090.
TEST_F(Pit38Totals, WindowTwoFromTwentyTwoSpansTheRightPartOfThePage) {
    kliknijPozycje(pit38::kInnePrzychody);
    engine::Sumator* okno = engine::session().FSum;
    ASSERT_NE(okno, nullptr);
    testsupport::expectOknoPodzialu(*okno, strona(), QStringLiteral("Z PIT-8C"));
    EXPECT_EQ(okno->aktPole, 3);
    EXPECT_EQ(polePozycji(pit38::kInnePrzychody).pos.y(), 975);
    const double ky = strona().wY / strona().pY;
    EXPECT_NEAR(okno->YY, 910 * ky, 1.0);
    EXPECT_NEAR(okno->YY + okno->wYY, 1090 * ky, 1.0);
    EXPECT_EQ(okno->pole(3)->tresc, QStringLiteral("5000.00"));
}

TEST_F(Pit38Totals, FromTwentyThreeFocusesItsForeignCellWithTheCaretAfterTheText) {
    kliknijPozycje(pit38::kInneKoszty);
    engine::Sumator* okno = engine::session().FSum;
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->aktPole, 4);
    ASSERT_EQ(okno->pole(4)->tresc, QStringLiteral("3000.00"));
    EXPECT_EQ(okno->PoleKursor, 8) << "the caret after the PIT/ZG costs";
}

// 1000 typed into "Z PIT-8C" of "Przychód" leaves 22 as it was until the window closes; then 22
// is 1000 plus the PIT/ZG revenue and the return is recomputed from it.
TEST_F(Pit38Totals, TypedRevenueReachesTwentyTwoOnlyOnClosing) {
    ASSERT_EQ(dane().W(pit38::kInnePrzychody), suite::Decimal(5000)) << "the PIT/ZG revenue alone";
    kliknijPozycje(pit38::kInnePrzychody);
    engine::Sumator* okno = engine::session().FSum;
    ASSERT_NE(okno, nullptr);
    testsupport::pisz(QStringLiteral("<S><S>1000<T>")); // back to "Z PIT-8C" of "Przychód"
    EXPECT_EQ(okno->pole(1)->TrescWidoczna(), QStringLiteral("1000.00"));
    EXPECT_EQ(dane().W(pit38::kInnePrzychody), suite::Decimal(5000)) << "nothing written before closing";
    testsupport::pisz(QStringLiteral("<X>"));
    EXPECT_EQ(engine::session().FSum, nullptr);
    EXPECT_EQ(dane().W(pit38::kInnePrzychody), suite::Decimal(6000));
    EXPECT_EQ(dane().W(24), dane().W(20) + suite::Decimal(6000));
    // The costs' typed row keeps its own cell.
    EXPECT_EQ(dane().Pole(pit38::kInneKoszty, 2), QString());
}

// No field opens window 1; built from 34 it opens on its first row.
TEST_F(Pit38Totals, WindowOneIsTheRecomputedWorksheet) {
    engine::Sumator* okno = expectArkuszPrzeliczany(34, 32, 26);
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->aktPole, 1);
}

} // namespace
