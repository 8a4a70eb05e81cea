// The 2018 PIT-38 in the 2018 program's form window offscreen: opened by its form type on two
// tabs in its colours, each spouse's own, the identifier box, a typed figure computed with the
// rate a new return offers, the typed 1% kept, the forced page-2 hook and the printed pages.
#include "tests/support/OnePersonReturnTests.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "frame/Menus.h"
#include "returns/pit38/2018/open/Pit38Opener.h"
#include "returns/pit38/2018/pages/Pit38Pages.h"
#include "returns/pit38/open/Pit38Opener.h"

namespace {

class Pit38Open2018 : public testsupport::JednoZeznanieTest<&engine::FormularzZestawienie::lPit38> {
  protected:
    Pit38Open2018() : JednoZeznanieTest(editions::edition2018(), editions::registerForms2018) {}
};

// The "Pit-38" tree item reopens the form by its type: the form name and two tabs "1" and "2".
TEST_F(Pit38Open2018, OpensByItsFormTypeOnTwoTabsWithItsColours) {
    openSet(1);
    engine::oknoFormularza().TypFormularza = pit38::kTypPit38;
    engine::oknoFormularza().KtoSklada = 0;
    engine::UruchomFormularzAktualny();
    engine::FormSession& s = engine::session();
    ASSERT_TRUE(s.JestFormularz);
    ASSERT_EQ(s.F.size(), 2);
    EXPECT_EQ(testsupport::pasekStron().liczbaZakladek(), 2);
    const engine::OknoFormularza& o = engine::oknoFormularza();
    EXPECT_EQ(o.TypFormularza, pit38::kTypPit38);
    EXPECT_EQ(o.FormSzary, engine::kolorRGB(220, 220, 220));
    EXPECT_EQ(o.FormCiemny, engine::kolorRGB(150, 150, 150));
    EXPECT_EQ(o.FormKolor, engine::kolorRGB(200, 200, 250));
    EXPECT_EQ(s.oAktywnyFormularzDane, set->ZnajdzFormularz(1, QStringLiteral("PIT38")));
    EXPECT_EQ(s.F[0]->ilPole, pit38::rok2018::kPolStrony1);
    EXPECT_EQ(s.F[1]->ilPole, pit38::rok2018::kPolStrony2);
}

// Each spouse files their own return, in a joint set too; none for the spouse opens nothing.
TEST_F(Pit38Open2018, EachSpouseOpensTheirOwnAndAMissingOneNothing) {
    expectKazdyOtwieraSwoje(pit38::rok2018::UruchomPit38, QStringLiteral("PIT38"));
}

TEST_F(Pit38Open2018, IdentifierKindSelectsTheBox) {
    expectRodzajIdentyfikatoraWybieraPole(pit38::rok2018::UruchomPit38);
}

// Revenue typed on page 1 (field 20, position 19) is taxed at the 19 % a new return offers.
TEST_F(Pit38Open2018, TypedRevenueIsTaxedAtTheOfferedRate) {
    openSet(1);
    ASSERT_TRUE(pit38::rok2018::UruchomPit38(0));
    EXPECT_EQ(page(1).pole(30)->tresc, QStringLiteral("19"));
    type(1, 20, QStringLiteral("1000"));
    type(1, 21, QStringLiteral("400"));
    EXPECT_EQ(dane().Pole(25), QStringLiteral("600.00"));
    EXPECT_EQ(dane().Pole(30), QStringLiteral("114.00"));
    EXPECT_EQ(page(1).pole(33)->tresc, dane().Pole(32));
    EXPECT_EQ(page(2).pole(5)->tresc, dane().Pole(37));
    EXPECT_EQ(dane().Pole(37), QStringLiteral("114.00"));
}

// "Wyczyść formularze" leaves the return as a new one: the typed rate and revenue go, 29 offers
// 19 again, and revenue typed anew is taxed at it (1 000 × 19% = 190.00).
TEST_F(Pit38Open2018, ClearingTheFormsOffersTheRateAgain) {
    openSet(1);
    ASSERT_TRUE(pit38::rok2018::UruchomPit38(0));
    type(1, 30, QStringLiteral("10"));   // 29
    type(1, 20, QStringLiteral("1000")); // 19
    ASSERT_EQ(dane().Pole(30), QStringLiteral("100.00"));
    frame::WyczyscFormularze();
    ASSERT_TRUE(engine::session().JestFormularz);
    EXPECT_EQ(dane().Pole(19), QString());
    EXPECT_EQ(dane().Pole(29), QStringLiteral("19"));
    EXPECT_EQ(page(1).pole(30)->tresc, QStringLiteral("19"));
    type(1, 20, QStringLiteral("1000"));
    EXPECT_EQ(dane().Pole(30), QStringLiteral("190.00"));
    EXPECT_EQ(dane().Pole(37), QStringLiteral("190.00"));
}

class Pit38OnePercent2018 : public Pit38Open2018,
                            public ::testing::WithParamInterface<testsupport::JedenProcentCase> {};

TEST_P(Pit38OnePercent2018, KeepsWhatWasTyped) {
    openSet(1);
    ASSERT_TRUE(pit38::rok2018::UruchomPit38(0));
    expectZapamietanyJedenProcent(GetParam(), 52, pit38::rok2018::ZmianaPit38_2);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, Pit38OnePercent2018,
                         ::testing::ValuesIn(testsupport::kPrzypadkiJednegoProcentu),
                         [](const auto& i) { return std::to_string(i.index); });

// The side calculators' forced call of the page-2 hook recomputes the return: 33 written by the
// calculator (page 2's field 1) reaches the amount to pay, 37.
TEST_F(Pit38Open2018, ForcedPageTwoHookRecomputes) {
    openSet(1);
    ASSERT_TRUE(pit38::rok2018::UruchomPit38(0));
    expectWymuszonaZmianaPrzelicza(pit38::rok2018::ZmianaPit38_2, 2, 33, 37, 5);
}

TEST_F(Pit38Open2018, PrintsItsTwoPagesWithTheirPageBoxes) {
    openSet(1);
    ASSERT_TRUE(pit38::rok2018::UruchomPit38(0));
    expectNumeryStron(QStringLiteral("pit38_2018.pdf"), 2, 13);
}

} // namespace
