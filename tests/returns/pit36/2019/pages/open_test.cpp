// PIT-36 opened in the program's form window offscreen, as the forms tree opens it: eight pages
// filled from the set, amounts typed on page 2 computed through to pages 3 to 5, the
// exemption year and the child-relief part following what is ticked and typed, the check
// before printing, and the printed form's text where the paper form has it.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/IdentifierCheck.h"
#include "tests/support/PdfWords.h"
#include "tests/support/ProgramTest.h"

#include "document/Serializator.h"
#include "editions/2019/Edition2019.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/DrawTarget.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/window/FormWindow.h"
#include "frame/Program.h"
#include "returns/pit36/2019/open/Pit36Opener.h"
#include "returns/pit36/2019/pages/Pit36Pages.h"
#include "suite/Dialogs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Pit36Open : public testsupport::ProgramTest {
  protected:
    void SetUp() override { uruchomProgram(editions::registerForms2019); }
    // A set in settlement mode `mode` with the taxpayer's PIT-36 (and the spouse's when separately).
    void openSet(int mode, int children = 0) {
        set = nowyZestaw(mode);
        set->lPit36[1] = true;
        set->lPit36[2] = mode == 3;
        set->StworzFormularze();
        if (children > 0) set->UstalLiczbeDzieci(children);
    }
    engine::Formularz& page(int n) const { return *engine::session().F[n - 1]; }
    engine::FormularzDane& fd() const { return *engine::session().oAktywnyFormularzDane; }
    // Types into a page field and leaves it, as the page's change block hears of it.
    void type(int strona, int pole, const QString& text) {
        page(strona).pole(pole)->tresc = text;
        page(strona).Zmiana(strona, pole, nullptr, nullptr);
    }

    std::shared_ptr<engine::FormularzZestawienie> set;
};

TEST_F(Pit36Open, OpensEightPagesByItsFormTypeAndComputesAsTheUserTypes) {
    openSet(1);
    engine::oknoFormularza().TypFormularza = pit36::kTypPit36;
    engine::oknoFormularza().KtoSklada = 0;
    engine::UruchomFormularzAktualny();
    engine::FormSession& s = engine::session();
    ASSERT_TRUE(s.JestFormularz);
    ASSERT_EQ(s.F.size(), 8);
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(page(n).nr, n);
        EXPECT_EQ(page(n).nrmax, 8);
    }
    EXPECT_EQ(s.oAktywnyFormularzDane, set->ZnajdzFormularz(1, QStringLiteral("PIT36")));
    EXPECT_EQ(engine::oknoFormularza().FormKolor, engine::kolorRGB(120, 240, 120));
    EXPECT_EQ(page(1).pole(8)->tresc, QStringLiteral("2019")); // the year, written by the computation

    type(2, 29, QStringLiteral("100000")); // position 63: employment revenue
    type(2, 30, QStringLiteral("3000"));   // 64: costs
    type(2, 33, QStringLiteral("800"));    // 67: advance
    EXPECT_EQ(fd().W(65), suite::Decimal(97000));
    EXPECT_EQ(page(2).pole(31)->tresc, fd().Pole(65)); // income, page 2
    EXPECT_EQ(page(3).pole(8)->tresc, fd().Pole(118)); // total income, page 3 field k is 110 + k
    EXPECT_EQ(fd().W(118), suite::Decimal(97000));
    EXPECT_EQ(page(4).pole(28)->tresc, fd().Pole(221)); // income to tax, page 4 field k is 193 + k
    EXPECT_EQ(page(4).pole(32)->tresc, fd().Pole(225)); // the tax
    EXPECT_GT(fd().W(225), suite::Decimal(0));
    EXPECT_EQ(page(5).pole(6)->tresc, fd().Pole(239)); // advances due
    EXPECT_EQ(fd().W(239), suite::Decimal(800));
    EXPECT_FALSE(page(2).pole(31)->editable);
}

