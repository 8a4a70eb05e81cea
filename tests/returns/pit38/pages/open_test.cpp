// PIT-38 opened in the program's form window offscreen: the person's own return, the
// identifier box the kind selects, the check before printing and the printed form.
#include "tests/support/OnePersonReturnTests.h"

#include "returns/pit38/open/Pit38Opener.h"
#include "returns/pit38/pages/Pit38Pages.h"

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

// Each spouse files their own PIT-38, in a joint set too; reopening by the form type opens the
// same person's return.
TEST_F(Pit38Open, EachSpouseOpensTheirOwnReturn) {
    for (int mode : {2, 3}) {
        SCOPED_TRACE(mode);
        openSet(mode, true, true);
        for (int osoba : {0, 1}) {
            ASSERT_TRUE(pit38::UruchomPit38(osoba));
            EXPECT_EQ(engine::oknoFormularza().KtoSklada, osoba);
            engine::FormularzDane* wlasne = set->ZnajdzFormularz(osoba + 1, QStringLiteral("PIT38"));
            EXPECT_EQ(engine::session().oAktywnyFormularzDane, wlasne);
            engine::UruchomFormularzAktualny();
            EXPECT_EQ(engine::session().oAktywnyFormularzDane, wlasne);
        }
    }
}

// Only the taxpayer files: asking for the spouse's closes the form shown and opens nothing.
TEST_F(Pit38Open, NoReturnForThePersonClosesThePreviousForm) {
    openSet(2);
    ASSERT_TRUE(pit38::UruchomPit38(0));
    EXPECT_FALSE(pit38::UruchomPit38(1));
    EXPECT_FALSE(engine::session().JestFormularz);
}

// The identifier kind in the box's first field shows one comb and switches the other off.
TEST_F(Pit38Open, IdentifierKindSelectsTheBox) {
    const struct {
        const char* rodzaj;
        int widoczne, ukryte;
    } przypadki[] = {{"0", 2, 3}, {"1", 3, 2}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.rodzaj);
        openSet(1);
        ASSERT_TRUE(pit38::UruchomPit38(0));
        type(1, 1, QString::fromUtf8(c.rodzaj));
        EXPECT_NE(page(1).pole(c.widoczne)->typ, -2);
        EXPECT_EQ(page(1).pole(c.ukryte)->typ, -2);
    }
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

class Pit38OnePercent : public Pit38Open, public ::testing::WithParamInterface<testsupport::JedenProcentCase> {};

TEST_P(Pit38OnePercent, KeepsWhatWasTyped) {
    openSet(1);
    ASSERT_TRUE(pit38::UruchomPit38(0));
    ASSERT_EQ(engine::session().F.size(), 3);
    expectZapamietanyJedenProcent(GetParam(), 63, pit38::ZmianaPit38_2);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, Pit38OnePercent, ::testing::ValuesIn(testsupport::kPrzypadkiJednegoProcentu),
                         [](const auto& i) { return std::to_string(i.index); });

// The side calculators' forced call of the page-2 hook recomputes the return.
TEST_F(Pit38Open, ForcedPageTwoHookRecomputes) {
    openSet(1);
    ASSERT_TRUE(pit38::UruchomPit38(0));
    expectWymuszonaZmianaPrzelicza(pit38::ZmianaPit38_2, 2, 34, 37, 4);
}

class Pit38PrintQuestion : public Pit38Open, public ::testing::WithParamInterface<testsupport::IdentyfikatorCase> {};

// Printing asks once, naming "w poz.1" and "PIT-38", only when both identifier boxes are blank.
TEST_P(Pit38PrintQuestion, AskedOnlyForBlankIdentifiers) {
    openSet(2);
    ASSERT_TRUE(pit38::UruchomPit38(0));
    expectPytanieOIdentyfikator(QStringLiteral("PIT-38"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Identyfikatory, Pit38PrintQuestion, ::testing::ValuesIn(testsupport::kPrzypadkiIdentyfikatora));

TEST_F(Pit38Open, PrintsItsPagesWithTheirPageBoxes) {
    openSet(1);
    ASSERT_TRUE(pit38::UruchomPit38(0));
    expectNumeryStron(QStringLiteral("pit38.pdf"), 3, 14);
}

} // namespace
