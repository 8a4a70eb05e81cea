// PIT-36L opened in the program's form window offscreen: the pages filled from the set, each
// spouse's own return, the page-1 locks the computation decides, the check before printing and
// the printed form.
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
#include "returns/pit36l/2019/open/Pit36LOpener.h"
#include "returns/pit36l/open/Pit36LOpener.h"
#include "returns/pit36l/2019/pages/Pit36LPages.h"
#include "suite/Dialogs.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class Pit36LOpen : public testsupport::ProgramTest {
  protected:
    void SetUp() override { uruchomProgram(editions::registerForms2019); }
    // A set in settlement mode `mode` with the taxpayer's PIT-36L (and the spouse's when asked).
    void openSet(int mode, bool malzonek = false) {
        set = nowyZestaw(mode);
        set->lPit36L[1] = true;
        set->lPit36L[2] = malzonek;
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

TEST_F(Pit36LOpen, OpensByItsFormTypeWithItsColours) {
    openSet(1);
    engine::oknoFormularza().TypFormularza = pit36l::kTypPit36L;
    engine::oknoFormularza().KtoSklada = 0;
    engine::UruchomFormularzAktualny();
    engine::FormSession& s = engine::session();
    ASSERT_TRUE(s.JestFormularz);
    ASSERT_FALSE(s.F.isEmpty());
    EXPECT_EQ(page(1).nr, 1);
    const engine::OknoFormularza& o = engine::oknoFormularza();
    EXPECT_EQ(o.TypFormularza, pit36l::kTypPit36L);
    EXPECT_EQ(o.FormSzary, engine::kolorRGB(220, 220, 220));
    EXPECT_EQ(o.FormCiemny, engine::kolorRGB(150, 150, 150));
    EXPECT_EQ(o.FormKolor, engine::kolorRGB(250, 250, 120));
    EXPECT_EQ(s.oAktywnyFormularzDane, set->ZnajdzFormularz(1, QStringLiteral("PIT36L")));
    EXPECT_EQ(page(1).pole(3)->tresc, QStringLiteral("2019"));
}

// Each spouse files their own PIT-36L, also when the set is settled jointly.
TEST_F(Pit36LOpen, EachSpouseOpensTheirOwnReturn) {
    for (int mode : {2, 3}) {
        SCOPED_TRACE(mode);
        openSet(mode, true);
        for (int osoba : {0, 1}) {
            ASSERT_TRUE(pit36l::UruchomPit36L(osoba));
            EXPECT_EQ(engine::oknoFormularza().KtoSklada, osoba);
            EXPECT_EQ(engine::session().oAktywnyFormularzDane,
                      set->ZnajdzFormularz(osoba + 1, QStringLiteral("PIT36L")));
        }
    }
}

TEST_F(Pit36LOpen, NoReturnForThePersonOpensNothing) {
    openSet(2);
    EXPECT_FALSE(pit36l::UruchomPit36L(1));
}

// 12a takes entry only while 12 is ticked; typed advances reach the record.
TEST_F(Pit36LOpen, YearTwelveAFollowsTheTick) {
    openSet(1);
    ASSERT_TRUE(pit36l::UruchomPit36L(0));
    EXPECT_FALSE(page(1).pole(20)->editable);
    type(1, 12, QStringLiteral("1"));
    EXPECT_TRUE(page(1).pole(20)->editable);
    type(1, 12, QStringLiteral("0"));
    EXPECT_FALSE(page(1).pole(20)->editable);
    type(1, 25, QStringLiteral("1200"));
    EXPECT_EQ(dane().W(24), suite::Decimal(1200));
}

// The 1% as typed reaches sub-field 2 of 147 before the recompute; an unchanged field or
// another field leaves it.
TEST_F(Pit36LOpen, KeepsTheTypedOnePercent) {
    openSet(1);
    ASSERT_TRUE(pit36l::UruchomPit36L(0));
    ASSERT_EQ(engine::session().F.size(), 4);
    engine::FormularzDane& fd = dane();
    type(1, 21, QStringLiteral("100000")); // business revenue, so 1% of the tax may go
    type(4, 2, QStringLiteral("0000012345"));
    type(4, 3, QStringLiteral(" 25.00 "));
    EXPECT_EQ(fd.Sub(147, 2)->cZawartosc, QStringLiteral("25.00"));
    fd.TSub(147, 2, QStringLiteral("7.00"));
    page(4).pole(3)->tresc = page(4).pole(3)->poptresc;
    page(4).Zmiana(4, 3, nullptr, nullptr);
    EXPECT_EQ(fd.Sub(147, 2)->cZawartosc, QStringLiteral("7.00"));
    type(4, 4, QStringLiteral("cel"));
    EXPECT_EQ(fd.Sub(147, 2)->cZawartosc, QStringLiteral("7.00"));
}

// Advances typed into part J are summed into the year totals on the same page.
TEST_F(Pit36LOpen, TypedAdvancesReachTheYearTotals) {
    openSet(1);
    ASSERT_TRUE(pit36l::UruchomPit36L(0));
    type(3, 1, QStringLiteral("100"));  // 60, due advance in January
    type(3, 25, QStringLiteral("50")); // 84, due advance in July
    EXPECT_EQ(dane().W(90), suite::Decimal(150));
    EXPECT_EQ(page(3).pole(31)->tresc, dane().Pole(90));
}

struct CheckCase {
    const char* nip;
    bool pyta;
};

class Pit36LPrintQuestion : public Pit36LOpen, public ::testing::WithParamInterface<CheckCase> {};

// Printing asks once, in the program's words, only for a blank NIP box; no prints nothing.
TEST_P(Pit36LPrintQuestion, AskedOnlyForABlankNip) {
    const CheckCase& c = GetParam();
    openSet(2);
    ASSERT_TRUE(pit36l::UruchomPit36L(0));
    type(1, 1, QString::fromUtf8(c.nip));
    dialogs->answers.push_back(suite::Answer::No);
    const QString pdf = dir.filePath(QStringLiteral("pytanie.pdf"));
    dialogs->fileNames.push_back(pdf);
    engine::DRUKUJFORMULARZ();
    QStringList pytania;
    for (const auto& s : dialogs->shown)
        if (s.kind == suite::ScriptedDialogs::Shown::Question) pytania << s.text;
    if (c.pyta) {
        EXPECT_EQ(pytania, QStringList{QStringLiteral("Żadne pole w poz.1 formularza PIT-36L nie zostało wypełnione. "
                                                      "Czy na pewno chcesz wydrukować wybrany formularz?")});
        EXPECT_FALSE(QFileInfo::exists(pdf));
    } else {
        EXPECT_TRUE(pytania.isEmpty()) << pytania.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(QFileInfo::exists(pdf));
    }
}

INSTANTIATE_TEST_SUITE_P(Nip, Pit36LPrintQuestion,
                         ::testing::Values(CheckCase{"", true}, CheckCase{"   ", true}, CheckCase{"5260001246", false}));

using testsupport::Slowo;
using testsupport::znajdz;

TEST_F(Pit36LOpen, PrintsItsPagesWithTheirPageBoxes) {
    openSet(1);
    ASSERT_TRUE(pit36l::UruchomPit36L(0));
    type(1, 1, QStringLiteral("5260001246"));
    const QString pdf = dir.filePath(QStringLiteral("pit36l.pdf"));
    dialogs->fileNames.push_back(pdf);
    engine::DRUKUJFORMULARZ();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QList<Slowo> slowa = testsupport::slowaPdf(pdf);
    const int stron = testsupport::stronPdf(slowa);
    ASSERT_EQ(stron, int(engine::session().F.size()));
    for (int n = 1; n <= stron; ++n) {
        SCOPED_TRACE(n);
        const Slowo* numer = znajdz(slowa, n, QStringLiteral("%1/4").arg(n));
        ASSERT_NE(numer, nullptr);
        ASSERT_NE(znajdz(slowa, n, QStringLiteral("(16)")), nullptr);
        EXPECT_NE(znajdz(slowa, n, QStringLiteral("PIT-36L"), numer->y), nullptr);
        if (n % 2) EXPECT_GT(numer->x, 1530.0 / 2100);
        else EXPECT_LT(numer->x, 565.0 / 2100);
    }
}

} // namespace