TEST_F(Pit36Open, JointSettlementOpensTheJointReturnForEitherPerson) {
    openSet(2);
    ASSERT_TRUE(pit36::UruchomPit36(1));
    EXPECT_EQ(engine::oknoFormularza().KtoSklada, 0);
    EXPECT_EQ(engine::session().oAktywnyFormularzDane, set->ZnajdzFormularz(1, QStringLiteral("PIT36")));
    EXPECT_EQ(page(1).pole(9)->tresc, QStringLiteral("2"));
    EXPECT_TRUE(page(1).pole(4)->editable);  // spouse's identifier
    EXPECT_TRUE(page(3).pole(10)->editable); // spouse's table E.2
}

TEST_F(Pit36Open, SeparateSettlementOpensTheSpousesOwnReturn) {
    openSet(3);
    ASSERT_TRUE(pit36::UruchomPit36(1));
    EXPECT_EQ(engine::oknoFormularza().KtoSklada, 1);
    EXPECT_EQ(engine::session().oAktywnyFormularzDane, set->ZnajdzFormularz(2, QStringLiteral("PIT36")));
    EXPECT_FALSE(page(1).pole(4)->editable);
    EXPECT_FALSE(page(3).pole(10)->editable);
}

TEST_F(Pit36Open, NoReturnForThePersonOpensNothing) {
    openSet(1);
    EXPECT_FALSE(pit36::UruchomPit36(1));
    EXPECT_FALSE(engine::session().JestFormularz);
}

// The exemption year of position 58 is typed only while its box in row 4 of part C is ticked;
// unticking empties it again.
TEST_F(Pit36Open, ExemptionYearFollowsItsTick) {
    openSet(1);
    ASSERT_TRUE(pit36::UruchomPit36(0));
    EXPECT_FALSE(page(2).pole(23)->editable);
    type(2, 7, QStringLiteral("1")); // position 42
    EXPECT_TRUE(page(2).pole(23)->editable);
    EXPECT_FALSE(page(2).pole(24)->editable);
    type(2, 23, QStringLiteral("2017"));
    EXPECT_EQ(fd().Pole(58, 1), QStringLiteral("2017"));
    type(2, 7, QStringLiteral("0"));
    EXPECT_FALSE(page(2).pole(23)->editable);
    EXPECT_EQ(fd().Pole(58, 1), QString());
    EXPECT_EQ(page(2).pole(23)->tresc, QString());
}

// Part M: with children and both pairs of amounts non-zero it shows its zeros; when it turns
// blank it empties the computed amounts but keeps the contributions shown; without children
// the contributions are hidden, still kept.
TEST_F(Pit36Open, ChildReliefPartKeepsTheContributions) {
    openSet(1, 1);
    ASSERT_TRUE(pit36::UruchomPit36(0));
    engine::CPole* skladki = page(6).pole(1);
    skladki->tresc = QStringLiteral("5000"); // 346, while 348 and 349 are 0
    pit36::USTAWPOLADZIECIPIT36();
    EXPECT_EQ(skladki->typ, 3);
    EXPECT_EQ(skladki->tresc, QStringLiteral("5000"));
    EXPECT_FALSE(page(6).pole(5)->zerowpis); // blank: 350 shows no zero

    page(6).pole(3)->tresc = QStringLiteral("700"); // 348
    EXPECT_TRUE(pit36::USTAWPOLADZIECIPIT36());
    EXPECT_TRUE(page(6).pole(5)->zerowpis);
    EXPECT_FALSE(page(6).pole(2)->zerowpis);     // the spouse's only when settling jointly
    EXPECT_FALSE(pit36::USTAWPOLADZIECIPIT36()); // no change the second time

    set->aDzieci.clear();
    EXPECT_TRUE(pit36::USTAWPOLADZIECIPIT36());
    EXPECT_EQ(skladki->typ, -2);                       // hidden
    EXPECT_EQ(skladki->tresc, QStringLiteral("5000")); // not erased
    EXPECT_EQ(page(6).pole(3)->tresc, QString());      // the computed difference is
    EXPECT_FALSE(page(6).pole(5)->zerowpis);

    set->UstalLiczbeDzieci(1);
    pit36::USTAWPOLADZIECIPIT36();
    EXPECT_EQ(skladki->typ, 3); // back with a child
}

