// The 2018 PIT-38's totals windows in the 2018 program offscreen, opened by a click as the user
// opens them: window 2 over 21 and 22, written back only when it closes; window 1 over 31, the
// worksheet of the credit for tax paid abroad; a PIT/ZG copy of PIT-38 in the set.
#include "tests/support/OnePersonReturnTests.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/window/TotalsWindows.h"
#include "returns/pit38/2018/open/Pit38Opener.h"
#include "returns/pit38/2018/pages/Pit38Pages.h"
#include "tests/support/MainReturnTests.h"

namespace {

class Pit38Totals2018
    : public testsupport::ZeznanieNaStronie<&engine::FormularzZestawienie::lPit38, pit38::rok2018::UruchomPit38> {
  protected:
    Pit38Totals2018() : ZeznanieNaStronie(1, editions::edition2018(), editions::registerForms2018) {}
    // The PIT/ZG copies of PIT-38 (5000 revenue, 3000 costs, 300 paid abroad) through a stand-in,
    // as the 2018 program has no PIT/ZG of its own yet.
    void przedOtwarciem() override {
        auto zg = std::make_shared<testsupport::PitZGStandIn>();
        zg->sumy[{1, QStringLiteral("PIT38")}] = {suite::D("5000"), suite::D("3000"), suite::D("300")};
        program->registry().provide<zeznania::UslugiPitZG>(zg);
    }
    double ky() const { return strona().wY / strona().pY; }
};

// From 21 (its box at y 1045) window 2 covers x -20 to 1930 and y 980 to 1160, its cell 3 active.
TEST_F(Pit38Totals2018, WindowTwoFromTwentyOne) {
    EXPECT_EQ(polePozycji(21).pos.y(), 1045);
    kliknijPozycje(21);
    engine::Sumator* okno = engine::session().FSum;
    ASSERT_NE(okno, nullptr);
    testsupport::expectOknoPodzialu(*okno, strona(), QStringLiteral("Z PIT-8C"));
    EXPECT_EQ(okno->aktPole, 3);
    EXPECT_NEAR(okno->YY, 980 * ky(), 1.0);
    EXPECT_NEAR(okno->YY + okno->wYY, 1160 * ky(), 1.0);
    EXPECT_EQ(okno->pole(3)->tresc, QStringLiteral("5000.00"));
}

TEST_F(Pit38Totals2018, WindowTwoFromTwentyTwoFocusesItsForeignCell) {
    kliknijPozycje(22);
    engine::Sumator* okno = engine::session().FSum;
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->aktPole, 4);
    EXPECT_EQ(okno->pole(4)->tresc, QStringLiteral("3000.00"));
}

// 1000 typed into "Z PIT-8C" of "Przychód" leaves 21 as it was until the window closes; then 21
// is 1000 plus the PIT/ZG revenue and the return is recomputed from it.
TEST_F(Pit38Totals2018, TypedRevenueReachesTwentyOneOnlyOnClosing) {
    ASSERT_EQ(dane().W(21), suite::Decimal(5000)) << "the PIT/ZG revenue alone";
    kliknijPozycje(21);
    engine::Sumator* okno = engine::session().FSum;
    ASSERT_NE(okno, nullptr);
    testsupport::pisz(QStringLiteral("<S><S>1000<T>")); // back to "Z PIT-8C" of "Przychód"
    EXPECT_EQ(okno->pole(1)->TrescWidoczna(), QStringLiteral("1000.00"));
    EXPECT_EQ(dane().W(21), suite::Decimal(5000)) << "nothing written before closing";
    testsupport::pisz(QStringLiteral("<X>"));
    EXPECT_EQ(engine::session().FSum, nullptr);
    EXPECT_EQ(dane().W(21), suite::Decimal(6000));
    EXPECT_EQ(dane().Pole(23), QStringLiteral("6000.00"));
    EXPECT_EQ(dane().Pole(22, 2), QString());
}

// From 31 (its box at y 575) window 1 covers x 480 to 1930 and y 330 to 690 with row 3 active:
// the read-only worksheet, whose rows the computation has filled (income 5000 - 3000 abroad of
// 2000 in all, tax 380, paid 300: limit 380, credit 300).
TEST_F(Pit38Totals2018, WindowOneFromThirtyOneIsTheWorksheet) {
    EXPECT_EQ(polePozycji(31).pos.y(), 575);
    kliknijPozycje(31);
    engine::Sumator* okno = engine::session().FSum;
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->TypSum, 1);
    EXPECT_EQ(okno->aktPole, 3);
    const double kx = strona().wX / strona().pX;
    EXPECT_NEAR(okno->XX, 480 * kx, 1.0);
    EXPECT_NEAR(okno->XX + okno->wXX, 1930 * kx, 1.0);
    EXPECT_NEAR(okno->YY, 330 * ky(), 1.0);
    EXPECT_NEAR(okno->YY + okno->wYY, 690 * ky(), 1.0);
    EXPECT_EQ(engine::nazwySumatora().sumatornazwywierszy.value(1), QStringLiteral("Łączny dochód (kwota z poz. 25)"));
    const char* wiersze[] = {"2000.00", "2000.00", "300.00", "380.00", "300.00"};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_FALSE(okno->pole(r)->editable) << r;
        EXPECT_EQ(okno->pole(r)->tresc, QString::fromLatin1(wiersze[r - 1])) << r;
    }
    testsupport::pisz(QStringLiteral("<X>"));
    EXPECT_EQ(engine::session().FSum, nullptr);
    EXPECT_EQ(dane().Pole(31), QStringLiteral("300.00"));
    EXPECT_EQ(dane().Pole(32), QStringLiteral("80.00"));
}

} // namespace
