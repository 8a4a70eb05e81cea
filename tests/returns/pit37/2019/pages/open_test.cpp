// PIT-37 opened in the program's form window offscreen, as the forms tree opens it: four pages
// filled from the set, an amount typed on page 2 computed through to page 3, the check before
// printing, and the printed form's text where the paper form has it.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/IdentifierCheck.h"
#include "tests/support/OnePersonReturnTests.h"
#include "tests/support/PdfWords.h"
#include "tests/support/ProgramTest.h"

#include "editions/2019/Edition2019.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/window/FormWindow.h"
#include "document/Serializator.h"
#include "frame/Program.h"
#include "returns/pit37/2019/open/Pit37Opener.h"
#include "returns/pit37/open/Pit37Opener.h"
#include "suite/Dialogs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Pit37Open : public testsupport::JednoZeznanieTest<&engine::FormularzZestawienie::lPit37> {
  protected:
    // A set in settlement mode `mode` with the taxpayer's PIT-37 (and the spouse's when separately).
    void openSet(int mode) { JednoZeznanieTest::openSet(mode, true, mode == 3); }
};

TEST_F(Pit37Open, OpensFourPagesByItsFormTypeAndComputesAsTheUserTypes) {
    openSet(1);
    // Opened by its form type, as the window reopens the current form.
    engine::oknoFormularza().TypFormularza = pit37::kTypPit37;
    engine::oknoFormularza().KtoSklada = 0;
    engine::UruchomFormularzAktualny();
    engine::FormSession& s = engine::session();
    ASSERT_TRUE(s.JestFormularz);
    ASSERT_EQ(s.F.size(), 4);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(page(n).nr, n);
        EXPECT_EQ(page(n).nrmax, 4);
    }
    EXPECT_EQ(s.oAktywnyFormularzDane, set->ZnajdzFormularz(1, QStringLiteral("PIT37")));
    EXPECT_EQ(page(1).pole(8)->tresc, QStringLiteral("2019")); // the year, written by the computation

    type(2, 5, QStringLiteral("10000")); // position 40: revenue
    type(2, 6, QStringLiteral("3000"));  // position 41: costs
    type(2, 9, QStringLiteral("800"));   // position 44: advances
    engine::FormularzDane& fd = *s.oAktywnyFormularzDane;
    EXPECT_EQ(fd.W(42), suite::Decimal(7000));
    EXPECT_EQ(page(2).pole(7)->tresc, fd.Pole(42));  // income on page 2
    EXPECT_EQ(page(2).pole(36)->tresc, fd.Pole(71)); // total income
    EXPECT_EQ(page(3).pole(6)->tresc, fd.Pole(111)); // income after deductions, page 3
    EXPECT_EQ(fd.W(111), suite::Decimal(7000));
    EXPECT_FALSE(page(3).pole(6)->editable);
}

TEST_F(Pit37Open, JointSettlementOpensTheJointReturnForEitherPerson) {
    openSet(2);
    ASSERT_TRUE(pit37::UruchomPit37(1));
    EXPECT_EQ(engine::oknoFormularza().KtoSklada, 0);
    EXPECT_EQ(engine::session().oAktywnyFormularzDane, set->ZnajdzFormularz(1, QStringLiteral("PIT37")));
    EXPECT_TRUE(page(1).pole(28)->editable);
    EXPECT_EQ(page(1).pole(9)->tresc, QStringLiteral("2"));
}

TEST_F(Pit37Open, SeparateSettlementOpensTheSpousesOwnReturn) {
    openSet(3);
    ASSERT_TRUE(pit37::UruchomPit37(1));
    EXPECT_EQ(engine::oknoFormularza().KtoSklada, 1);
    EXPECT_EQ(engine::session().oAktywnyFormularzDane, set->ZnajdzFormularz(2, QStringLiteral("PIT37")));
    EXPECT_FALSE(page(1).pole(28)->editable);
}

TEST_F(Pit37Open, NoReturnForThePersonOpensNothing) {
    openSet(1);
    EXPECT_FALSE(pit37::UruchomPit37(1));
}

class Pit37Check : public Pit37Open, public ::testing::WithParamInterface<testsupport::IdentifierCase> {};

TEST_P(Pit37Check, NamesTheEmptyIdentifiers) {
    openSet(GetParam().mode);
    ASSERT_TRUE(pit37::UruchomPit37(0));
    const auto [form, missing] = testsupport::checkIdentifiers(GetParam());
    EXPECT_EQ(form, QStringLiteral("PIT-37"));
    EXPECT_EQ(missing, GetParam().missing);
}

INSTANTIATE_TEST_SUITE_P(Identifiers, Pit37Check, ::testing::ValuesIn(testsupport::identifierCases()));

} // namespace

