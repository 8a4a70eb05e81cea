// PIT-38's totals windows in the program offscreen: window 2 over the other revenue and costs,
// opened by a click, written back only when it closes; window 1, the worksheet, built through
// the engine's dispatch (no PIT-38 field carries it).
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
#include "forms/engine/window/TotalsWindows.h"
#include "returns/pit38/Pit38Compute.h"
#include "returns/pit38/open/Pit38Opener.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Each test starts from a fixture that runs the program with the 2019 forms. It builds a
// one-person set with PIT-38 and one PIT/ZG copy and computes it. It then opens PIT-38 on its
// first tab, scrolled to the top.
class Pit38Totals : public testsupport::ProgramTest {
  protected:
    void SetUp() override {
        uruchomProgram(editions::registerForms2019, true);
        zestaw = nowyZestaw(1);
        zestaw->lPit38[1] = true;
        zestaw->nPitZG[1] = 1;
        // The flags for person 1 are set before StworzFormularze, because the PIT/ZG lookup below
        // only succeeds once that copy has been created.
        zestaw->StworzFormularze();
        // One PIT/ZG of PIT-38: revenue 5000 and costs 3000 abroad, window 2's second row.
        engine::FormularzDane* zg = zestaw->ZnajdzFormularz(1, QStringLiteral("PITZG"), 1);
        ASSERT_NE(zg, nullptr);
        // Tagging the copy with "PIT38" ties its figures to PIT-38, so they feed window 2's
        // foreign row.
        zg->cInfo = QStringLiteral("PIT38");
        zg->TSub(32, 2, QStringLiteral("5000.00"));
        zg->TSub(32, 3, QStringLiteral("3000.00"));
        // Computing before opening puts the PIT/ZG revenue, 5000, into position kInnePrzychody,
        // which the third test asserts before any typing.
        zestaw->ObliczWszystko();
        ASSERT_TRUE(pit38::UruchomPit38(0));
        engine::GrupaZakladek& pasek = testsupport::pasekStron();
        pasek.ustawAktywna(pasek.Zakladka(1));
        strona().Aktywuj(&pasek, pasek.Zakladka(1));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        // Scroll resets to 0, so that kliknijPozycje computes each new scroll from the top of the
        // page.
        strona().Y = 0;
    }
    engine::Formularz& strona() const { return *engine::session().F[0]; }
    engine::FormularzDane& dane() const { return *engine::session().oAktywnyFormularzDane; }
    // A record position maps to its page field through the nPole of sub-field 1.
    const engine::CPole& polePozycji(int pozycja) const { return *strona().pole(dane().Sub(pozycja, 1)->nPole); }
    void kliknijPozycje(int pozycja) {
        const engine::CPole& f = polePozycji(pozycja);
        // The scroll is set so the field lies 100 view units below the top: its page y is scaled
        // by wY/pY. For y 975 that is 975*wY/pY - 100, and the click then hits the field's centre.
        strona().Y = f._pos.y() * strona().wY / strona().pY - 100;
        testsupport::kliknij(testsupport::srodekPola(strona(), f));
    }

    std::shared_ptr<engine::FormularzZestawienie> zestaw;
};

