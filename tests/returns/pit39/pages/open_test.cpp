// PIT-39 opened in the program's form window offscreen: the person's own return, the
// identifier box the kind selects, the page hooks, the check before printing and the printed
// form.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageInput.h"
#include "tests/support/PdfWords.h"
#include "tests/support/ProgramTest.h"

#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "returns/pit39/open/Pit39Opener.h"
#include "returns/pit39/pages/Pit39Pages.h"
#include "suite/Dialogs.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class Pit39Open : public testsupport::ProgramTest {
  protected:
    void SetUp() override { uruchomProgram(editions::registerForms2019); }
    // A set in settlement mode `mode` with the taxpayer's PIT-39 (and the spouse's when asked).
    void openSet(int mode, bool podatnik = true, bool malzonek = false) {
        set = nowyZestaw(mode);
        set->lPit39[1] = podatnik;
        set->lPit39[2] = malzonek;
        set->StworzFormularze();
    }
    engine::Formularz& page(int n) const { return *engine::session().F[n - 1]; }
    void type(int strona, int pole, const QString& text) {
        page(strona).pole(pole)->tresc = text;
        page(strona).Zmiana(strona, pole, nullptr, nullptr);
    }
    engine::FormularzDane& dane() const { return *engine::session().oAktywnyFormularzDane; }

    std::shared_ptr<engine::FormularzZestawienie> set;
};

