// The 2018 PIT-39's totals windows in the 2018 program offscreen, opened by a click as the user
// opens them: window 2 over 20 and 21, written back only when it closes; window 1 over 28, the
// worksheet of the credit for tax paid abroad; a PIT/ZG copy of PIT-39 in the set.
#include "tests/support/OnePersonReturnTests.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/window/TotalsWindows.h"
#include "returns/pit39/2018/open/Pit39Opener.h"
#include "tests/support/MainReturnTests.h"

namespace {

class Pit39Totals2018
    : public testsupport::ZeznanieNaStronie<&engine::FormularzZestawienie::lPit39, pit39::rok2018::UruchomPit39> {
  protected:
    Pit39Totals2018() : ZeznanieNaStronie(1, editions::edition2018(), editions::registerForms2018) {}
    // The PIT/ZG copies of PIT-39 (5000 revenue, 1000 costs, 300 paid abroad) through a stand-in.
    void przedOtwarciem() override {
        auto zg = std::make_shared<testsupport::PitZGStandIn>();
        zg->sumy[{1, QStringLiteral("PIT39")}] = {suite::D("5000"), suite::D("1000"), suite::D("300")};
        program->registry().provide<zeznania::UslugiPitZG>(zg);
    }
    double ky() const { return strona().wY / strona().pY; }
};

// From 20 (its box at y 1295) window 2 covers x -20 to 1930 and y 1230 to 1410, its first
// cell active; from 21 the cell beside it.
TEST_F(Pit39Totals2018, WindowTwoFromTwentyAndTwentyOne) {
    const struct {
        int pozycja, aktywna;
    } przypadki[] = {{20, 1}, {21, 2}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.pozycja);
        EXPECT_EQ(polePozycji(c.pozycja).pos.y(), 1295);
        kliknijPozycje(c.pozycja);
        engine::Sumator* okno = engine::session().FSum;
        ASSERT_NE(okno, nullptr);
        testsupport::expectOknoPodzialu(*okno, strona(), QStringLiteral("W kraju"));
        EXPECT_EQ(okno->aktPole, c.aktywna);
        EXPECT_EQ(okno->PoleKursor, int(okno->pole(c.aktywna)->tresc.size()) + 1);
        EXPECT_NEAR(okno->YY, 1230 * ky(), 1.0);
        EXPECT_NEAR(okno->YY + okno->wYY, 1410 * ky(), 1.0);
        EXPECT_EQ(okno->pole(3)->tresc, QStringLiteral("5000.00"));
        EXPECT_EQ(okno->pole(4)->tresc, QStringLiteral("1000.00"));
        testsupport::pisz(QStringLiteral("<X>"));
        EXPECT_EQ(engine::session().FSum, nullptr);
    }
}

// 1000 typed into "W kraju" of "Przychód" leaves 20 as it was until the window closes; then 20
// is 1000 plus the PIT/ZG revenue and 23 is 6000 - 1000.
TEST_F(Pit39Totals2018, TypedRevenueReachesTwentyOnlyOnClosing) {
    ASSERT_EQ(dane().W(20), suite::Decimal(5000)) << "the PIT/ZG revenue alone";
    kliknijPozycje(20);
    engine::Sumator* okno = engine::session().FSum;
    ASSERT_NE(okno, nullptr);
    testsupport::pisz(QStringLiteral("1000<T>"));
    EXPECT_EQ(okno->pole(1)->TrescWidoczna(), QStringLiteral("1000.00"));
    EXPECT_EQ(dane().W(20), suite::Decimal(5000)) << "nothing written before closing";
    testsupport::pisz(QStringLiteral("<X>"));
    EXPECT_EQ(engine::session().FSum, nullptr);
    EXPECT_EQ(dane().W(20), suite::Decimal(6000));
    EXPECT_EQ(dane().Pole(23), QStringLiteral("5000.00"));
    EXPECT_EQ(strona().pole(20)->tresc, dane().Pole(20));
}

// From 28 (its box at y 880) window 1 covers x 480 to 1930 and y 635 to 995 with row 1 active:
// the read-only worksheet, whose rows the computation has filled (income 5000 - 1000 abroad of
// 4000 in all, tax 760, paid 300: limit 760, credit 300); 29 is then 760 - 300.
TEST_F(Pit39Totals2018, WindowOneFromTwentyEightIsTheWorksheet) {
    EXPECT_EQ(polePozycji(28).pos.y(), 880);
    kliknijPozycje(28);
    engine::Sumator* okno = engine::session().FSum;
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->TypSum, 1);
    EXPECT_EQ(okno->aktPole, 1);
    const double kx = strona().wX / strona().pX;
    EXPECT_NEAR(okno->XX, 480 * kx, 1.0);
    EXPECT_NEAR(okno->XX + okno->wXX, 1930 * kx, 1.0);
    EXPECT_NEAR(okno->YY, 635 * ky(), 1.0);
    EXPECT_NEAR(okno->YY + okno->wYY, 995 * ky(), 1.0);
    EXPECT_EQ(engine::nazwySumatora().sumatornazwywierszy.value(1), QStringLiteral("Łączny dochód (kwota z poz. 26)"));
    const char* wiersze[] = {"4000.00", "4000.00", "300.00", "760.00", "300.00"};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_FALSE(okno->pole(r)->editable) << r;
        EXPECT_EQ(okno->pole(r)->tresc, QString::fromLatin1(wiersze[r - 1])) << r;
    }
    testsupport::pisz(QStringLiteral("<X>"));
    EXPECT_EQ(engine::session().FSum, nullptr);
    EXPECT_EQ(dane().Pole(28), QStringLiteral("300.00"));
    EXPECT_EQ(dane().W(29), suite::Decimal(460));
}

} // namespace
