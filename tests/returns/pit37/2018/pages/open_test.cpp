// The 2018 PIT-37 in the 2018 program's form window offscreen: opened by its form type on four
// tabs, typed amounts computed across the pages, the typed 1% and child-relief contributions
// kept, the identifier check before printing and the printed pages' boxes.
#include "tests/support/IdentifierCheck.h"
#include "tests/support/OnePersonReturnTests.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/CPole.h"
#include "returns/pit37/2018/open/Pit37Opener.h"
#include "returns/pit37/2018/pages/Pit37Pages.h"
#include "returns/pit37/open/Pit37Opener.h"
#include "forms/sections/page/Sections.h"
#include "tests/support/PdfWords.h"

namespace {

class Pit37Open2018 : public testsupport::JednoZeznanieTest<&engine::FormularzZestawienie::lPit37> {
  protected:
    Pit37Open2018() : JednoZeznanieTest(editions::edition2018(), editions::registerForms2018) {}
    void openSet(int mode) { JednoZeznanieTest::openSet(mode, true, mode == 3); }
    // The field's text changed as the user leaves it: the page's change block runs.
    void leave(int strona, int pole, const QString& text) {
        engine::CPole& f = *page(strona).pole(pole);
        f.poptresc = f.TrescWidoczna();
        f.tresc = text;
        page(strona).Zmiana(strona, pole, nullptr, nullptr);
    }
};

TEST_F(Pit37Open2018, OpensFourPagesByItsFormTypeAndComputesAcrossThem) {
    openSet(1);
    engine::oknoFormularza().TypFormularza = pit37::kTypPit37;
    engine::oknoFormularza().KtoSklada = 0;
    engine::UruchomFormularzAktualny();
    engine::FormSession& s = engine::session();
    ASSERT_TRUE(s.JestFormularz);
    ASSERT_EQ(s.F.size(), 4);
    EXPECT_EQ(testsupport::pasekStron().liczbaZakladek(), 4);
    const int pol[] = {pit37::rok2018::kPolStrony1, pit37::rok2018::kPolStrony2, pit37::rok2018::kPolStrony3,
                       pit37::rok2018::kPolStrony4};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(page(n).nr, n);
        EXPECT_EQ(page(n).ilPole, pol[n - 1]);
    }
    EXPECT_EQ(s.oAktywnyFormularzDane, set->ZnajdzFormularz(1, QStringLiteral("PIT37")));
    EXPECT_EQ(page(1).pole(8)->tresc, QStringLiteral("2018"));

    // Row 1: revenue 30,000 (35), costs 1,335 (36), advance 3,000 (39). Income 28,665; the
    // base 28,665; tax 18 % less the reduction of 556.02: 5,159.70 - 556.02 = 4,603.68; due
    // 4,604 (113); to pay 4,604 - 3,000 = 1,604 (114).
    type(2, 1, QStringLiteral("30000"));
    type(2, 2, QStringLiteral("1335"));
    type(2, 5, QStringLiteral("3000"));
    engine::FormularzDane& fd = dane();
    EXPECT_EQ(fd.W(37), suite::Decimal(28665));
    EXPECT_EQ(page(2).pole(3)->tresc, fd.Pole(37));
    EXPECT_EQ(fd.W(104), suite::Decimal(28665));
    EXPECT_EQ(fd.W(113), suite::Decimal(4604));
    EXPECT_EQ(fd.W(114), suite::Decimal(1604));
    EXPECT_EQ(page(3).pole(11)->tresc, fd.Pole(114));
}

