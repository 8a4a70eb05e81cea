// PIT/O opened in the program's form window offscreen: the return chosen by number 0, a copy
// added past the last, the copy navigation, the parts B and C locked on a continuation copy,
// typing into page 1 computed through, and the one-child note on closing.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/ProgramTest.h"

#include "editions/2019/Edition2019.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "document/Serializator.h"
#include "frame/Program.h"
#include "returns/pito/2019/PitORok.h"
#include "returns/pito/PitORecord.h"
#include "returns/pito/2019/open/PitOOpener.h"
#include "returns/pito/open/PitOOpener.h"
#include "suite/Dialogs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PitOOpen : public testsupport::ProgramTest {
  protected:
    void SetUp() override { uruchomProgram(editions::registerForms2019); }
    void openSet(int mode) {
        set = nowyZestaw(mode);
        set->lPit37[1] = true;
        set->lPit28[1] = true;
        set->StworzFormularze();
    }
    engine::Formularz& page(int n) const { return *engine::session().F[n - 1]; }
    const engine::FormularzDane& shown() const { return *engine::session().oAktywnyFormularzDane; }

    std::shared_ptr<engine::FormularzZestawienie> set;
};

TEST_F(PitOOpen, ChoosesTheReturnAddsCopiesAndLocksContinuationCopies) {
    openSet(1);
    // A wrong PESEL in the personal data is not the annex's to report on opening.
    set->aDaneOsobowe[1][14] = QStringLiteral("1");
    set->aDaneOsobowe[1][13] = QStringLiteral("80031512340");
    // No PIT/O yet: the first return the taxpayer files (PIT-37 before PIT-28) gets copy 1.
    ASSERT_TRUE(pito::UruchomPitO(0));
    EXPECT_TRUE(dialogs->shown.empty()) << dialogs->shown.front().text.toStdString();
    EXPECT_EQ(set->nPit37PitO[1], 1);
    EXPECT_EQ(shown().cZalacznikDo, QStringLiteral("PIT37"));
    EXPECT_EQ(engine::session().F.size(), 4);
    EXPECT_TRUE(page(1).pole(15)->editable);
    EXPECT_FALSE(page(1).pole(16)->editable) << "the spouse's column when filing alone";

    // Past the last copy: added only when asked; otherwise the last one is shown.
    ASSERT_TRUE(pito::UruchomPitO(0, 2, 5, false));
    EXPECT_EQ(shown().nZalacznikNr, 1);
    ASSERT_TRUE(pito::UruchomPitO(0, 2, 1));
    EXPECT_EQ(set->nPit37PitO[1], 2);
    EXPECT_EQ(shown().nZalacznikNr, 2);
    EXPECT_EQ(shown().Pole(4), QStringLiteral(" 2"));
    EXPECT_FALSE(page(1).pole(15)->editable) << "part B only on copy 1";
    EXPECT_FALSE(page(2).pole(1)->editable) << "part C only on copy 1";

    // A PIT/O already on PIT-37 is chosen for number 0.
    ASSERT_TRUE(pito::UruchomPitO(0));
    EXPECT_EQ(shown().cZalacznikDo, QStringLiteral("PIT37"));
}

// A copy number past the last (left from before a detach or an import) shows the last copy and
// attaches nothing, by form type and by the record's open block alike.
TEST_F(PitOOpen, AReopeningPastTheLastCopyShowsTheLastAndAddsNothing) {
    openSet(1);
    ASSERT_TRUE(pito::UruchomPitO(0, 2, 0));
    ASSERT_EQ(set->nPit37PitO[1], 1);
    engine::OknoFormularza& o = engine::oknoFormularza();
    o.KtorySkladaO[1] = 5;
    engine::UruchomFormularzAktualny();
    EXPECT_EQ(set->nPit37PitO[1], 1);
    EXPECT_EQ(shown().cFormularz, QStringLiteral("PITO"));
    EXPECT_EQ(shown().nZalacznikNr, 1);
    EXPECT_EQ(o.KtorySkladaO[1], 0);
    const pito::OtwieraniePitO* blok = set->registry().service<pito::OtwieraniePitO>();
    ASSERT_NE(blok, nullptr);
    engine::ZakonczenieFormularza();
    EXPECT_TRUE(blok->UruchomPitO(0, 2, 3));
    EXPECT_EQ(set->nPit37PitO[1], 1);
    EXPECT_EQ(shown().nZalacznikNr, 1);
}