namespace {

using testsupport::Slowo;
using testsupport::znajdz;

TEST_F(Pit37Open, PrintsFourPagesWithTheTextWhereThePaperFormHasIt) {
    openSet(1);
    ASSERT_TRUE(pit37::UruchomPit37(0));
    page(1).pole(2)->tresc = QStringLiteral("5260001246");
    type(2, 5, QStringLiteral("10000"));
    type(2, 6, QStringLiteral("3000"));
    const QString pdf = dir.filePath(QStringLiteral("pit37.pdf"));
    dialogs->fileNames.push_back(pdf);
    engine::DRUKUJFORMULARZ();
    ASSERT_TRUE(QFileInfo::exists(pdf));

    const QList<Slowo> slowa = testsupport::slowaPdf(pdf);
    ASSERT_FALSE(slowa.isEmpty()) << "pdftotext gave nothing";
    EXPECT_EQ(testsupport::stronPdf(slowa), 4);

    // Page 1: the title band's heading where the paper form has it, the page number at the foot.
    const Slowo* zeznanie = znajdz(slowa, 1, QStringLiteral("ZEZNANIE"));
    ASSERT_NE(zeznanie, nullptr);
    EXPECT_NEAR(zeznanie->x, 790.0 / 2100, 0.03);
    EXPECT_NEAR(zeznanie->y, (2950.0 - 2440 - 50) / 2950, 0.03);
    EXPECT_NE(znajdz(slowa, 4, QStringLiteral("4/4")), nullptr);

    // Page 2, row 1 of D.1: the typed revenue in column b and the computed income in column d,
    // on one line.
    const Slowo* przychod = znajdz(slowa, 2, QStringLiteral("10"));
    ASSERT_NE(przychod, nullptr);
    const Slowo* dochod = znajdz(slowa, 2, QStringLiteral("7"), przychod->y);
    ASSERT_NE(dochod, nullptr);
    EXPECT_GT(przychod->x, 680.0 / 2100);
    EXPECT_LT(przychod->x, 930.0 / 2100);
    EXPECT_GT(dochod->x, 1180.0 / 2100);
    EXPECT_LT(dochod->x, 1430.0 / 2100);
    EXPECT_NEAR(przychod->y, (2950.0 - 2130 - 50) / 2950, 0.03);
}

} // namespace

#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/TotalsWindows.h"
#include "returns/pit37/totals/Pit37Totals.h"

namespace {

// The totals windows of PIT-37 over the open form.
class Pit37Totals : public Pit37Open {
  protected:
    void open(int mode, bool additional) {
        openSet(mode);
        set->lDodatkoweSumatory = additional;
        ASSERT_TRUE(pit37::UruchomPit37(0));
        fd = engine::session().oAktywnyFormularzDane;
    }
    engine::FormularzDane* fd = nullptr;
};

struct WindowCase {
    int mode;
    bool additional;
    int number, strona, pole; // page number from 1
    int columns, rows, focus;
    QList<bool> editable; // by column
    QString firstHead;
};

class Pit37TotalsWindow : public Pit37Totals, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(Pit37TotalsWindow, OpensByTheFormTypeWithItsGrid) {
    const WindowCase& c = GetParam();
    open(c.mode, c.additional);
    const engine::Sumator* w = engine::ZROBSUMATOR(c.number, c.strona, c.pole);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ilSum, c.columns);
    EXPECT_EQ(w->ilM, c.rows);
    EXPECT_EQ(w->aktPole, c.focus);
    EXPECT_EQ(w->wejsciowe, c.pole);
    for (int col = 1; col <= c.columns; ++col)
        EXPECT_EQ(w->pole(c.columns + col)->editable, c.editable[col - 1]) << "column " << col;
    EXPECT_EQ(engine::nazwySumatora().sumatornazwy[0], c.firstHead);
    EXPECT_EQ(engine::nazwySumatora().sumatornazwywierszy[c.rows - 1], QStringLiteral("Źródło %1").arg(c.rows));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Pit37TotalsWindow,
    ::testing::Values(
        // Window 10 from the "Koszt" field (position 41, page 2 field 6): focus on row 1, column 2.
        WindowCase{1, true, 10, 2, 6, 5, 10, 2, {true, true, false, false, true}, QStringLiteral("Przychód")},
        WindowCase{1, false, 10, 2, 6, 5, 3, 2, {true, true, false, false, true}, QStringLiteral("Przychód")},
        WindowCase{1, true, 12, 2, 12, 3, 10, 1, {true, false, true}, QStringLiteral("Przychód")},
        WindowCase{1, true, 15, 2, 28, 2, 10, 2, {true, true}, QStringLiteral("Przychód")},
        WindowCase{1, true, 1, 3, 1, 1, 10, 1, {true}, QStringLiteral("Podatnik")},
        WindowCase{2, true, 1, 3, 2, 2, 10, 2, {true, true}, QStringLiteral("Podatnik")},
        WindowCase{2, false, 2, 3, 11, 2, 3, 1, {true, true}, QStringLiteral("Wprowadzone")}));