// Opening switches part M by the set's children and its amounts. Without a child the
// contributions field (346) is hidden and nothing shows zeros. With one child all year, 2 000
// of social insurance (188) and no tax, 346 reads 2 000.00 and the relief of 12 x 92.67 =
// 1 112.04 is all unused (348): both pairs hold an amount, so the row shows its zeros.
TEST_F(Pit36Open, OpeningSwitchesPartMByTheChildrenAndAmounts) {
    for (const int dzieci : {0, 1}) {
        SCOPED_TRACE(dzieci);
        openSet(1);
        if (dzieci > 0) set->aDzieci = {engine::FormularzZestawienie::PustyWierszDzieci()};
        set->ZnajdzFormularz(1, QStringLiteral("PIT36"))->TSub(188, 2, QStringLiteral("2000.00"));
        ASSERT_TRUE(pit36::UruchomPit36(0));
        const engine::FormularzDanePole* m = fd().Sub(346, 1);
        ASSERT_NE(m, nullptr);
        const auto pole = [&](int i) { return page(m->nStrona).pole(m->nPole + i); };
        EXPECT_EQ(pole(0)->typ, dzieci > 0 ? 3 : -2);
        EXPECT_EQ(pole(4)->zerowpis, dzieci > 0);
        if (dzieci > 0) EXPECT_EQ(fd().Pole(348), QStringLiteral("1112.04"));
    }
}

// With the additional totals off, moving onto a contribution field shows the sum of its first
// three rows, so that the total can be typed over.
TEST_F(Pit36Open, FocusOnAContributionShowsItsFirstRows) {
    openSet(1);
    ASSERT_TRUE(pit36::UruchomPit36(0));
    fd().TSub(188, 2, QStringLiteral("100"));
    fd().TSub(188, 3, QStringLiteral("50"));
    fd().TSub(188, 4, QStringLiteral("25"));
    page(3).NaZmianePola(3, 78, 1, nullptr);
    EXPECT_EQ(page(3).pole(78)->tresc, QStringLiteral("175.00"));
    page(3).pole(77)->tresc = QStringLiteral("9");
    page(3).NaZmianePola(3, 77, 78, nullptr); // 187 is no contribution
    EXPECT_EQ(page(3).pole(77)->tresc, QStringLiteral("9"));
}

class Pit36Check : public Pit36Open, public ::testing::WithParamInterface<testsupport::IdentifierCase> {};

TEST_P(Pit36Check, NamesTheEmptyIdentifiers) {
    openSet(GetParam().mode);
    ASSERT_TRUE(pit36::UruchomPit36(0));
    const auto [form, missing] = testsupport::checkIdentifiers(GetParam());
    EXPECT_EQ(form, QStringLiteral("PIT-36"));
    EXPECT_EQ(missing, GetParam().missing);
}

INSTANTIATE_TEST_SUITE_P(Identifiers, Pit36Check, ::testing::ValuesIn(testsupport::identifierCases()));

using testsupport::Slowo;
using testsupport::znajdz;