// 124 typed as 5.55 is kept as typed in entry 2 before the recompute, the amount shown is the
// typed one rounded down to ten grosze; leaving it unchanged stores nothing.
TEST_F(Pit37Open2018, PageThreeKeepsTheTyped1Percent) {
    openSet(1);
    ASSERT_TRUE(pit37::UruchomPit37_2018(0));
    type(2, 1, QStringLiteral("30000"));
    leave(3, 20, QStringLiteral("0000012345"));
    leave(3, 21, QStringLiteral("5.55"));
    EXPECT_EQ(dane().Sub(124, 2)->cZawartosc, QStringLiteral("5.55"));
    EXPECT_EQ(dane().Pole(124), QStringLiteral("5.50"));
    EXPECT_EQ(page(3).pole(21)->TrescWidoczna().trimmed(), dane().Pole(124).trimmed());

    dane().TSub(124, 2, QStringLiteral("7.00"));
    engine::CPole& f = *page(3).pole(21);
    f.poptresc = f.TrescWidoczna();
    page(3).Zmiana(3, 21, nullptr, nullptr);
    EXPECT_EQ(dane().Sub(124, 2)->cZawartosc, QStringLiteral("7.00"));
}

// With a child in the set, contributions typed into 116 reach its entry 2, the amount the
// child relief reads, and the rows show their zeros.
TEST_F(Pit37Open2018, PageThreeKeepsTypedChildReliefContributions) {
    openSet(1);
    set->aDzieci = {engine::FormularzZestawienie::PustyWierszDzieci()};
    ASSERT_TRUE(pit37::UruchomPit37_2018(0));
    leave(3, 13, QStringLiteral("300"));
    EXPECT_EQ(dane().WSub(116, 2), suite::Decimal(300));
}

TEST_F(Pit37Open2018, JointSettlementOpensTheJointReturnWithTheSpousesFields) {
    openSet(2);
    ASSERT_TRUE(pit37::UruchomPit37_2018(1));
    EXPECT_EQ(engine::oknoFormularza().KtoSklada, 0);
    EXPECT_TRUE(page(1).pole(26)->editable);
    EXPECT_EQ(page(1).pole(9)->tresc, QStringLiteral("2"));
    EXPECT_TRUE(page(2).pole(64)->editable);
}

TEST_F(Pit37Open2018, SeparateSettlementOpensTheSpousesOwnReturnAndNoneOpensNothing) {
    openSet(3);
    ASSERT_TRUE(pit37::UruchomPit37_2018(1));
    EXPECT_EQ(engine::oknoFormularza().KtoSklada, 1);
    EXPECT_EQ(engine::session().oAktywnyFormularzDane, set->ZnajdzFormularz(2, QStringLiteral("PIT37")));
    EXPECT_FALSE(page(1).pole(26)->editable);
    openSet(1);
    EXPECT_FALSE(pit37::UruchomPit37_2018(1));
}

class Pit37Check2018 : public Pit37Open2018, public ::testing::WithParamInterface<testsupport::IdentifierCase> {};

TEST_P(Pit37Check2018, NamesTheEmptyIdentifiers) {
    openSet(GetParam().mode);
    ASSERT_TRUE(pit37::UruchomPit37_2018(0));
    const auto [form, missing] = testsupport::checkIdentifiers(GetParam());
    EXPECT_EQ(form, QStringLiteral("PIT-37"));
    EXPECT_EQ(missing, GetParam().missing);
}

INSTANTIATE_TEST_SUITE_P(Identifiers, Pit37Check2018, ::testing::ValuesIn(testsupport::identifierCases()));

// Printed: four pages, each with "(25)" and its number, right on odd pages, left on even ones.
TEST_F(Pit37Open2018, PrintsFourPagesWithTheirNumberBoxes) {
    openSet(1);
    ASSERT_TRUE(pit37::UruchomPit37_2018(0));
    expectNumeryStron(QStringLiteral("pit37_2018.pdf"), 4, 25);
    // The banner's second line ends with the e-filing portal's address, on every page.
    const QList<testsupport::Slowo> slowa = testsupport::slowaPdf(dir.filePath(QStringLiteral("pit37_2018.pdf")));
    for (int n = 1; n <= 4; ++n)
        EXPECT_NE(testsupport::znajdz(slowa, n, sections::adresPortaluEDeklaracji()), nullptr) << n;
}

} // namespace