TEST_F(Pit37Totals, UnservedNumbersOpenNothing) {
    open(1, true);
    EXPECT_EQ(engine::ZROBSUMATOR(17, 2, 5), nullptr);
    // PIT-37 has no position that a side calculator writes.
    EXPECT_EQ(engine::ZROBSUMATOR(99, 2, 5), nullptr);
    EXPECT_EQ(engine::ZROBSUMATOR(97, 2, 5), nullptr);
}

TEST_F(Pit37Totals, IncomeAndLossAreDerivedRowByRowNeverNegative) {
    open(1, true);
    engine::Sumator* w = engine::ZROBSUMATOR(10, 2, 5);
    ASSERT_NE(w, nullptr);
    w->pole(1)->tresc = QStringLiteral("100");
    w->pole(2)->tresc = QStringLiteral("150");
    w->pole(6)->tresc = QStringLiteral("150");
    w->pole(7)->tresc = QStringLiteral("100");
    w->Zmiana(w->nr, 7, nullptr, nullptr); // the window's change block reaches the module
    EXPECT_EQ(w->W(3), suite::Decimal(0));
    EXPECT_EQ(w->W(4), suite::Decimal(50));
    EXPECT_EQ(w->W(8), suite::Decimal(50));
    EXPECT_EQ(w->W(9), suite::Decimal(0));
}

TEST_F(Pit37Totals, ClosingStoresTheEntriesTotalsAndRecomputes) {
    open(1, true);
    engine::FormSession& s = engine::session();
    engine::Sumator* w = engine::ZROBSUMATOR(10, 2, 5);
    ASSERT_NE(w, nullptr);
    page(2).FormSum = w;
    page(2).AktSum = true;
    w->pole(1)->tresc = QStringLiteral("1000");
    w->pole(6)->tresc = QStringLiteral("234.50");
    w->pole(2)->tresc = QStringLiteral("200");
    EXPECT_EQ(engine::ZAKONCZSUMATOR(*w, nullptr, nullptr), 5);
    EXPECT_FALSE(page(2).AktSum);
    EXPECT_EQ(s.FSum, nullptr);
    EXPECT_EQ(fd->W(40), suite::Decimal::parse(u"1234.50"));
    EXPECT_EQ(fd->W(41), suite::Decimal(200));
    EXPECT_EQ(fd->W(42), suite::Decimal::parse(u"1034.50")); // recomputed
    EXPECT_EQ(fd->Pole(40, 3), QStringLiteral("234.50")); // the entries stay stored
}

struct SwitchCase {
    const char* revenue; // position 40, which caps the contributions through the income
    const char* amount;
    QList<const char*> entries;
    QList<const char*> after; // entries after the switch-over
};

class Pit37TotalsSwitch : public Pit37Totals, public ::testing::WithParamInterface<SwitchCase> {};

// Switched through the set, as the options menu does, with PIT-37 shown.
TEST_P(Pit37TotalsSwitch, SwitchingOnKeepsAgreeingEntriesElseRestartsFromTheAmount) {
    const SwitchCase& c = GetParam();
    open(1, false);
    type(2, 5, QString::fromUtf8(c.revenue));
    fd->TSub(106, 1, QString::fromUtf8(c.amount));
    for (int i = 0; i < c.entries.size(); ++i)
        fd->TSub(106, i + 2, QString::fromUtf8(c.entries[i]));
    set->PrzelaczDodatkoweSumatory();
    ASSERT_TRUE(set->lDodatkoweSumatory);

    EXPECT_EQ(fd->WNOgr(106), suite::Decimal::parse(QString::fromUtf8(c.amount)));
    for (int i = 0; i < c.after.size(); ++i)
        EXPECT_EQ(fd->WSub(106, i + 2), suite::Decimal::parse(QString::fromUtf8(c.after[i]))) << i;
}

INSTANTIATE_TEST_SUITE_P(Switch, Pit37TotalsSwitch,
                         ::testing::Values(SwitchCase{"100000", "500", {"200", "100"}, {"500", "0"}},
                                           SwitchCase{"100000", "500", {"200", "300"}, {"200", "300"}},
                                           // Held at its cap of 300 by the income: the entries stay.
                                           SwitchCase{"300", "500", {"200", "300"}, {"200", "300"}}));

