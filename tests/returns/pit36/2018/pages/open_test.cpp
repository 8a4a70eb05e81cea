// The 2018 PIT-36 in the 2018 program's form window offscreen: opened by its form type on seven
// tabs in its colours, the joint return for either spouse, nothing for a missing one, the
// typed 1% kept through page 7's hook, and the printed page boxes.
#include "tests/support/OnePersonReturnTests.h"
#include "tests/support/PageInput.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "returns/pit36/2018/open/Pit36Opener.h"
#include "returns/pit36/2018/pages/Pit36Pages.h"
#include "returns/pit36/open/Pit36Opener.h"

namespace {

namespace r18 = pit36::rok2018;

class Pit36Open2018 : public testsupport::JednoZeznanieTest<&engine::FormularzZestawienie::lPit36> {
  protected:
    Pit36Open2018() : JednoZeznanieTest(editions::edition2018(), editions::registerForms2018) {}
};

// The tree's item reopens the form by its type: person 1's joint return on tabs "1" to "7".
TEST_F(Pit36Open2018, OpensByItsFormTypeOnSevenTabs) {
    openSet(2);
    engine::oknoFormularza().TypFormularza = pit36::kTypPit36;
    engine::oknoFormularza().KtoSklada = 0;
    engine::UruchomFormularzAktualny();
    engine::FormSession& s = engine::session();
    ASSERT_TRUE(s.JestFormularz);
    ASSERT_EQ(s.F.size(), r18::kStron);
    EXPECT_EQ(testsupport::pasekStron().liczbaZakladek(), r18::kStron);
    const engine::OknoFormularza& o = engine::oknoFormularza();
    EXPECT_EQ(o.FormSzary, engine::kolorRGB(220, 220, 220));
    EXPECT_EQ(o.FormCiemny, engine::kolorRGB(150, 150, 150));
    EXPECT_EQ(o.FormKolor, engine::kolorRGB(120, 240, 120));
    EXPECT_EQ(s.oAktywnyFormularzDane, set->ZnajdzFormularz(1, QStringLiteral("PIT36")));
    for (int i = 0; i < r18::kStron; ++i) EXPECT_EQ(s.F[i]->ilPole, r18::kPolStron[i]) << i;
    // Joint: the way of taxation names the joint choice and the spouse's fields are typed.
    EXPECT_TRUE(page(1).pole(4)->editable);
    EXPECT_TRUE(page(2).pole(2)->editable);
}

TEST_F(Pit36Open2018, JointReturnForEitherSpouseAndNothingForAMissingOne) {
    openSet(2);
    ASSERT_TRUE(r18::UruchomPit36(1));
    EXPECT_EQ(engine::session().oAktywnyFormularzDane, set->ZnajdzFormularz(1, QStringLiteral("PIT36")));
    openSet(1);
    EXPECT_FALSE(r18::UruchomPit36(1));
    EXPECT_TRUE(r18::UruchomPit36(0));
    EXPECT_FALSE(page(1).pole(4)->editable);
}

TEST_F(Pit36Open2018, IdentifierKindSelectsTheBox) {
    expectRodzajIdentyfikatoraWybieraPole(r18::UruchomPit36);
}

class Pit36OnePercent2018 : public Pit36Open2018,
                            public ::testing::WithParamInterface<testsupport::JedenProcentCase> {};

TEST_P(Pit36OnePercent2018, KeepsWhatWasTyped) {
    openSet(1);
    ASSERT_TRUE(r18::UruchomPit36(0));
    expectZapamietanyJedenProcent(GetParam(), 416, r18::ZmianaPit36_7);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, Pit36OnePercent2018, ::testing::ValuesIn(testsupport::kPrzypadkiJednegoProcentu),
                         [](const auto& i) { return std::to_string(i.index); });

// With the additional totals off, the caret reaching a contribution field shows the sum of its
// window's three rows, the spouse's on page 3 and the health contribution on page 4 alike;
// another field is left alone.
TEST_F(Pit36Open2018, FocusOnAContributionShowsItsFirstRows) {
    openSet(2);
    ASSERT_TRUE(r18::UruchomPit36(0));
    const struct {
        int pozycja, strona, pole;
    } pola[] = {{166, 3, 59}, {207, 4, 28}};
    for (const auto& p : pola) {
        SCOPED_TRACE(p.pozycja);
        dane().TSub(p.pozycja, 2, QStringLiteral("1000.00"));
        dane().TSub(p.pozycja, 3, QStringLiteral("200.50"));
        dane().TSub(p.pozycja, 4, QStringLiteral("34.00"));
        page(p.strona).NaZmianePola(p.strona, p.pole, 0, nullptr);
        EXPECT_EQ(page(p.strona).pole(p.pole)->tresc, QStringLiteral("1234.50"));
    }
    const QString przed = page(3).pole(57)->tresc;
    page(3).NaZmianePola(3, 57, 0, nullptr);
    EXPECT_EQ(page(3).pole(57)->tresc, przed);
    page(3).NaZmianePola(3, 0, 0, nullptr); // no field: nothing
}

// Opening switches part L by the set's children and its amounts. Without a child the
// contributions field (323) is hidden and nothing shows zeros. With one child all year, 2 300
// of social insurance (165) and no tax, 323 reads 2 300.00 and the relief of 12 x 92.67 =
// 1 112.04 is all unused (325): both pairs hold an amount, so the row shows its zeros.
TEST_F(Pit36Open2018, OpeningSwitchesPartLByTheChildrenAndAmounts) {
    for (const bool dziecko : {false, true}) {
        SCOPED_TRACE(dziecko);
        openSet(1);
        if (dziecko) set->aDzieci = {engine::FormularzZestawienie::PustyWierszDzieci()};
        set->ZnajdzFormularz(1, QStringLiteral("PIT36"))->TSub(165, 2, QStringLiteral("2300.00"));
        ASSERT_TRUE(r18::UruchomPit36(0));
        const engine::FormularzDanePole* l = dane().Sub(323, 1);
        ASSERT_NE(l, nullptr);
        const auto pole = [&](int i) { return page(l->nStrona).pole(l->nPole + i); };
        EXPECT_EQ(pole(0)->typ, dziecko ? 3 : -2);
        EXPECT_EQ(pole(4)->zerowpis, dziecko);
        if (dziecko) EXPECT_EQ(dane().Pole(325), QStringLiteral("1112.04"));
    }
}

// Printed: "n/7" at the right of odd pages and the left of even ones, with the variant.
TEST_F(Pit36Open2018, PrintsSevenPagesWithTheirBoxes) {
    openSet(1);
    ASSERT_TRUE(r18::UruchomPit36(0));
    expectNumeryStron(QStringLiteral("pit36_2018.pdf"), r18::kStron, r18::kWariant);
}

} // namespace
