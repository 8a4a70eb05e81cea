// PIT-38 opened in the program's form window offscreen: the person's own return, the
// identifier box the kind selects, the check before printing and the printed form.
#include "tests/support/GuiEnvironment.h"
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
#include "returns/pit38/open/Pit38Opener.h"
#include "returns/pit38/pages/Pit38Pages.h"
#include "suite/Dialogs.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class Pit38Open : public testsupport::ProgramTest {
  protected:
    void SetUp() override { uruchomProgram(editions::registerForms2019); }
    // A set in settlement mode `mode` with the taxpayer's PIT-38 (and the spouse's when asked).
    void openSet(int mode, bool podatnik = true, bool malzonek = false) {
        set = nowyZestaw(mode);
        set->lPit38[1] = podatnik;
        set->lPit38[2] = malzonek;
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

// What the page-2 hook keeps as the typed 1% (sub-field 2 of 63, "7.00" before the call; field
// 30 showed "20.00").
struct OnePercentCase {
    const char* nazwa;
    int strona, pole;       // the call
    const char* tresc;      // text of field 30 before the call; nullptr leaves it as shown
    const char* limit;      // cap on field 30
    const char* zapamietane;
};

const OnePercentCase kJedenProcent[] = {
    {"wpisane", 2, 30, " 25.00 ", "", "25.00"},
    {"ponad limit", 2, 30, "50.00", "10.00", "10.00"},
    {"wyczyszczone", 2, 30, "", "", ""},
    {"bez zmiany", 2, 30, nullptr, "", "7.00"},
    {"inne pole", 2, 31, " 25.00 ", "", "7.00"},
    {"inna strona", 1, 30, " 25.00 ", "", "7.00"},
};

class Pit38OnePercent : public Pit38Open, public ::testing::WithParamInterface<OnePercentCase> {};

TEST_P(Pit38OnePercent, KeepsWhatWasTyped) {
    const OnePercentCase& c = GetParam();
    openSet(1);
    ASSERT_TRUE(pit38::UruchomPit38(0));
    ASSERT_EQ(engine::session().F.size(), 3);
    engine::FormularzDane& fd = dane();
    fd.TSub(63, 2, QStringLiteral("7.00"));
    engine::CPole& kwota = *page(2).pole(30);
    kwota.tresc = kwota.poptresc = QStringLiteral("20.00"); // as shown before the entry
    kwota.ograniczenie = QString::fromUtf8(c.limit);
    kwota.tresc = c.tresc ? QString::fromUtf8(c.tresc) : kwota.poptresc;
    pit38::ZmianaPit38_2(c.strona, c.pole);
    EXPECT_EQ(fd.Sub(63, 2)->cZawartosc, QString::fromUtf8(c.zapamietane));
}

INSTANTIATE_TEST_SUITE_P(Przypadki, Pit38OnePercent, ::testing::ValuesIn(kJedenProcent),
                         [](const auto& i) { return std::to_string(i.index); });

// The side calculators write into the data and the pages, then call the page-2 hook forced with
// field 1: the return is recomputed though no text differs from what the page showed.
TEST_F(Pit38Open, ForcedPageTwoHookRecomputes) {
    openSet(1);
    ASSERT_TRUE(pit38::UruchomPit38(0));
    engine::CPole& przychod = *page(2).pole(1);
    dane().TSub(34, 1, QStringLiteral("1000.00"));
    przychod.tresc = przychod.poptresc = QStringLiteral("1000.00");
    pit38::ZmianaPit38_2(2, 1);
    EXPECT_NE(dane().W(37), suite::Decimal(1000));
    pit38::ZmianaPit38_2(2, 1, true);
    EXPECT_EQ(dane().W(37), suite::Decimal(1000));
    EXPECT_EQ(page(2).pole(4)->tresc, dane().Pole(37));
}

struct CheckCase {
    const char* rodzaj;
    const char* nip;
    const char* pesel;
    bool pyta;
};

class Pit38PrintQuestion : public Pit38Open, public ::testing::WithParamInterface<CheckCase> {};

// Printing asks once, in the program's words, only when both identifier boxes are blank.
TEST_P(Pit38PrintQuestion, AskedOnlyForBlankIdentifiers) {
    const CheckCase& c = GetParam();
    openSet(2);
    ASSERT_TRUE(pit38::UruchomPit38(0));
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
        EXPECT_EQ(pytania, QStringList{QStringLiteral("Żadne pole w poz.1 formularza PIT-38 nie zostało wypełnione. "
                                                      "Czy na pewno chcesz wydrukować wybrany formularz?")});
        EXPECT_FALSE(QFileInfo::exists(pdf));
    } else {
        EXPECT_TRUE(pytania.isEmpty()) << pytania.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(QFileInfo::exists(pdf));
    }
}

INSTANTIATE_TEST_SUITE_P(Identyfikatory, Pit38PrintQuestion,
                         ::testing::Values(CheckCase{"0", "", "", true}, CheckCase{"1", "  ", " ", true},
                                           CheckCase{"0", "5260001246", "", false},
                                           CheckCase{"1", "", "80010112345", false}));

using testsupport::Slowo;
using testsupport::znajdz;

TEST_F(Pit38Open, PrintsItsPagesWithTheirPageBoxes) {
    openSet(1);
    ASSERT_TRUE(pit38::UruchomPit38(0));
    type(1, 2, QStringLiteral("5260001246"));
    const QString pdf = dir.filePath(QStringLiteral("pit38.pdf"));
    dialogs->fileNames.push_back(pdf);
    engine::DRUKUJFORMULARZ();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QList<Slowo> slowa = testsupport::slowaPdf(pdf);
    const int stron = testsupport::stronPdf(slowa);
    ASSERT_EQ(stron, int(engine::session().F.size()));
    EXPECT_NE(znajdz(slowa, 1, QStringLiteral("WYSOKOŚCI")), nullptr);
    for (int n = 1; n <= stron; ++n) {
        SCOPED_TRACE(n);
        const Slowo* numer = znajdz(slowa, n, QStringLiteral("%1/3").arg(n));
        ASSERT_NE(numer, nullptr);
        ASSERT_NE(znajdz(slowa, n, QStringLiteral("(14)")), nullptr);
        if (n % 2) EXPECT_GT(numer->x, 1530.0 / 2100);
        else EXPECT_LT(numer->x, 565.0 / 2100);
    }
}

} // namespace