TEST_F(Pit38Totals, WindowTwoFromTwentyTwoSpansTheRightPartOfThePage) {
    kliknijPozycje(pit38::kInnePrzychody);
    // FSum holds the open totals window and is null once it closes.
    engine::Sumator* okno = engine::session().FSum;
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->TypSum, 2);
    EXPECT_EQ(okno->ilSum, 2);
    EXPECT_EQ(okno->ilM, 2);
    // Cells run row by row: 1 and 2 are "Z PIT-8C", 3 and 4 are the foreign row. Clicking the
    // revenue position therefore focuses cell 3.
    EXPECT_EQ(okno->aktPole, 3);
    // x -20 to 1930 and y 910 to 1090 of the page, over the field at y 975.
    ASSERT_EQ(polePozycji(pit38::kInnePrzychody).pos.y(), 975);
    // kx and ky turn view units back into page units. The window spans 975 - 65 = 910 to 975 + 115
    // = 1090 around the field.
    const double kx = strona().wX / strona().pX, ky = strona().wY / strona().pY;
    EXPECT_NEAR(okno->XX / kx, -20, 0.5);
    EXPECT_NEAR((okno->XX + okno->wXX) / kx, 1930, 0.5);
    EXPECT_NEAR(okno->YY / ky, 910, 0.5);
    EXPECT_NEAR((okno->YY + okno->wYY) / ky, 1090, 0.5);
    EXPECT_EQ(okno->pole(1)->pos.y(), 65);
    EXPECT_EQ(okno->pole(3)->pos.y(), 5);
    EXPECT_EQ(okno->pole(2)->pos.x(), 1470);
    const engine::NazwySumatora& n = engine::nazwySumatora();
    EXPECT_EQ(n.sumatornazwy.mid(0, 2), (QStringList{QStringLiteral("Przychód"), QStringLiteral("Koszty")}));
    EXPECT_EQ(n.sumatornazwywierszy.mid(0, 2),
              (QStringList{QStringLiteral("Z PIT-8C"), QStringLiteral("Za granicą (z PIT/ZG)")}));
    // Only the typed row may be edited.
    EXPECT_TRUE(okno->pole(1)->editable);
    EXPECT_TRUE(okno->pole(2)->editable);
    EXPECT_FALSE(okno->pole(3)->editable);
    EXPECT_FALSE(okno->pole(4)->editable);
}

TEST_F(Pit38Totals, FromTwentyThreeFocusesItsForeignCellWithTheCaretAfterTheText) {
    kliknijPozycje(pit38::kInneKoszty);
    engine::Sumator* okno = engine::session().FSum;
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->aktPole, 4);
    ASSERT_EQ(okno->pole(4)->tresc, QStringLiteral("3000.00"));
    // "3000.00" has 7 characters, so 8 is the place just past its last one.
    EXPECT_EQ(okno->PoleKursor, 8) << "the caret after the PIT/ZG costs";
}

TEST_F(Pit38Totals, TypedRevenueReachesTwentyTwoOnlyOnClosing) {
    ASSERT_EQ(dane().W(pit38::kInnePrzychody), suite::Decimal(5000)) << "the PIT/ZG revenue alone";
    kliknijPozycje(pit38::kInnePrzychody);
    engine::Sumator* okno = engine::session().FSum;
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->pole(3)->TrescWidoczna(), QStringLiteral("5000.00"));
    // The two <S> keys move the focus from cell 3 back to cell 1 before 1000 is typed.
    testsupport::pisz(QStringLiteral("<S><S>1000<T>")); // back to "Z PIT-8C" of "Przychód"
    EXPECT_EQ(okno->pole(1)->TrescWidoczna(), QStringLiteral("1000.00"));
    EXPECT_EQ(dane().W(pit38::kInnePrzychody), suite::Decimal(5000)) << "nothing written before closing";
    testsupport::pisz(QStringLiteral("<X>"));
    EXPECT_EQ(engine::session().FSum, nullptr);
    // On closing, the typed 1000 and the PIT/ZG 5000 give 6000. Position 24 then adds this to
    // position 20.
    EXPECT_EQ(dane().W(pit38::kInnePrzychody), suite::Decimal(6000));
    EXPECT_EQ(dane().W(24), dane().W(20) + suite::Decimal(6000));
}

// No field opens window 1; built through the dispatch it is the read-only worksheet, and every
// refresh puts the computed rows back over anything typed.
TEST_F(Pit38Totals, WindowOneIsTheRecomputedWorksheet) {
    // The window's five rows are sub-fields 2 to 6 of position 32, as the loop below checks.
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
    // The refresh puts every computed row back over the 999.00 typed into it.
    okno->Zmiana(1, 5, nullptr, nullptr);
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(okno->pole(r)->tresc, dane().Sub(32, r + 1)->ZawartoscWidoczna()) << r;
    // Position 32 takes its value from the last worksheet row, sub-field 6, and not from anything
    // typed.
    EXPECT_EQ(dane().W(32), dane().WSub(32, 6));
    EXPECT_NE(dane().W(32), suite::Decimal(999));
}

} // namespace
