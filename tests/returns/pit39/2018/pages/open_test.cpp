// The 2018 PIT-39 in the 2018 program's form window offscreen: opened by its form type on two
// tabs in its colours, each spouse's own, the identifier box, typed figures computed, the typed
// 1% kept, the page-2 hook the calculators force, the calculators on 30 to 32 and the printed
// pages.
#include "tests/support/OnePersonReturnTests.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/window/TotalsWindows.h"
#include "returns/pit39/2018/open/Pit39Opener.h"
#include "returns/pit39/2018/pages/Pit39Pages.h"
#include "returns/pit39/open/Pit39Opener.h"
#include "returns/pit39/pages/Pit39Pages.h"
#include "tests/support/PageInput.h"

namespace {

class Pit39Open2018 : public testsupport::JednoZeznanieTest<&engine::FormularzZestawienie::lPit39> {
  protected:
    Pit39Open2018() : JednoZeznanieTest(editions::edition2018(), editions::registerForms2018) {}
};

// The "Pit-39" tree item reopens the form by its type: two tabs "1" and "2" in its colours.
TEST_F(Pit39Open2018, OpensByItsFormTypeOnTwoTabsWithItsColours) {
    openSet(1);
    engine::oknoFormularza().TypFormularza = pit39::kTypPit39;
    engine::oknoFormularza().KtoSklada = 0;
    engine::UruchomFormularzAktualny();
    engine::FormSession& s = engine::session();
    ASSERT_TRUE(s.JestFormularz);
    ASSERT_EQ(s.F.size(), 2);
    EXPECT_EQ(testsupport::pasekStron().liczbaZakladek(), 2);
    const engine::OknoFormularza& o = engine::oknoFormularza();
    EXPECT_EQ(o.TypFormularza, pit39::kTypPit39);
    EXPECT_EQ(o.FormSzary, engine::kolorRGB(220, 220, 220));
    EXPECT_EQ(o.FormCiemny, engine::kolorRGB(150, 150, 150));
    EXPECT_EQ(o.FormKolor, engine::kolorRGB(200, 200, 250));
    EXPECT_EQ(s.oAktywnyFormularzDane, set->ZnajdzFormularz(1, QStringLiteral("PIT39")));
    EXPECT_EQ(s.F[0]->ilPole, pit39::rok2018::kPolStrony1);
    EXPECT_EQ(s.F[1]->ilPole, pit39::rok2018::kPolStrony2);
    EXPECT_EQ(page(1).pole(4)->tresc, QStringLiteral("2018"));
}

// Each spouse files their own return, in a joint set too; none for the spouse opens nothing.
TEST_F(Pit39Open2018, EachSpouseOpensTheirOwnAndAMissingOneNothing) {
    expectKazdyOtwieraSwoje(pit39::rok2018::UruchomPit39, QStringLiteral("PIT39"));
}

TEST_F(Pit39Open2018, IdentifierKindSelectsTheBox) {
    expectRodzajIdentyfikatoraWybieraPole(pit39::rok2018::UruchomPit39);
}

// Depreciation typed on page 1 (field 22 is position 22): 100000 - 40000 + 2000 = 62000 of
// income, the base, taxed at 19 %: 11780, all of it due and to pay.
TEST_F(Pit39Open2018, TypedDepreciationIsComputed) {
    openSet(1);
    ASSERT_TRUE(pit39::rok2018::UruchomPit39(0));
    dane().TSub(20, 2, QStringLiteral("100000"));
    dane().TSub(21, 2, QStringLiteral("40000"));
    type(1, 22, QStringLiteral("2000"));
    EXPECT_EQ(dane().W(23), suite::Decimal(62000));
    EXPECT_EQ(dane().W(26), suite::Decimal(62000));
    EXPECT_EQ(dane().Pole(27), QStringLiteral("11780.00"));
    EXPECT_EQ(dane().W(29), suite::Decimal(11780));
    EXPECT_EQ(dane().W(34), suite::Decimal(11780));
    EXPECT_EQ(page(1).pole(23)->tresc, dane().Pole(23));
    EXPECT_EQ(page(1).pole(29)->tresc, dane().Pole(29));
    EXPECT_EQ(page(2).pole(5)->tresc, dane().Pole(34));
}

class Pit39OnePercent2018 : public Pit39Open2018,
                            public ::testing::WithParamInterface<testsupport::JedenProcentCase> {};

TEST_P(Pit39OnePercent2018, KeepsWhatWasTyped) {
    openSet(1);
    ASSERT_TRUE(pit39::rok2018::UruchomPit39(0));
    expectZapamietanyJedenProcent(GetParam(), 49, pit39::ZmianaPit39_2);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, Pit39OnePercent2018,
                         ::testing::ValuesIn(testsupport::kPrzypadkiJednegoProcentu),
                         [](const auto& i) { return std::to_string(i.index); });

// The side calculators' forced call of the page-2 hook recomputes the return: 30 written by the
// calculator (page 2's field 1) reaches the amount to pay, 34.
TEST_F(Pit39Open2018, ForcedPageTwoHookRecomputes) {
    openSet(1);
    ASSERT_TRUE(pit39::rok2018::UruchomPit39(0));
    expectWymuszonaZmianaPrzelicza(pit39::ZmianaPit39_2, 2, 30, 34, 5);
}

TEST_F(Pit39Open2018, PrintsItsTwoPagesWithTheirPageBoxes) {
    openSet(1);
    ASSERT_TRUE(pit39::rok2018::UruchomPit39(0));
    expectNumeryStron(QStringLiteral("pit39_2018.pdf"), 2, 8);
}

class Pit39Calculators2018
    : public testsupport::ZeznanieNaStronie<&engine::FormularzZestawienie::lPit39, pit39::rok2018::UruchomPit39> {
  protected:
    Pit39Calculators2018() : ZeznanieNaStronie(2, editions::edition2018(), editions::registerForms2018) {}
};

// A click on 30 opens PIT/X1, on 31 and 32 PIT/X2.
TEST_F(Pit39Calculators2018, ThirtyToThirtyTwoOpenTheirCalculators) {
    testsupport::expectKalkulatory([this](int p) { kliknijPozycje(p); }, {{30, 97}, {31, 99}, {32, 99}});
}

} // namespace
