// PIT-39 opened in the program's form window offscreen: the person's own return, the
// identifier box the kind selects, the page hooks, the check before printing and the printed
// form.
#include "tests/support/OnePersonReturnTests.h"

#include "returns/pit39/2019/open/Pit39Opener.h"
#include "returns/pit39/2019/pages/Pit39Pages.h"

namespace {

using Pit39Open = testsupport::JednoZeznanieTest<&engine::FormularzZestawienie::lPit39>;

// The record's open hook reaches the opener: two pages in the capital returns' colours.
TEST_F(Pit39Open, OpensThroughItsRecordWithItsColours) {
    openSet(1);
    engine::FormularzDane* wlasne = set->ZnajdzFormularz(1, QStringLiteral("PIT39"));
    ASSERT_NE(wlasne, nullptr);
    wlasne->Uruchom();
    engine::FormSession& s = engine::session();
    ASSERT_TRUE(s.JestFormularz);
    EXPECT_EQ(s.oAktywnyFormularzDane, wlasne);
    ASSERT_EQ(s.F.size(), 2);
    const engine::OknoFormularza& o = engine::oknoFormularza();
    EXPECT_EQ(o.TypFormularza, pit39::kTypPit39);
    EXPECT_EQ(o.FormSzary, engine::kolorRGB(220, 220, 220));
    EXPECT_EQ(o.FormCiemny, engine::kolorRGB(150, 150, 150));
    EXPECT_EQ(o.FormKolor, engine::kolorRGB(200, 200, 250));
    EXPECT_EQ(testsupport::pasekStron().liczbaZakladek(), 2);
    EXPECT_EQ(page(1).pole(5)->tresc, QStringLiteral("2019"));
}

// Each spouse files their own return, in a joint set too; none for the spouse opens nothing.
TEST_F(Pit39Open, EachSpouseOpensTheirOwnAndAMissingOneNothing) {
    expectKazdyOtwieraSwoje(pit39::UruchomPit39, QStringLiteral("PIT39"));
}

TEST_F(Pit39Open, IdentifierKindSelectsTheBox) {
    expectRodzajIdentyfikatoraWybieraPole(pit39::UruchomPit39);
}

// Typed figures reach the record through page 1's hook and the computation fills both pages.
// (Revenue and costs are typed in their window: a key on their fields opens it.)
TEST_F(Pit39Open, TypedDepreciationIsComputed) {
    openSet(1);
    ASSERT_TRUE(pit39::UruchomPit39(0));
    dane().TSub(20, 2, QStringLiteral("100000"));
    dane().TSub(21, 2, QStringLiteral("40000"));
    type(1, 24, QStringLiteral("2000"));
    EXPECT_EQ(dane().W(20), suite::Decimal(100000));
    EXPECT_EQ(dane().W(23), suite::Decimal(62000));
    EXPECT_EQ(page(1).pole(25)->tresc, dane().Pole(23));
    EXPECT_EQ(page(1).pole(28)->tresc, dane().Pole(26));
    EXPECT_EQ(dane().W(29), suite::Decimal(11780));
    EXPECT_EQ(dane().W(34), dane().W(29));
    EXPECT_EQ(page(2).pole(5)->tresc, dane().Pole(34));
}

class Pit39OnePercent : public Pit39Open,
                        public ::testing::WithParamInterface<testsupport::JedenProcentCase> {};

TEST_P(Pit39OnePercent, KeepsWhatWasTyped) {
    openSet(1);
    ASSERT_TRUE(pit39::UruchomPit39(0));
    expectZapamietanyJedenProcent(GetParam(), 49, pit39::ZmianaPit39_2);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, Pit39OnePercent,
                         ::testing::ValuesIn(testsupport::kPrzypadkiJednegoProcentu),
                         [](const auto& i) { return std::to_string(i.index); });

// The side calculators' forced call of the page-2 hook recomputes the return.
TEST_F(Pit39Open, ForcedPageTwoHookRecomputes) {
    openSet(1);
    ASSERT_TRUE(pit39::UruchomPit39(0));
    expectWymuszonaZmianaPrzelicza(pit39::ZmianaPit39_2, 2, 30, 34, 5);
}

class Pit39PrintQuestion : public Pit39Open,
                           public ::testing::WithParamInterface<testsupport::IdentyfikatorCase> {};

// Printing asks once, naming "w poz.1" and "PIT-39", only when both identifier boxes are blank.
TEST_P(Pit39PrintQuestion, AskedOnlyForBlankIdentifiers) {
    openSet(2);
    ASSERT_TRUE(pit39::UruchomPit39(0));
    expectPytanieOIdentyfikator(QStringLiteral("PIT-39"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Identyfikatory, Pit39PrintQuestion,
                         ::testing::ValuesIn(testsupport::kPrzypadkiIdentyfikatora));

// The page boxes: 1/2 at the right of the odd page, 2/2 at the left of the even one.
TEST_F(Pit39Open, PrintsItsPagesWithTheirPageBoxes) {
    openSet(1);
    ASSERT_TRUE(pit39::UruchomPit39(0));
    expectNumeryStron(QStringLiteral("pit39.pdf"), 2, 10);
}

} // namespace