TEST_F(Pit36Open, PrintsEightPagesWithTheTextWhereThePaperFormHasIt) {
    openSet(1);
    ASSERT_TRUE(pit36::UruchomPit36(0));
    page(1).pole(2)->tresc = QStringLiteral("5260001246");
    type(2, 29, QStringLiteral("10000"));
    type(2, 30, QStringLiteral("3000"));
    const QString pdf = dir.filePath(QStringLiteral("pit36.pdf"));
    dialogs->fileNames.push_back(pdf);
    engine::DRUKUJFORMULARZ();
    ASSERT_TRUE(QFileInfo::exists(pdf));

    const QList<Slowo> slowa = testsupport::slowaPdf(pdf);
    ASSERT_FALSE(slowa.isEmpty()) << "pdftotext gave nothing";
    EXPECT_EQ(testsupport::stronPdf(slowa), 8);
    for (int n = 1; n <= 8; ++n)
        EXPECT_NE(znajdz(slowa, n, QStringLiteral("%1/8").arg(n)), nullptr) << n;

    // Page 1: the form's code in the title band, between the band's first note and the
    // heading, at its place from the left edge. The sheet's scale is read off two words whose
    // places are known: the banner at x 165 and the page number at x 1850.
    const Slowo* baner = znajdz(slowa, 1, QStringLiteral("VIZORU"));
    const Slowo* numer = znajdz(slowa, 1, QStringLiteral("1/8"));
    const Slowo* kod = nullptr;
    for (const Slowo& w : slowa)
        if (w.strona == 1 && w.tekst == QStringLiteral("PIT-36") && (!kod || w.y < kod->y)) kod = &w;
    const Slowo* uwaga = znajdz(slowa, 1, QStringLiteral("Prawidłowe"));
    const Slowo* naglowek = znajdz(slowa, 1, QStringLiteral("ZEZNANIE"));
    ASSERT_TRUE(baner && numer && kod && uwaga && naglowek);
    const double jednostka = (numer->x - baner->x) / (1850 - 165);
    EXPECT_NEAR(165 + (kod->x - baner->x) / jednostka, 185, 15);
    EXPECT_GT(kod->y, uwaga->y);
    EXPECT_LT(kod->y, naglowek->y);

    // Page 2, row 1 of E.1: the typed revenue in column b and the computed income in column d,
    // on one line, and the captions of the table's first and last cells.
    const Slowo* przychod = znajdz(slowa, 2, QStringLiteral("10"));
    ASSERT_NE(przychod, nullptr);
    const Slowo* dochod = znajdz(slowa, 2, QStringLiteral("7"), przychod->y);
    ASSERT_NE(dochod, nullptr);
    const auto naStronie = [&](const Slowo& w) { return 165 + (w.x - baner->x) / jednostka; };
    EXPECT_GT(naStronie(*przychod), 680);
    EXPECT_LT(naStronie(*przychod), 930);
    EXPECT_GT(naStronie(*dochod), 1180);
    EXPECT_LT(naStronie(*dochod), 1430);
    EXPECT_NE(znajdz(slowa, 2, QStringLiteral("63.")), nullptr);
    EXPECT_NE(znajdz(slowa, 2, QStringLiteral("110.")), nullptr);
    EXPECT_NE(znajdz(slowa, 3, QStringLiteral("193.")), nullptr);
    EXPECT_NE(znajdz(slowa, 4, QStringLiteral("233.")), nullptr);
    EXPECT_NE(znajdz(slowa, 8, QStringLiteral("Pouczenia")), nullptr);
}

} // namespace

#include "forms/engine/page/PageSession.h"
#include "forms/engine/page/RecordingTarget.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/TotalsWindows.h"
#include "returns/pit36/Pit36Compute.h"
#include "returns/pit36/Pit36Pozycje.h"
#include "returns/pit36/2019/Pit36Rok.h"
#include "returns/pit36/Pit36Record.h"
#include "returns/pit36/totals/Pit36Totals.h"
#include "suite/Rounding.h"

#include <algorithm>
#include <vector>