// On copy 1 the deductions are typed, the totals and the number of children are computed.
TEST_F(PitOOpen, ComputedTotalsStayReadOnlyOnCopyOne) {
    openSet(2);
    ASSERT_TRUE(pito::UruchomPitO(0, 2));
    ASSERT_EQ(shown().nZalacznikNr, 1);
    const auto pole = [&](int pozycja) {
        const engine::FormularzDanePole* p = shown().Sub(pozycja, 1);
        return p ? page(p->nStrona).pole(p->nPole) : nullptr;
    };
    for (int pozycja : {34, 35, 40, 48, 49}) {
        ASSERT_NE(pole(pozycja), nullptr) << pozycja;
        EXPECT_FALSE(pole(pozycja)->editable) << pozycja;
    }
    for (int pozycja : {11, 12, 29, 36, 43}) {
        ASSERT_NE(pole(pozycja), nullptr) << pozycja;
        EXPECT_TRUE(pole(pozycja)->editable) << pozycja;
    }
}

TEST_F(PitOOpen, TypingIntoPageOneComputesAndReachesTheReturn) {
    openSet(1);
    set->ZnajdzFormularz(1, QStringLiteral("PIT37"))->T(40, QStringLiteral("50000.00"));
    set->ObliczWszystko(1);
    ASSERT_TRUE(pito::UruchomPitO(0, 2));
    page(1).pole(23)->tresc = QStringLiteral("700");
    page(1).Zmiana(1, 23, nullptr, nullptr);
    EXPECT_EQ(page(1).pole(39)->TrescWidoczna(), QStringLiteral("700.00"));
    engine::ZakonczenieFormularza();
    engine::FormularzDane* g = set->ZnajdzFormularz(1, QStringLiteral("PIT37"));
    g->Oblicz();
    EXPECT_EQ(g->Pole(108), QStringLiteral("700.00"));
}

// The internet wizard's amount to divide stays while other fields are typed and goes when an
// internet amount is typed by hand; a kind of other deduction typed beside empty totals gives
// its note.
TEST_F(PitOOpen, PageOneRulesOnInternetAndTheKindOfOtherDeduction) {
    openSet(1);
    ASSERT_TRUE(pito::UruchomPitO(0, 2));
    engine::FormularzDane* o = engine::session().oAktywnyFormularzDane;
    o->TSub(25, 2, QStringLiteral("500.00"));
    const auto type = [&](int pole, const char* text) {
        page(1).pole(pole)->tresc = QString::fromUtf8(text);
        page(1).Zmiana(1, pole, nullptr, nullptr);
    };
    dialogs->shown.clear();
    type(35, "Ulga");
    EXPECT_TRUE(dialogs->shown.empty() || !dialogs->shown.front().text.startsWith(QStringLiteral("Nie podano")))
        << "the totals show amounts";
    type(35, "");
    page(1).pole(39)->tresc.clear(); // the totals showing nothing
    page(1).pole(40)->tresc.clear();
    dialogs->shown.clear();
    type(35, "Ulga");
    bool nota = false;
    for (const auto& d : dialogs->shown)
        nota |= d.text.startsWith(QStringLiteral("Nie podano nazwy źródła odliczenia."));
    EXPECT_TRUE(nota);
    type(23, "10");
    EXPECT_EQ(o->Pole(25, 2), QStringLiteral("500.00"));
    type(29, "300");
    EXPECT_EQ(o->Pole(25, 2), QString());
    EXPECT_EQ(o->Pole(25), QStringLiteral("300"));
}

TEST_F(PitOOpen, OneChildOfACoupleGivesTheNoteOnClosing) {
    openSet(2);
    ASSERT_TRUE(pito::UruchomPitO(0, 2));
    engine::FormularzDane* o = engine::session().oAktywnyFormularzDane;
    o->TSub(55, 1, QStringLiteral("15210112345"));
    dialogs->shown.clear();
    engine::oknoFormularza().ZakonczIZapiszForm();
    ASSERT_FALSE(dialogs->shown.empty());
    EXPECT_TRUE(dialogs->shown.back().text.startsWith(QStringLiteral("Jeśli Wasz łączny dochód wynosi ponad 112,000 zł")));
}

} // namespace
