// PIT-2K in the program's form window offscreen, on the forms the program ships: the kind marks
// answer clicks as one choice, opening fills the page and checks the taxpayer's identifier once,
// a PESEL chosen gives the birth date, and a set without PIT-2K opens nothing.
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
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "forms/sections/data/IdentifierChecks.h"
#include "returns/pit2k/open/Pit2KOpener.h"
#include "returns/pit2k/pages/Pit2KPage.h"
#include "returns/pit37/2019/open/Pit37Opener.h"
#include "returns/pit2k/2019/Pit2KRok.h"
#include "returns/pit37/open/Pit37Opener.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

using engine::FormularzDane;

class Pit2KWindow : public testsupport::ProgramTest {
  protected:
    void SetUp() override { uruchomProgram(editions::registerForms2019, true); }

    // A set of the mode with the taxpayer's PIT-37 and, when asked, PIT/D and PIT-2K.
    void zestaw(int mode, bool zPit2K = true) {
        z = nowyZestaw(mode);
        z->lPit37[1] = true;
        z->lPitD = true;
        z->lPit2K = zPit2K;
        z->nPitDKogo = 1;
        z->nPitDGdzie = 3;
        z->StworzFormularze();
    }
    engine::Formularz& strona() const { return *engine::session().F[0]; }
    FormularzDane* pit2K() const { return z->ZnajdzFormularz(std::nullopt, QStringLiteral("PIT2K")); }
    // Shows the page as the user sees it, scrolled to the field, and clicks the field.
    void kliknijPole(int n) {
        const engine::CPole& f = *strona().pole(n);
        strona().Y = f._pos.y() * strona().wY / strona().pY - 100;
        testsupport::kliknij(testsupport::srodekPola(strona(), f));
    }
    QStringList znaki() const {
        QStringList out;
        for (int n = pit2k::kPierwszyZnak; n < pit2k::kPierwszyZnak + 4; ++n)
            out << strona().pole(n)->tresc + u'/' + pit2K()->Pole(9, n - pit2k::kPierwszyZnak + 1);
        return out;
    }

    std::shared_ptr<engine::FormularzZestawienie> z;
};

TEST_F(Pit2KWindow, AClickedMarkIsTheOnlyOneSet) {
    zestaw(1);
    ASSERT_TRUE(pit2k::UruchomPit2K());
    engine::GrupaZakladek& pasek = testsupport::pasekStron();
    strona().Aktywuj(&pasek, pasek.Zakladka(1));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(znaki(), (QStringList{"1/1", "/", "/", "/"})) << "kind 1 by default";
    kliknijPole(15);
    EXPECT_EQ(znaki(), (QStringList{"0/0", "0/0", "1/1", "0/0"}));
    kliknijPole(15);
    EXPECT_EQ(znaki(), (QStringList{"0/0", "0/0", "1/1", "0/0"})) << "a click on the set mark keeps it";
}

TEST_F(Pit2KWindow, OpeningChecksTheTaxpayersNipOnce) {
    zestaw(1);
    z->aDaneOsobowe[1][14] = QStringLiteral("0");
    z->aDaneOsobowe[1][1] = QStringLiteral("123");
    ASSERT_TRUE(pit2k::UruchomPit2K());
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].text, sections::problemNip(QStringLiteral("123")));
    EXPECT_EQ(strona().pole(2)->tresc, QStringLiteral("123")) << "the NIP stays as given";
    EXPECT_EQ(strona().pole(2)->typ, 2) << "the NIP comb shown";
    EXPECT_EQ(strona().pole(3)->typ, -2);
}

TEST_F(Pit2KWindow, AChosenPeselGivesTheBirthDateInFormAndPersonalData) {
    zestaw(2);
    z->aDaneOsobowe[1][14] = QStringLiteral("1");
    z->aDaneOsobowe[1][13] = QStringLiteral("85010112345");
    z->aDaneOsobowe[1][8] = QStringLiteral("15031980");
    ASSERT_TRUE(pit2k::UruchomPit2K());
    EXPECT_EQ(pit2K()->Pole(5), QStringLiteral("01011985"));
    EXPECT_EQ(strona().pole(9)->tresc, QStringLiteral("01011985"));
    EXPECT_EQ(z->aDaneOsobowe[1][8], QStringLiteral("01011985"));
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_TRUE(strona().pole(10)->editable) << "jointly the spouse's fields take input";
}

TEST_F(Pit2KWindow, ASetWithoutPit2KOpensNothing) {
    zestaw(1, false);
    ASSERT_TRUE(pit37::UruchomPit37(0));
    ASSERT_NE(engine::session().oAktywnyFormularzDane, nullptr);
    EXPECT_FALSE(pit2k::UruchomPit2K());
    EXPECT_EQ(engine::session().oAktywnyFormularzDane, nullptr);
    EXPECT_FALSE(engine::session().JestFormularz);
}

// The statement has nothing to check before printing: even without any identifier it prints
// at once, its one page numbered as the paper form.
TEST_F(Pit2KWindow, PrintsWithoutAskingOnOnePage) {
    zestaw(1);
    ASSERT_TRUE(pit2k::UruchomPit2K());
    const Wydruk w = drukujOdpowiadajacNie(QStringLiteral("pit2k.pdf"));
    EXPECT_TRUE(w.pytania.isEmpty()) << w.pytania.join(u'|').toStdString();
    ASSERT_TRUE(w.wydrukowano);
    const QList<testsupport::Slowo> slowa = testsupport::slowaPdf(dir.filePath(QStringLiteral("pit2k.pdf")));
    ASSERT_FALSE(slowa.isEmpty()) << "pdftotext gave nothing";
    EXPECT_EQ(testsupport::stronPdf(slowa), 1);
    for (const char* t : {"1/1", "(8)", "OŚWIADCZENIE"})
        EXPECT_NE(testsupport::znajdz(slowa, 1, QString::fromUtf8(t)), nullptr) << t;
}

// The record's open block and the window's reopening by type reach the same window.
TEST_F(Pit2KWindow, TheRecordAndTheWindowReopenIt) {
    zestaw(1);
    pit2K()->Uruchom();
    ASSERT_EQ(engine::session().oAktywnyFormularzDane, pit2K());
    EXPECT_EQ(engine::oknoFormularza().TypFormularza, pit2k::kTypPit2K);
    EXPECT_EQ(engine::oknoFormularza().KtoSklada, 0);
    EXPECT_EQ(engine::session().F.size(), 1);
    EXPECT_FALSE(strona().pole(4)->editable) << "alone the spouse's fields take no input";
    strona().pole(23)->tresc = QStringLiteral("Jan Pełnomocnik");
    strona().Zmiana(1, 23, nullptr, nullptr);
    EXPECT_EQ(z->aDaneOsobowe[1][26], QStringLiteral("Jan Pełnomocnik"));
    engine::UruchomFormularzAktualny();
    ASSERT_EQ(engine::session().oAktywnyFormularzDane, pit2K());
    EXPECT_EQ(strona().pole(23)->tresc, QStringLiteral("Jan Pełnomocnik"));
}

} // namespace