#include "document/Serializator.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/window/TotalsWindows.h"
#include "returns/pit37/2018/Pit37Rok.h"
#include "returns/pit37/totals/Pit37Totals.h"
#include "tests/support/PdfWords.h"

namespace {

using testsupport::Slowo;
using testsupport::znajdz;

TEST_F(Pit37Open2018, SavedSetReopensWithEveryValue) {
    document::Serializator dokument(edition, program->registry());
    const std::shared_ptr<engine::FormularzZestawienie> nowy = dokument.nowyPustyZestaw();
    ASSERT_NE(nowy, nullptr);
    nowy->nSklada = 1;
    nowy->lPit37[1] = true;
    nowy->StworzFormularze();
    dokument.utworzonoZestaw();
    ASSERT_TRUE(pit37::UruchomPit37_2018(0));
    type(2, 1, QStringLiteral("30000"));
    type(2, 2, QStringLiteral("1335"));
    type(2, 5, QStringLiteral("3000"));
    leave(3, 20, QStringLiteral("0000012345"));
    leave(4, 11, QStringLiteral("Jan Kowalski"));
    const QString plik = dir.filePath(QStringLiteral("zestaw.t18"));
    ASSERT_TRUE(dokument.Zapisz(plik));
    dialogs->answers.push_back(suite::Answer::No); // no question is expected; never save again
    ASSERT_TRUE(dokument.Zamknij());

    ASSERT_TRUE(dokument.Otworz(plik));
    ASSERT_TRUE(pit37::UruchomPit37_2018(0));
    engine::FormularzDane& fd = dane();
    EXPECT_EQ(fd.W(35), suite::Decimal(30000));
    EXPECT_EQ(fd.W(37), suite::Decimal(28665));
    EXPECT_EQ(fd.W(113), suite::Decimal(4604));
    EXPECT_EQ(fd.Pole(123), QStringLiteral("0000012345"));
    EXPECT_EQ(fd.Pole(136), QStringLiteral("Jan Kowalski"));
    EXPECT_EQ(page(2).pole(3)->tresc, fd.Pole(37));
    EXPECT_EQ(page(4).pole(11)->tresc, fd.Pole(136));
}

// Whole-set printing prints the 2018 PIT-37's four pages with its variant.
TEST_F(Pit37Open2018, TheWholeSetPrintsItsFourPages) {
    openSet(1);
    const QString pdf = dir.filePath(QStringLiteral("zestaw.pdf"));
    dialogs->fileNames.push_back(pdf);
    engine::DrukujWszystkieFormularze(*set);
    const QList<Slowo> slowa = testsupport::slowaPdf(pdf);
    ASSERT_EQ(testsupport::stronPdf(slowa), 4);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_NE(znajdz(slowa, n, QStringLiteral("PIT-37")), nullptr) << n;
        EXPECT_NE(znajdz(slowa, n, QStringLiteral("(25)")), nullptr) << n;
    }
}

// The totals windows of the 2018 PIT-37 over the open form.
class Pit37Totals2018 : public Pit37Open2018 {
  protected:
    void open(int mode, bool additional) {
        openSet(mode);
        set->lDodatkoweSumatory = additional;
        ASSERT_TRUE(pit37::UruchomPit37_2018(0));
        fd = &dane();
    }
    engine::FormularzDane* fd = nullptr;
};

struct WindowCase2018 {
    int mode;
    bool additional;
    int number, strona, pole;
    int columns, rows;
    QStringList heads, rowNames;
};

class Pit37TotalsWindow2018 : public Pit37Totals2018, public ::testing::WithParamInterface<WindowCase2018> {};

