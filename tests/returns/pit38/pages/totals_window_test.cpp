// PIT-38's totals windows in the program offscreen: window 2 over the other revenue and costs,
// opened by a click, written back only when it closes; window 1, the worksheet, built through
// the engine's dispatch (no PIT-38 field carries it).
#include "tests/support/OnePersonReturnTests.h"

#include "forms/engine/window/TotalsWindows.h"
#include "returns/pit38/Pit38Compute.h"
#include "returns/pit38/open/Pit38Opener.h"

namespace {

using Pit38Totals = testsupport::ZeznanieNaStronie<&engine::FormularzZestawienie::lPit38, pit38::UruchomPit38>;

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

// No field opens window 1; built through the dispatch it is the read-only worksheet, and every
// refresh puts the computed rows back over anything typed.
TEST_F(Pit38Totals, WindowOneIsTheRecomputedWorksheet) {
    engine::Sumator* okno = engine::ZROBSUMATOR(1, 1, 34);
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->ilSum, 1);
    EXPECT_EQ(okno->ilM, 5);
    EXPECT_EQ(okno->aktPole, 1);
    EXPECT_EQ(engine::nazwySumatora().sumatornazwy.value(0), QStringLiteral("Podatnik"));
    EXPECT_EQ(engine::nazwySumatora().sumatornazwywierszy.value(1), QStringLiteral("Łączny dochód (kwota z poz. 26)"));
    for (int r = 1; r <= 5; ++r) {
        EXPECT_FALSE(okno->pole(r)->editable) << r;
        okno->pole(r)->tresc = QStringLiteral("999.00");
    }
    okno->Zmiana(1, 5, nullptr, nullptr);
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(okno->pole(r)->tresc, dane().Sub(32, r + 1)->ZawartoscWidoczna()) << r;
    EXPECT_EQ(dane().W(32), dane().WSub(32, 6));
    EXPECT_NE(dane().W(32), suite::Decimal(999));
}

} // namespace