namespace {

// The totals windows of PIT-36 over the open form, through the form window's frame.
class Pit36Totals : public Pit36Open {
  protected:
    void open(int mode, bool additional) {
        openSet(mode);
        set->lDodatkoweSumatory = additional;
        ASSERT_TRUE(pit36::UruchomPit36(0));
    }
    // Opens window `numer` over field `pole` of page `strona` as a click on the field does.
    engine::Sumator* window(int numer, int strona, int pole) {
        engine::Sumator* w = engine::ZROBSUMATOR(numer, strona, pole);
        if (w) {
            page(strona).FormSum = w;
            page(strona).AktSum = true;
        }
        return w;
    }
    int close(engine::Sumator& w) { return engine::ZAKONCZSUMATOR(w, nullptr, nullptr); }
    // Draws the window's background into `target`, in units of the window's own place.
    static void drawBackground(engine::Sumator& w, engine::RecordingTarget& target) {
        engine::pageSession().oDruk = nullptr;
        w.oPSForm = &target;
        w.X = w.Y = 0;
        w.Tlo(w);
    }
};

struct WindowCase {
    int mode;
    bool additional;
    int numer, strona, pole;
    int columns, rows, focus;
    QList<bool> editable; // first row, by column
};

class Pit36TotalsWindow : public Pit36Totals, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(Pit36TotalsWindow, OpensByTheFormTypeWithItsGrid) {
    const WindowCase& c = GetParam();
    open(c.mode, c.additional);
    engine::Sumator* w = window(c.numer, c.strona, c.pole);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ilSum, c.columns);
    EXPECT_EQ(w->ilM, c.rows);
    EXPECT_EQ(w->aktPole, c.focus);
    EXPECT_EQ(w->wejsciowe, c.pole);
    for (int col = 1; col <= c.columns; ++col)
        EXPECT_EQ(w->pole(col)->editable, c.editable[col - 1]) << "column " << col;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Pit36TotalsWindow,
    ::testing::Values(
        // Employment from its costs field (64, page 2 field 30): focus on row 1, column 2.
        WindowCase{1, true, 10, 2, 30, 5, 10, 2, {true, true, false, false, true}},
        WindowCase{1, true, 12, 2, 36, 3, 10, 1, {true, false, true}},      // pensions from 70
        WindowCase{1, true, 13, 2, 43, 1, 10, 1, {true}},                   // business advance, 77
        WindowCase{1, true, 21, 2, 73, 4, 10, 1, {true, true, true, true}}, // unregistered activity, 107
        WindowCase{2, true, 50, 3, 11, 5, 10, 2, {true, true, false, false, true}}, // spouse's 121
        WindowCase{1, false, 3, 3, 78, 1, 3, 1, {true}},       // contributions, three rows
        WindowCase{2, true, 3, 3, 79, 2, 10, 2, {true, true}}, // the spouse's column
        WindowCase{2, false, 1, 4, 35, 2, 5, 2, {true, true}}, // foreign tax from 228
        WindowCase{2, false, 2, 4, 30, 2, 1, 2, {false, false}}, // foreign income from 223: PIT/ZG's
        WindowCase{1, false, 7, 3, 75, 1, 1, 1, {true}}));     // sources of losses

TEST_F(Pit36Totals, IncomeAndLossAreDerivedRowByRow) {
    open(1, true);
    engine::Sumator* w = window(10, 2, 29);
    ASSERT_NE(w, nullptr);
    w->pole(1)->tresc = QStringLiteral("1000");
    w->pole(2)->tresc = QStringLiteral("1500");
    w->pole(6)->tresc = QStringLiteral("1500");
    w->pole(7)->tresc = QStringLiteral("1000");
    pit36::ZMIANASUMATORPIT36(*w, 7);
    EXPECT_EQ(w->W(3), suite::Decimal(0));
    EXPECT_EQ(w->W(4), suite::Decimal(500));
    EXPECT_EQ(w->W(8), suite::Decimal(500));
    EXPECT_EQ(w->W(9), suite::Decimal(0));
}

TEST_F(Pit36Totals, ClosingStoresTheRowsTotalsAndRecomputes) {
    open(1, true);
    engine::Sumator* w = window(10, 2, 29);
    ASSERT_NE(w, nullptr);
    w->pole(1)->tresc = QStringLiteral("1000");
    w->pole(6)->tresc = QStringLiteral("234.50");
    w->pole(2)->tresc = QStringLiteral("200");
    EXPECT_EQ(close(*w), 29);
    EXPECT_FALSE(page(2).AktSum);
    EXPECT_EQ(engine::session().FSum, nullptr);
    EXPECT_EQ(fd().W(63), suite::Decimal::parse(u"1234.50"));
    EXPECT_EQ(fd().W(64), suite::Decimal(200));
    EXPECT_EQ(fd().W(65), suite::Decimal::parse(u"1034.50")); // recomputed
    EXPECT_EQ(fd().W(118), suite::Decimal::parse(u"1034.50"));
    EXPECT_EQ(page(2).pole(29)->tresc, fd().Pole(63));
    EXPECT_EQ(fd().Pole(63, 3), QStringLiteral("234.50")); // the rows stay stored
}