// Amounts typed straight into page 2 with the option off become each position's only entry
// when it is switched on, and stay when the return is opened again.
TEST_F(Pit37Totals, SwitchingOnKeepsAmountsTypedIntoThePage) {
    open(1, false);
    type(2, 5, QStringLiteral("5000")); // position 40: revenue
    type(2, 9, QStringLiteral("500"));  // position 44: advance
    set->PrzelaczDodatkoweSumatory();
    EXPECT_EQ(fd->WSub(40, 2), suite::Decimal(5000));
    EXPECT_EQ(fd->WSub(44, 2), suite::Decimal(500));

    ASSERT_TRUE(pit37::UruchomPit37(0));
    fd = engine::session().oAktywnyFormularzDane;
    EXPECT_EQ(fd->W(40), suite::Decimal(5000));
    EXPECT_EQ(fd->W(44), suite::Decimal(500));
}

// Sources entered with additional totals on still count after the switch off; opening and
// closing the three-row window must not drop the rows it does not show.
TEST_F(Pit37Totals, ClosingTheThreeRowWindowKeepsTheRowsItDoesNotShow) {
    open(1, true);
    engine::Sumator* w = engine::ZROBSUMATOR(10, 2, 6);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->ilM, 10);
    for (int r = 1; r <= 5; ++r)
        w->pole((r - 1) * w->ilSum + 1)->tresc = QStringLiteral("1000");
    page(2).FormSum = w;
    page(2).AktSum = true;
    engine::ZAKONCZSUMATOR(*w, nullptr, nullptr);
    ASSERT_EQ(fd->W(40), suite::Decimal(5000));

    set->PrzelaczDodatkoweSumatory();
    ASSERT_EQ(fd->W(40), suite::Decimal(5000));
    w = engine::ZROBSUMATOR(10, 2, 6);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->ilM, 3);
    page(2).FormSum = w;
    page(2).AktSum = true;
    engine::ZAKONCZSUMATOR(*w, nullptr, nullptr);
    EXPECT_EQ(fd->WSub(40, 6), suite::Decimal(1000));
    EXPECT_EQ(fd->W(40), suite::Decimal(5000));
}

TEST_F(Pit37Totals, SwitchingOffSetsEachPositionToItsEntries) {
    open(1, true);
    fd->TSub(40, 2, QStringLiteral("100000")); // revenue as a window entry, so that the tax takes the deduction
    fd->TSub(116, 1, QStringLiteral("999"));
    fd->TSub(116, 2, QStringLiteral("120"));
    fd->TSub(116, 3, QStringLiteral("30"));
    set->PrzelaczDodatkoweSumatory();
    EXPECT_EQ(fd->W(40), suite::Decimal(100000));
    EXPECT_EQ(fd->W(116), suite::Decimal(150));
}

} // namespace

namespace {

TEST_F(Pit37Open, SavedSetReopensWithTheTypedAndComputedPositions) {
    document::Serializator dokument(edition, program->registry());
    const std::shared_ptr<engine::FormularzZestawienie> nowy = dokument.nowyPustyZestaw();
    ASSERT_NE(nowy, nullptr);
    nowy->nSklada = 1;
    nowy->lPit37[1] = true;
    nowy->StworzFormularze();
    dokument.utworzonoZestaw();
    ASSERT_TRUE(pit37::UruchomPit37(0));
    type(2, 5, QStringLiteral("10000"));
    type(2, 6, QStringLiteral("3000"));
    const QString plik = dir.filePath(QStringLiteral("zestaw.t19"));
    ASSERT_TRUE(dokument.Zapisz(plik));
    dialogs->answers.push_back(suite::Answer::No); // no question is expected; never save again
    ASSERT_TRUE(dokument.Zamknij());

    ASSERT_TRUE(dokument.Otworz(plik));
    ASSERT_TRUE(pit37::UruchomPit37(0));
    EXPECT_EQ(page(2).pole(5)->tresc, engine::session().oAktywnyFormularzDane->Pole(40));
    EXPECT_EQ(engine::session().oAktywnyFormularzDane->W(40), suite::Decimal(10000));
    EXPECT_EQ(engine::session().oAktywnyFormularzDane->W(42), suite::Decimal(7000));
    EXPECT_EQ(page(2).pole(7)->tresc, engine::session().oAktywnyFormularzDane->Pole(42));
}

} // namespace

namespace {

TEST_F(Pit37Totals, OpeningWithTheOptionOnRetotalsTheIncomeTable) {
    openSet(1);
    set->lDodatkoweSumatory = true;
    engine::FormularzDane& dane = *set->ZnajdzFormularz(1, QStringLiteral("PIT37"));
    dane.TSub(40, 1, QStringLiteral("5"));
    dane.TSub(40, 2, QStringLiteral("700"));
    dane.TSub(40, 3, QStringLiteral("300"));
    ASSERT_TRUE(pit37::UruchomPit37(0));
    EXPECT_EQ(dane.W(40), suite::Decimal(1000));
    EXPECT_EQ(dane.W(42), suite::Decimal(1000));
}

} // namespace
