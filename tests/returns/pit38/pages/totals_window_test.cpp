// PIT-38's totals windows in the program offscreen: window 2 over the other revenue and costs,
// opened by a click, written back only when it closes; window 1, the worksheet, built through
// the engine's dispatch (no PIT-38 field carries it).
#include "tests/support/OnePersonReturnTests.h"

#include "forms/engine/window/TotalsWindows.h"
#include "returns/pit38/Pit38Compute.h"
#include "returns/pit38/open/Pit38Opener.h"

namespace {

using Pit38Totals =
    testsupport::ZeznanieNaStronie<&engine::FormularzZestawienie::lPit38, pit38::UruchomPit38>;

TEST_F(Pit38Totals, WindowTwoFromTwentyTwoSpansTheRightPartOfThePage) {
    kliknijPozycje(pit38::kInnePrzychody);
    engine::Sumator* okno = engine::session().FSum;
    ASSERT_NE(okno, nullptr);
    testsupport::expectOknoPodzialu(*okno, strona(), QStringLiteral("Z PIT-8C"));
    EXPECT_EQ(okno->aktPole, 3);
    EXPECT_NEAR(okno->YY, (polePozycji(pit38::kInnePrzychody).pos.y() - 65) * strona().wY / strona().pY, 1.0);
}

TEST_F(Pit38Totals, FromTwentyThreeFocusesItsForeignCellWithTheCaretAfterTheText) {
    kliknijPozycje(pit38::kInneKoszty);
    engine::Sumator* okno = engine::session().FSum;
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->aktPole, 4);
    EXPECT_EQ(okno->PoleKursor, int(okno->pole(4)->tresc.size()) + 1);
}

TEST_F(Pit38Totals, TypedRevenueReachesTwentyTwoOnlyOnClosing) {
    const suite::Decimal przed = dane().W(pit38::kInnePrzychody);
    kliknijPozycje(pit38::kInnePrzychody);
    engine::Sumator* okno = engine::session().FSum;
    ASSERT_NE(okno, nullptr);
    okno->pole(1)->tresc = QStringLiteral("1000");
    okno->Zmiana(okno->nrglowny, 1, nullptr, nullptr);
    EXPECT_EQ(dane().W(pit38::kInnePrzychody), przed);
    testsupport::pisz(QStringLiteral("<X>"));
    EXPECT_EQ(engine::session().FSum, nullptr);
    EXPECT_EQ(dane().W(pit38::kInnePrzychody), suite::Decimal(1000) + dane().WSub(pit38::kInnePrzychody, 3));
    EXPECT_EQ(dane().W(24), dane().W(20) + suite::Decimal(1000) + dane().WSub(pit38::kInnePrzychody, 3));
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
