// The 2018 PIT-37 in the 2018 program's form window offscreen: opened by its form type on four
// tabs, typed amounts computed across the pages, the typed 1% and child-relief contributions
// kept, the identifier check before printing and the printed pages' boxes.
#include "tests/support/IdentifierCheck.h"
#include "tests/support/OnePersonReturnTests.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/CPole.h"
#include "returns/pit37/2018/open/Pit37Opener2018.h"
#include "returns/pit37/2018/pages/Pit37Pages.h"
#include "returns/pit37/open/Pit37Opener.h"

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
}

} // namespace