// Width 400 + 250 per column, height 60 per row and the heads' band.
TEST_P(Pit37TotalsWindow2018, OpensWithItsGridAndNames) {
    const WindowCase2018& c = GetParam();
    open(c.mode, c.additional);
    const engine::Sumator* w = engine::ZROBSUMATOR(c.number, c.strona, c.pole);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ilSum, c.columns);
    EXPECT_EQ(w->ilM, c.rows);
    const engine::Formularz& p = page(c.strona);
    EXPECT_NEAR(w->wXX, (400 + 250.0 * c.columns) * p.wX / p.pX, 1.0);
    EXPECT_NEAR(w->wYY, 60.0 * (c.rows + 1) * p.wY / p.pY, 1.0);
    for (int i = 0; i < c.heads.size(); ++i)
        EXPECT_EQ(engine::nazwySumatora().sumatornazwy[i], c.heads[i]);
    for (int i = 0; i < c.rowNames.size(); ++i)
        EXPECT_EQ(engine::nazwySumatora().sumatornazwywierszy[i], c.rowNames[i]);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Pit37TotalsWindow2018,
    ::testing::Values(
        WindowCase2018{1, true, 10, 2, 2, 5, 10, {"Przychód", "Koszt", "Dochód", "Strata", "Podatek"}, {"Źródło 1"}},
        WindowCase2018{1, true, 12, 2, 8, 3, 10, {"Przychód", "Dochód", "Podatek"}, {}},
        WindowCase2018{1, true, 16, 2, 23, 5, 10, {"Przychód"}, {"Źródło 1", "Źródło 2"}},
        WindowCase2018{2, true, 26, 2, 54, 5, 10, {"Przychód"}, {}},
        WindowCase2018{1, false, 1, 2, 63, 1, 3, {"Podatnik"}, {"Wprowadzone", "PIT-11", "Źródło 3"}},
        WindowCase2018{1, true, 2, 3, 4, 1, 10, {"Podatnik"}, {"Źródło 1"}},
        WindowCase2018{2, false, 2, 3, 5, 2, 3, {"Podatnik", "Małzonek"}, {"Wprowadzone", "PIT-11"}}));

// A five-column row with revenue 100 and costs 150: income 0, loss 50.
TEST_F(Pit37Totals2018, AFiveColumnRowDerivesIncomeAndLoss) {
    open(1, true);
    engine::Sumator* w = engine::ZROBSUMATOR(10, 2, 1);
    ASSERT_NE(w, nullptr);
    w->pole(1)->tresc = QStringLiteral("100");
    w->pole(2)->tresc = QStringLiteral("150");
    engine::ZMIANASUMATOR(*w, 2);
    EXPECT_EQ(w->W(3), suite::Decimal(0));
    EXPECT_EQ(w->W(4), suite::Decimal(50));
}

// Re-totalling sums a row window's entries into its positions and recomputes.
TEST_F(Pit37Totals2018, RetotallingSumsTheRows) {
    open(1, true);
    fd->TSub(35, 2, QStringLiteral("700"));
    fd->TSub(35, 3, QStringLiteral("300"));
    fd->TSub(39, 2, QStringLiteral("90"));
    pit37::PODSUMUJSUMATORPIT37(pit37::kPit37_2018, *fd, 10);
    EXPECT_EQ(fd->W(35), suite::Decimal(1000));
    EXPECT_EQ(fd->W(39), suite::Decimal(90));
    EXPECT_EQ(fd->W(37), suite::Decimal(1000));
}

// Switching the option on moves an amount typed into 97 that its entries do not make into
// the window's first row and zeroes the rest, the amount unchanged.
TEST_F(Pit37Totals2018, SwitchingTheOptionOnMovesATypedAmountIntoRowOne) {
    open(1, false);
    type(2, 1, QStringLiteral("100000")); // position 35: revenue, so that 97 is not capped
    fd->TSub(97, 1, QStringLiteral("500"));
    fd->TSub(97, 2, QStringLiteral("200"));
    fd->TSub(97, 3, QStringLiteral("100"));
    set->PrzelaczDodatkoweSumatory();
    ASSERT_TRUE(set->lDodatkoweSumatory);
    EXPECT_EQ(fd->WNOgr(97), suite::Decimal(500));
    EXPECT_EQ(fd->WSub(97, 2), suite::Decimal(500));
    EXPECT_EQ(fd->WSub(97, 3), suite::Decimal(0));
}

} // namespace
