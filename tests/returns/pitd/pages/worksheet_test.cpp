// The PIT/D interest worksheet in the program offscreen: opened by a click on the interest
// field, worked out as rows are typed, stored on every accepted change, written into position
// 10 and computed through on closing.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageInput.h"
#include "tests/support/ProgramTest.h"
#include "tests/support/Values.h"

#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/TabStrip.h"
#include "forms/engine/window/TotalsWindows.h"
#include "returns/pitd/PitDRecord.h"
#include "returns/pitd/open/PitDOpener.h"
#include "returns/pitd/pages/PitDPages.h"
#include "returns/pitd/2019/PitDRok.h"
#include "returns/pitd/totals/PitDTotals.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class PitDWorksheet : public testsupport::ProgramTest {
  protected:
    void SetUp() override {
        uruchomProgram(editions::registerForms2019, true);
        zestaw = nowyZestaw(1);
        zestaw->lPit37[1] = true;
        zestaw->lPitD = true;
        zestaw->nPitDGdzie = 3;
        zestaw->StworzFormularze();
        ASSERT_TRUE(pitd::URUCHOMPITD());
        engine::GrupaZakladek& pasek = testsupport::pasekStron();
        pasek.ustawAktywna(pasek.Zakladka(1));
        strona().Aktywuj(&pasek, pasek.Zakladka(1));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    engine::Formularz& strona() const { return *engine::session().F[0]; }
    engine::FormularzDane& dane() const { return *engine::session().oAktywnyFormularzDane; }
    engine::Sumator* otworz() {
        const engine::CPole& f = *strona().pole(pitd::kPoleOdsetek);
        strona().Y = f._pos.y() * strona().wY / strona().pY - 100;
        testsupport::kliknij(testsupport::srodekPola(strona(), f));
        return engine::session().FSum;
    }
    static void wpisz(engine::Sumator& okno, int wiersz, const QString& tekst) {
        okno.pole(wiersz)->tresc = tekst;
        okno.Zmiana(okno.nrglowny, wiersz, nullptr, nullptr);
    }

    std::shared_ptr<engine::FormularzZestawienie> zestaw;
};

TEST_F(PitDWorksheet, OpensOverTheInterestFieldWithItsThreeRows) {
    engine::Sumator* okno = otworz();
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->TypSum, pitd::kOknoOdsetek);
    EXPECT_EQ(okno->ilSum, 1);
    EXPECT_EQ(okno->ilM, 3);
    EXPECT_EQ(okno->aktPole, 1);
    const double y = strona().pole(pitd::kPoleOdsetek)->pos.y() - 125;
    EXPECT_NEAR(okno->XX, 680 * strona().wX / strona().pX, 1.0);
    EXPECT_NEAR(okno->YY, y * strona().wY / strona().pY, 1.0);
    EXPECT_NEAR(okno->wXX, 1300 * strona().wX / strona().pX, 1.0);
    EXPECT_NEAR(okno->wYY, 270 * strona().wY / strona().pY, 1.0);
    const engine::NazwySumatora& n = engine::nazwySumatora();
    EXPECT_EQ(n.sumatornazwy.value(0), QStringLiteral("Kwota"));
    EXPECT_EQ(n.sumatornazwywierszy.mid(0, 3),
              (QStringList{QStringLiteral("Kwota zaciągniętego kredytu"), QStringLiteral("Kwota zapłaconych odsetek"),
                           QStringLiteral("Przysługujące odliczenie")}));
    EXPECT_TRUE(okno->pole(1)->editable);
    EXPECT_TRUE(okno->pole(2)->editable);
    EXPECT_FALSE(okno->pole(3)->editable);
}

// The interest counts in the share of the loan limit in the loan; each change is stored in the
// position's sub-fields at once, the position itself only on closing.
TEST_F(PitDWorksheet, WorksOutTheDeductibleInterest) {
    const struct {
        const char *kredyt, *odsetki, *odliczenie;
    } cases[] = {
        {"200000", "12000", "12000.00"}, {"651980", "10000", "5000.00"}, {"325990", "8000", "8000.00"},
        {"0", "9000", "0.00"},           {"", "9000", "0.00"},
    };
    engine::Sumator* okno = otworz();
    ASSERT_NE(okno, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kredyt);
        wpisz(*okno, 2, QString::fromLatin1(c.odsetki));
        wpisz(*okno, 1, QString::fromLatin1(c.kredyt));
        EXPECT_EQ(okno->pole(3)->TrescWidoczna(), QString::fromLatin1(c.odliczenie));
        EXPECT_EQ(dane().Pole(pitd::kOdsetki, 4), QString::fromLatin1(c.odliczenie));
        EXPECT_EQ(dane().Pole(pitd::kOdsetki, 3), okno->pole(2)->TrescWidoczna());
        EXPECT_EQ(dane().W(pitd::kOdsetki), suite::Decimal());
    }
}

// A loan typed below zero is no loan: no share of the interest, and never a negative amount.
TEST(PitDInterest, ALoanBelowZeroGivesNothing) {
    EXPECT_EQ(pitd::odsetkiDoOdliczenia(suite::Decimal(-651980), suite::Decimal(10000), suite::Decimal(325990)),
              suite::Decimal());
    EXPECT_EQ(pitd::odsetkiDoOdliczenia(suite::Decimal(1000000), suite::Decimal(10000), suite::Decimal(325990)),
              suite::D("3259.90"));
}

TEST_F(PitDWorksheet, RetypingTheSameAmountStoresNothing) {
    engine::Sumator* okno = otworz();
    ASSERT_NE(okno, nullptr);
    wpisz(*okno, 1, QStringLiteral("200000"));
    dane().TSub(pitd::kOdsetki, 2, QStringLiteral("1"));
    wpisz(*okno, 1, QStringLiteral("200000"));
    EXPECT_EQ(dane().Pole(pitd::kOdsetki, 2), QStringLiteral("1"));
}

// Closing writes the deduction into position 10 and its field, computes PIT/D through to the
// PIT-37 part, gives the field its focus back; the worksheet shows its rows again next time.
TEST_F(PitDWorksheet, ClosingComputesThePositionAndReturnsToTheField) {
    engine::Sumator* okno = otworz();
    ASSERT_NE(okno, nullptr);
    wpisz(*okno, 1, QStringLiteral("651980"));
    wpisz(*okno, 2, QStringLiteral("10000"));
    testsupport::pisz(QStringLiteral("<X>"));
    EXPECT_EQ(engine::session().FSum, nullptr);
    EXPECT_EQ(dane().W(pitd::kOdsetki), suite::Decimal(5000));
    EXPECT_EQ(strona().pole(pitd::kPoleOdsetek)->TrescWidoczna(), QStringLiteral("5000.00"));
    EXPECT_EQ(strona().pole(16)->TrescWidoczna(), QStringLiteral("5000.00")) << "position 12, for PIT-37";
    EXPECT_EQ(strona().aktPole, pitd::kPoleOdsetek);

    okno = otworz();
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->W(1), suite::Decimal(651980));
    EXPECT_EQ(okno->pole(3)->TrescWidoczna(), QStringLiteral("5000.00"));
}

} // namespace
