// The foreign-tax worksheet window over PIT-36L position 50, reached as the user reaches it: a
// click on the field opens it, its cells follow the computation and Esc closes it back.
#include "Pit36LWindowFixture.h"

#include "forms/engine/window/TotalsWindows.h"
#include "returns/pit36l/2019/Pit36LRok.h"
#include "returns/pit36l/Pit36LCompute.h"

namespace {

class Pit36LWorksheet : public pit36ltest::NaStronie {
  protected:
    Pit36LWorksheet() : pit36ltest::NaStronie(2) {}
};

TEST_F(Pit36LWorksheet, OpensFromFiftyOnRowOneAtTheLeftEdge) {
    kliknijPozycje(pit36l::kPodatekZagranica);
    engine::Sumator* okno = engine::session().FSum;
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->TypSum, 1);
    EXPECT_EQ(okno->ilSum, 1);
    EXPECT_EQ(okno->ilM, 5);
    EXPECT_EQ(okno->aktPole, 1);
    EXPECT_NEAR(okno->XX, 480.0 * strona().wX / strona().pX, 1.0);
    // Row 1 sits 245 units above the window's foot, level with the field.
    const engine::CPole& pole = *strona().pole(dane().Sub(pit36l::kPodatekZagranica, 1)->nPole);
    EXPECT_NEAR(okno->YY, (pole.pos.y() - 5 - 240) * strona().wY / strona().pY, 1.0);
    EXPECT_EQ(engine::nazwySumatora().sumatornazwy.value(0), QStringLiteral("Podatnik"));
    EXPECT_EQ(engine::nazwySumatora().sumatornazwywierszy.value(4),
              QStringLiteral("Przysługujące odliczenie (do wysokości limitu)"));
}

// Whatever is typed in a cell, the refresh puts the computed row back, and closing leaves 50
// equal to the recomputed row 5.
TEST_F(Pit36LWorksheet, RefreshOverwritesTypedCellsAndClosingKeepsTheComputedCredit) {
    kliknijPozycje(pit36l::kPodatekZagranica);
    engine::Sumator* okno = engine::session().FSum;
    ASSERT_NE(okno, nullptr);
    for (int r = 1; r <= 5; ++r)
        okno->pole(r)->tresc = QStringLiteral("999.00");
    okno->Zmiana(okno->nrglowny, 5, nullptr, nullptr);
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(okno->pole(r)->tresc, dane().Sub(pit36l::kPodatekZagranica, r + 1)->ZawartoscWidoczna()) << r;
    EXPECT_NE(okno->pole(5)->tresc, QStringLiteral("999.00"));
    okno->pole(5)->tresc = QStringLiteral("999.00");
    testsupport::pisz(QStringLiteral("<X>"));
    EXPECT_EQ(engine::session().FSum, nullptr);
    EXPECT_EQ(dane().W(pit36l::kPodatekZagranica), dane().WSub(pit36l::kPodatekZagranica, 6));
    EXPECT_NE(dane().W(pit36l::kPodatekZagranica), suite::Decimal(999));
}

} // namespace