// Foreign tax: the deduction is the tax paid abroad up to the share of the tax that the
// foreign income bears in the total income; the foreign income counts up to the income.
TEST_F(Pit36Totals, ForeignTaxIsCappedByTheLimit) {
    open(1, false);
    type(2, 29, QStringLiteral("100000"));
    const suite::Decimal podatek = pit36::POLICZPIT36PODATEK(pit36::kPit36_2019, fd());
    engine::Sumator* w = window(1, 4, 34);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->W(2), suite::Decimal(100000));
    w->pole(1)->tresc = QStringLiteral("20000");
    pit36::ZMIANASUMATORPIT36(*w, 1);
    const suite::Decimal limit = w->W(4);
    EXPECT_EQ(suite::numberText(limit, 2),
              suite::numberText(podatek * suite::Decimal(20000) / suite::Decimal(100000), 2));
    w->pole(3)->tresc = QStringLiteral("99999");
    pit36::ZMIANASUMATORPIT36(*w, 3);
    EXPECT_EQ(w->W(5), limit);
    w->pole(1)->tresc = QStringLiteral("250000"); // above the income: counts as the income
    pit36::ZMIANASUMATORPIT36(*w, 1);
    EXPECT_EQ(w->W(1), suite::Decimal(100000));
    EXPECT_EQ(suite::numberText(w->W(4), 2), suite::numberText(podatek, 2));
    const suite::Decimal odliczenie = w->W(5);
    close(*w);
    EXPECT_EQ(fd().WSub(227, 4), odliczenie);
    EXPECT_EQ(fd().Pole(227, 2), QStringLiteral("100000.00"));
}

TEST_F(Pit36Totals, LossesWindowOfOneRowLeavesTheSpousesTextAlone) {
    open(1, false);
    fd().TSub(185, 3, QStringLiteral("najem 2017"));
    engine::Sumator* w = window(7, 3, 75);
    ASSERT_NE(w, nullptr);
    w->pole(1)->tresc = QStringLiteral("działalność 2018");
    close(*w);
    EXPECT_EQ(fd().Pole(185, 2), QStringLiteral("działalność 2018"));
    EXPECT_EQ(fd().Pole(185, 3), QStringLiteral("najem 2017"));
}

TEST_F(Pit36Totals, SwitchingOnMakesAContributionItsOwnFirstRow) {
    open(1, false);
    type(2, 29, QStringLiteral("100000")); // income, so that no limit caps the contributions
    fd().T(188, QStringLiteral("1200"));
    for (int sub = 2; sub <= fd().LiczbaSubPol(188); ++sub)
        fd().TSub(188, sub, QString());
    set->lDodatkoweSumatory = true;
    pit36::ZMIENIONODODATKOWESUMATORYPIT36(fd(), true);
    EXPECT_EQ(fd().W(188), suite::Decimal(1200));
    EXPECT_EQ(fd().WSub(188, 2), suite::Decimal(1200));
    for (int sub = 3; sub <= fd().LiczbaSubPol(188); ++sub)
        EXPECT_EQ(fd().WSub(188, sub), suite::Decimal(0)) << sub;
}