// The record's open hook reaches the opener: two pages in the capital returns' colours.
TEST_F(Pit39Open, OpensThroughItsRecordWithItsStripAndColours) {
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

// Each spouse files their own PIT-39, in a joint set too; reopening by the form type opens the
// same person's return.
TEST_F(Pit39Open, EachSpouseOpensTheirOwnReturn) {
    for (int mode : {2, 3}) {
        SCOPED_TRACE(mode);
        openSet(mode, true, true);
        for (int osoba : {0, 1}) {
            ASSERT_TRUE(pit39::UruchomPit39(osoba));
            EXPECT_EQ(engine::oknoFormularza().KtoSklada, osoba);
            engine::FormularzDane* wlasne = set->ZnajdzFormularz(osoba + 1, QStringLiteral("PIT39"));
            EXPECT_EQ(engine::session().oAktywnyFormularzDane, wlasne);
            engine::UruchomFormularzAktualny();
            EXPECT_EQ(engine::session().oAktywnyFormularzDane, wlasne);
        }
    }
}

// Only the taxpayer files: asking for the spouse's closes the form shown and opens nothing.
TEST_F(Pit39Open, NoReturnForThePersonClosesThePreviousForm) {
    openSet(2);
    ASSERT_TRUE(pit39::UruchomPit39(0));
    EXPECT_FALSE(pit39::UruchomPit39(1));
    EXPECT_FALSE(engine::session().JestFormularz);
}

// The identifier kind in the box's first field shows one comb and switches the other off.
TEST_F(Pit39Open, IdentifierKindSelectsTheBox) {
    const struct {
        const char* rodzaj;
        int widoczne, ukryte;
    } przypadki[] = {{"0", 2, 3}, {"1", 3, 2}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.rodzaj);
        openSet(1);
        ASSERT_TRUE(pit39::UruchomPit39(0));
        type(1, 1, QString::fromUtf8(c.rodzaj));
        EXPECT_NE(page(1).pole(c.widoczne)->typ, -2);
        EXPECT_EQ(page(1).pole(c.ukryte)->typ, -2);
        // Opening again keeps the kind's box.
        ASSERT_TRUE(pit39::UruchomPit39(0));
        EXPECT_EQ(page(1).pole(c.ukryte)->typ, -2);
    }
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

// What the page-2 hook keeps as the typed 1% (sub-field 2 of 49, "7.00" before the call; field
// 20 showed "20.00").
struct OnePercentCase {
    const char* nazwa;
    int strona, pole;  // the call
    const char* tresc; // text of field 20 before the call; nullptr leaves it as shown
    const char* limit; // cap on field 20
    const char* zapamietane;
};

const OnePercentCase kJedenProcent[] = {
    {"wpisane", 2, 20, " 25.00 ", "", "25.00"},
    {"ponad limit", 2, 20, "50.00", "10.00", "10.00"},
    {"wyczyszczone", 2, 20, "", "", ""},
    {"bez zmiany", 2, 20, nullptr, "", "7.00"},
    {"inne pole", 2, 21, " 25.00 ", "", "7.00"},
    {"inna strona", 1, 20, " 25.00 ", "", "7.00"},
};

class Pit39OnePercent : public Pit39Open, public ::testing::WithParamInterface<OnePercentCase> {};

TEST_P(Pit39OnePercent, KeepsWhatWasTyped) {
    const OnePercentCase& c = GetParam();
    openSet(1);
    ASSERT_TRUE(pit39::UruchomPit39(0));
    engine::FormularzDane& fd = dane();
    fd.TSub(49, 2, QStringLiteral("7.00"));
    engine::CPole& kwota = *page(2).pole(20);
    kwota.tresc = kwota.poptresc = QStringLiteral("20.00"); // as shown before the entry
    kwota.ograniczenie = QString::fromUtf8(c.limit);
    kwota.tresc = c.tresc ? QString::fromUtf8(c.tresc) : kwota.poptresc;
    pit39::ZmianaPit39_2(c.strona, c.pole);
    EXPECT_EQ(fd.Sub(49, 2)->cZawartosc, QString::fromUtf8(c.zapamietane));
}

INSTANTIATE_TEST_SUITE_P(Przypadki, Pit39OnePercent, ::testing::ValuesIn(kJedenProcent),
                         [](const auto& i) { return std::to_string(i.index); });

// The side calculators write into the data and the pages, then call the page-2 hook forced with
// field 1: the return is recomputed though no text differs from what the page showed.
TEST_F(Pit39Open, ForcedPageTwoHookRecomputes) {
    openSet(1);
    ASSERT_TRUE(pit39::UruchomPit39(0));
    engine::CPole& podatek = *page(2).pole(1);
    dane().TSub(30, 1, QStringLiteral("1000.00"));
    podatek.tresc = podatek.poptresc = QStringLiteral("1000.00");
    pit39::ZmianaPit39_2(2, 1);
    EXPECT_NE(dane().W(34), suite::Decimal(1000));
    pit39::ZmianaPit39_2(2, 1, true);
    EXPECT_EQ(dane().W(34), suite::Decimal(1000));
    EXPECT_EQ(page(2).pole(5)->tresc, dane().Pole(34));
}

struct CheckCase {
    const char* rodzaj;
    const char* nip;
    const char* pesel;
    bool pyta;
};

class Pit39PrintQuestion : public Pit39Open, public ::testing::WithParamInterface<CheckCase> {};

// Printing asks once, in the program's words, only when both identifier boxes are blank.
TEST_P(Pit39PrintQuestion, AskedOnlyForBlankIdentifiers) {
    const CheckCase& c = GetParam();
    openSet(2);
    ASSERT_TRUE(pit39::UruchomPit39(0));
    type(1, 1, QString::fromUtf8(c.rodzaj));
    type(1, 2, QString::fromUtf8(c.nip));
    type(1, 3, QString::fromUtf8(c.pesel));
    dialogs->answers.push_back(suite::Answer::No);
    const QString pdf = dir.filePath(QStringLiteral("pytanie.pdf"));
    dialogs->fileNames.push_back(pdf);
    engine::DRUKUJFORMULARZ();
    QStringList pytania;
    for (const auto& s : dialogs->shown)
        if (s.kind == suite::ScriptedDialogs::Shown::Question) pytania << s.text;
    if (c.pyta) {
        EXPECT_EQ(pytania, QStringList{QStringLiteral("Żadne pole w poz.1 formularza PIT-39 nie zostało wypełnione. "
                                                      "Czy na pewno chcesz wydrukować wybrany formularz?")});
        EXPECT_FALSE(QFileInfo::exists(pdf));
    } else {
        EXPECT_TRUE(pytania.isEmpty()) << pytania.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(QFileInfo::exists(pdf));
    }
}

INSTANTIATE_TEST_SUITE_P(Identyfikatory, Pit39PrintQuestion,
                         ::testing::Values(CheckCase{"0", "", "", true}, CheckCase{"1", "  ", " ", true},
                                           CheckCase{"0", "5260001246", "", false},
                                           CheckCase{"1", "", "80010112345", false}));

using testsupport::Slowo;
using testsupport::znajdz;

// The page boxes: 1/2 at the right of the odd page, 2/2 at the left of the even one.
TEST_F(Pit39Open, PrintsItsPagesWithTheirPageBoxes) {
    openSet(1);
    ASSERT_TRUE(pit39::UruchomPit39(0));
    type(1, 2, QStringLiteral("5260001246"));
    const QString pdf = dir.filePath(QStringLiteral("pit39.pdf"));
    dialogs->fileNames.push_back(pdf);
    engine::DRUKUJFORMULARZ();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QList<Slowo> slowa = testsupport::slowaPdf(pdf);
    ASSERT_EQ(testsupport::stronPdf(slowa), 2);
    EXPECT_NE(znajdz(slowa, 1, QStringLiteral("PIT-39")), nullptr);
    EXPECT_NE(znajdz(slowa, 2, QStringLiteral("Pouczenia")), nullptr);
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        const Slowo* numer = znajdz(slowa, n, QStringLiteral("%1/2").arg(n));
        ASSERT_NE(numer, nullptr);
        ASSERT_NE(znajdz(slowa, n, QStringLiteral("(10)")), nullptr);
        if (n == 1) EXPECT_GT(numer->x, 1530.0 / 2100);
        else EXPECT_LT(numer->x, 565.0 / 2100);
    }
}

} // namespace
