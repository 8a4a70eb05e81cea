// PIT-38 opened in the program's form window offscreen: the person's own return, the
// identifier box the kind selects, the check before printing and the printed form.
#include "tests/support/OnePersonReturnTests.h"

#include "frame/Menus.h"
#include "returns/pit38/2019/open/Pit38Opener.h"
#include "returns/pit38/2019/pages/Pit38Pages.h"
#include "suite/Value.h"

namespace {

using Pit38Open = testsupport::JednoZeznanieTest<&engine::FormularzZestawienie::lPit38>;

TEST_F(Pit38Open, OpensByItsFormTypeWithItsColours) {
    openSet(1);
    engine::oknoFormularza().TypFormularza = pit38::kTypPit38;
    engine::oknoFormularza().KtoSklada = 0;
    engine::UruchomFormularzAktualny();
    engine::FormSession& s = engine::session();
    ASSERT_TRUE(s.JestFormularz);
    ASSERT_FALSE(s.F.isEmpty());
    const engine::OknoFormularza& o = engine::oknoFormularza();
    EXPECT_EQ(o.TypFormularza, pit38::kTypPit38);
    EXPECT_EQ(o.FormSzary, engine::kolorRGB(220, 220, 220));
    EXPECT_EQ(o.FormCiemny, engine::kolorRGB(150, 150, 150));
    EXPECT_EQ(o.FormKolor, engine::kolorRGB(200, 200, 250));
    EXPECT_EQ(s.oAktywnyFormularzDane, set->ZnajdzFormularz(1, QStringLiteral("PIT38")));
    EXPECT_EQ(page(1).pole(5)->tresc, QStringLiteral("2019"));
}

// Each spouse files their own return, in a joint set too; none for the spouse opens nothing.
TEST_F(Pit38Open, EachSpouseOpensTheirOwnAndAMissingOneNothing) {
    expectKazdyOtwieraSwoje(pit38::UruchomPit38, QStringLiteral("PIT38"));
}

TEST_F(Pit38Open, IdentifierKindSelectsTheBox) {
    expectRodzajIdentyfikatoraWybieraPole(pit38::UruchomPit38);
}

// Typed figures reach the record and the computation fills the page.
TEST_F(Pit38Open, TypedRevenueIsComputed) {
    openSet(1);
    ASSERT_TRUE(pit38::UruchomPit38(0));
    type(1, 22, QStringLiteral("1000"));
    type(1, 23, QStringLiteral("400"));
    EXPECT_EQ(dane().W(20), suite::Decimal(1000));
    EXPECT_EQ(page(1).pole(28)->tresc, dane().Pole(26));
    EXPECT_EQ(dane().W(26), suite::Decimal(600));
}

// A new return offers the rate of art. 30b ust. 1 in both rate positions, so both taxes come out
// without typing a rate; a treaty rate typed over it counts; a set read back keeps the rates it
// was saved with, an emptied one included.
TEST_F(Pit38Open, NewReturnOffersTheStatutoryRates) {
    openSet(1);
    ASSERT_TRUE(pit38::UruchomPit38(0));
    for (int stawka : {30, 40}) {
        EXPECT_EQ(dane().Pole(stawka), QStringLiteral("19")) << stawka;
        EXPECT_EQ(page(dane().Sub(stawka, 1)->nStrona).pole(dane().Sub(stawka, 1)->nPole)->tresc,
                  QStringLiteral("19"))
            << stawka;
    }
    type(1, 22, QStringLiteral("1000")); // 20: revenue from PIT-8C
    type(2, 1, QStringLiteral("500"));   // 34: revenue from virtual currencies
    EXPECT_EQ(dane().Pole(31), QStringLiteral("190.00"));
    EXPECT_EQ(dane().Pole(41), QStringLiteral("95.00"));
    EXPECT_EQ(dane().Pole(48), QStringLiteral("285.00"));
    type(1, 32, QStringLiteral("10")); // 30: a treaty's rate
    EXPECT_EQ(dane().Pole(31), QStringLiteral("100.00"));

    dane().T(40, QString());
    auto wczytany = std::make_shared<engine::FormularzZestawienie>(edition, program->registry());
    ASSERT_TRUE(wczytany->Importuj(suite::Value(set->Eksportuj())));
    const engine::FormularzDane& zapisany = *wczytany->ZnajdzFormularz(1, QStringLiteral("PIT38"));
    EXPECT_EQ(zapisany.Pole(30), QStringLiteral("10"));
    EXPECT_EQ(zapisany.Pole(40), QString());
}

// "Wyczyść formularze" leaves the return as a new one: the typed treaty rate and figures go, the
// statutory rate comes back in both rate positions, and the taxes follow from it again
// (1 000 × 19% = 190.00, 500 × 19% = 95.00, together 285.00).
TEST_F(Pit38Open, ClearingTheFormsOffersTheStatutoryRatesAgain) {
    openSet(1);
    ASSERT_TRUE(pit38::UruchomPit38(0));
    type(1, 32, QStringLiteral("10"));   // 30: a treaty's rate
    type(1, 22, QStringLiteral("1000")); // 20
    ASSERT_EQ(dane().Pole(31), QStringLiteral("100.00"));
    frame::WyczyscFormularze();
    ASSERT_TRUE(engine::session().JestFormularz);
    EXPECT_EQ(dane().Pole(20), QString());
    for (int stawka : {30, 40}) {
        EXPECT_EQ(dane().Pole(stawka), QStringLiteral("19")) << stawka;
        EXPECT_EQ(page(dane().Sub(stawka, 1)->nStrona).pole(dane().Sub(stawka, 1)->nPole)->tresc,
                  QStringLiteral("19"))
            << stawka;
    }
    type(1, 22, QStringLiteral("1000"));
    type(2, 1, QStringLiteral("500")); // 34
    EXPECT_EQ(dane().Pole(31), QStringLiteral("190.00"));
    EXPECT_EQ(dane().Pole(41), QStringLiteral("95.00"));
    EXPECT_EQ(dane().Pole(48), QStringLiteral("285.00"));
}

class Pit38OnePercent : public Pit38Open,
                        public ::testing::WithParamInterface<testsupport::JedenProcentCase> {};

TEST_P(Pit38OnePercent, KeepsWhatWasTyped) {
    openSet(1);
    ASSERT_TRUE(pit38::UruchomPit38(0));
    ASSERT_EQ(engine::session().F.size(), 3);
    expectZapamietanyJedenProcent(GetParam(), 63, pit38::ZmianaPit38_2);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, Pit38OnePercent,
                         ::testing::ValuesIn(testsupport::kPrzypadkiJednegoProcentu),
                         [](const auto& i) { return std::to_string(i.index); });

// The side calculators' forced call of the page-2 hook recomputes the return.
TEST_F(Pit38Open, ForcedPageTwoHookRecomputes) {
    openSet(1);
    ASSERT_TRUE(pit38::UruchomPit38(0));
    expectWymuszonaZmianaPrzelicza(pit38::ZmianaPit38_2, 2, 34, 37, 4);
}

class Pit38PrintQuestion : public Pit38Open,
                           public ::testing::WithParamInterface<testsupport::IdentyfikatorCase> {};

// Printing asks once, naming "w poz.1" and "PIT-38", only when both identifier boxes are blank.
TEST_P(Pit38PrintQuestion, AskedOnlyForBlankIdentifiers) {
    openSet(2);
    ASSERT_TRUE(pit38::UruchomPit38(0));
    expectPytanieOIdentyfikator(QStringLiteral("PIT-38"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Identyfikatory, Pit38PrintQuestion,
                         ::testing::ValuesIn(testsupport::kPrzypadkiIdentyfikatora));

TEST_F(Pit38Open, PrintsItsPagesWithTheirPageBoxes) {
    openSet(1);
    ASSERT_TRUE(pit38::UruchomPit38(0));
    expectNumeryStron(QStringLiteral("pit38.pdf"), 3, 14);
}

} // namespace