// Rows entered with additional totals on stay counted after the switch off, and opening and
// closing the three-row window must not drop the rows it does not show.
TEST_F(Pit36Totals, ClosingTheThreeRowWindowKeepsTheRowsItDoesNotShow) {
    open(1, true);
    // Read uncapped: without income the contributions count as 0.
    engine::Sumator* w = window(3, 3, 78);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->ilM, 10);
    for (int r = 1; r <= 5; ++r)
        w->pole(r)->tresc = QStringLiteral("100");
    close(*w);
    ASSERT_EQ(fd().WNOgr(188), suite::Decimal(500));

    set->lDodatkoweSumatory = false;
    pit36::ZMIENIONODODATKOWESUMATORYPIT36(fd(), false);
    ASSERT_EQ(fd().WNOgr(188), suite::Decimal(500));
    w = window(3, 3, 78);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->ilM, 3);
    close(*w);
    EXPECT_EQ(fd().WSub(188, 5), suite::Decimal(100));
    EXPECT_EQ(fd().WSub(188, 6), suite::Decimal(100));
    EXPECT_EQ(fd().WNOgr(188), suite::Decimal(500));
}

// What a window draws: its column and row titles by the window and the additional-totals switch.
struct TitlesCase {
    int mode;
    bool additional;
    int numer, strona, pole;
    QList<const char*> texts;
};

class Pit36TotalsTitles : public Pit36Totals, public ::testing::WithParamInterface<TitlesCase> {};

TEST_P(Pit36TotalsTitles, DrawsItsTitles) {
    const TitlesCase& c = GetParam();
    open(c.mode, c.additional);
    engine::Sumator* w = window(c.numer, c.strona, c.pole);
    ASSERT_NE(w, nullptr);
    engine::RecordingTarget target;
    drawBackground(*w, target);
    const QStringList texts = target.texts();
    for (const char* t : c.texts)
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
}

INSTANTIATE_TEST_SUITE_P(
    Titles, Pit36TotalsTitles,
    ::testing::Values(
        TitlesCase{1, true, 10, 2, 29, {"Przychód", "Koszt", "Dochód", "Strata", "Podatek", "Źródło 1", "Źródło 10"}},
        TitlesCase{1, true, 12, 2, 36, {"Przychód", "Dochód", "Podatek"}},
        TitlesCase{1, false, 3, 3, 78, {"Podatnik", "Wprowadzone", "PIT-11", "TV"}},
        TitlesCase{2, false, 1, 4, 34,
                   {"Podatnik", "Małżonek", "Łączny dochód (suma kwot z poz. 118, 175, 177 i 178)",
                    "Przysługujące odliczenie (do wysokości limitu)",
                    "W przypadku uzyskania dochodów zza granicy, proszę zapoznać się",
                    "W przypadku otrzymywania dochodów z zagranicy, podatnik powinien wypełnić PIT/ZG."}},
        TitlesCase{1, false, 1, 4, 34, {"Łączny dochód (suma kwot z poz. 118 i 175)"}},
        TitlesCase{2, false, 7, 3, 75, {"Podatnik", "Małżonek"}}));

// Every window's cells stand in the grid its background draws: no line through a cell, each
// column of cells in its own grid column right of the labels, under that column's head.
struct GridSegment {
    QPointF a, b; // page units
    bool pionowy() const { return a.x() == b.x(); }
};

std::vector<GridSegment> gridSegments(const engine::RecordingTarget& target, const engine::Sumator& w) {
    const auto strony = [&w](QPointF p) { return QPointF(p.x() * w.pX / w.wX, p.y() * w.pY / w.wY); };
    std::vector<GridSegment> r;
    for (const auto& op : target.ops) {
        const QPointF a = strony(op.a), b = strony(op.b);
        if (op.kind == engine::RecordingTarget::Op::Line) r.push_back({a, b});
        if (op.kind != engine::RecordingTarget::Op::Box) continue;
        r.push_back({a, {a.x(), b.y()}});
        r.push_back({{b.x(), a.y()}, b});
        r.push_back({a, {b.x(), a.y()}});
        r.push_back({{a.x(), b.y()}, b});
    }
    return r;
}

class Pit36TotalsGrid : public Pit36Totals, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(Pit36TotalsGrid, CellsStandInTheColumnsTheBackgroundDraws) {
    open(GetParam().first, GetParam().second);
    QList<int> numery{1, 2, 3, 4, 5, 6, 7};
    for (int n = 0; n < pit36::kGrupDochodow; ++n)
        numery << 10 + n << 50 + n;
    for (int numer : numery) {
        SCOPED_TRACE(numer);
        engine::Sumator* w = window(numer, 2, 29);
        ASSERT_NE(w, nullptr);
        engine::RecordingTarget target;
        drawBackground(*w, target);
        const std::vector<GridSegment> linie = gridSegments(target, *w);
        const double szerokosc = w->wXX * w->pX / w->wX;
        double poprzedniaPrawa = 0;
        for (int c = 1; c <= w->ilSum; ++c) {
            double lewa = -1, prawa = 1e9;
            for (int r = 1; r <= w->ilM; ++r) {
                SCOPED_TRACE(QStringLiteral("row %1 column %2").arg(r).arg(c).toStdString());
                const engine::CPole& f = *w->pole((r - 1) * w->ilSum + c);
                const double x0 = f._pos.x(), x1 = x0 + f._size.width();
                const double y0 = f._pos.y(), y1 = y0 + f._size.height();
                EXPECT_LE(x1, szerokosc);
                double l = -1, p = 1e9;
                for (const GridSegment& s : linie) {
                    const double lo = s.pionowy() ? std::min(s.a.y(), s.b.y()) : std::min(s.a.x(), s.b.x());
                    const double hi = s.pionowy() ? std::max(s.a.y(), s.b.y()) : std::max(s.a.x(), s.b.x());
                    if (s.pionowy()) {
                        const double x = s.a.x();
                        EXPECT_FALSE(x > x0 && x < x1 && lo < y1 && hi > y0) << "a line at x " << x;
                        if (lo <= y0 && hi >= y1) {
                            if (x <= x0) l = std::max(l, x);
                            if (x >= x1) p = std::min(p, x);
                        }
                    } else {
                        const double y = s.a.y();
                        EXPECT_FALSE(y > y0 && y < y1 && lo < x1 && hi > x0) << "a line at y " << y;
                    }
                }
                EXPECT_GT(l, 0) << "in the labels' column";
                if (r == 1) {
                    lewa = l;
                    prawa = p;
                } else {
                    EXPECT_EQ(l, lewa);
                    EXPECT_EQ(p, prawa);
                }
            }
            EXPECT_GE(lewa, poprzedniaPrawa) << "column " << c << " shares a grid column";
            poprzedniaPrawa = prawa;
            const QString glowka = engine::nazwySumatora().sumatornazwy.value(c - 1);
            if (glowka.isEmpty()) continue;
            bool podGlowka = false;
            for (const auto& op : target.of(engine::RecordingTarget::Op::Text)) {
                const double x = op.a.x() * w->pX / w->wX;
                podGlowka |= op.text == glowka && x >= lewa && x < prawa;
            }
            EXPECT_TRUE(podGlowka) << glowka.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Settlements, Pit36TotalsGrid,
                         ::testing::Values(std::pair(1, false), std::pair(2, true)));

TEST_F(Pit36Totals, OpeningWithTheOptionOnRetotalsTheIncomeTable) {
    openSet(1);
    set->lDodatkoweSumatory = true;
    engine::FormularzDane& dane = *set->ZnajdzFormularz(1, QStringLiteral("PIT36"));
    dane.TSub(63, 1, QStringLiteral("5"));
    dane.TSub(63, 2, QStringLiteral("700"));
    dane.TSub(63, 3, QStringLiteral("300"));
    ASSERT_TRUE(pit36::UruchomPit36(0));
    EXPECT_EQ(dane.W(63), suite::Decimal(1000));
    EXPECT_EQ(dane.W(65), suite::Decimal(1000));
    EXPECT_EQ(page(2).pole(29)->tresc, dane.Pole(63));
}

TEST_F(Pit36Totals, OtherFormsWindowsAreNotServed) {
    open(1, true);
    EXPECT_EQ(window(23, 2, 29), nullptr);
    EXPECT_EQ(window(8, 2, 29), nullptr);
}

} // namespace
