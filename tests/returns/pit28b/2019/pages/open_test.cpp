// PIT-28/B opened in the program's form window offscreen: the copy asked for, the panel's new
// copy, a negative index, a reopening by form type or by the record's open block, an index past
// the last copy and a person without copies; typing computes through both pages.
#include "tests/support/AnnexOpenTest.h"
#include "tests/support/GuiEnvironment.h"

#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "returns/pit28b/2019/Pit28BRok.h"
#include "returns/pit28b/2019/open/Pit28BOpener.h"
#include "returns/pit28b/open/Pit28BOpener.h"
#include "suite/gui/GraphicButton.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using engine::GrupaZakladek;

class Pit28BOpen : public testsupport::AnnexOpenTest {
  protected:
    // A joint set with both PIT-28 returns and `copies` PIT-28/B copies of the taxpayer.
    void openSet(int copies) {
        set = nowyZestaw(2);
        set->lPit28[1] = true;
        set->lPit28[2] = true;
        set->StworzFormularze();
        // ASSERT_NE here only returns from openSet on failure; the calling test keeps running.
        for (int i = 0; i < copies; ++i)
            ASSERT_NE(set->DodajFormularz(1, QStringLiteral("PIT28B"), QStringLiteral("PIT28")), nullptr);
    }
    // osoba and nr are 1-based, while UruchomPit28B takes a 0-based person index and copy index.
    void expectShown(int osoba, int nr) const { expectShownCopy("PIT28B", osoba, nullptr, nr); }
};

TEST_F(Pit28BOpen, ShowsTheCopyAskedForAndTheNewCopyActionAddsOne) {
    openSet(2);
    // Person index 0 and copy index 1 ask for the taxpayer's copy 2.
    ASSERT_TRUE(pit28b::UruchomPit28B(0, 1));
    expectShown(1, 2);
    EXPECT_EQ(panel(), QStringLiteral("2/2"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(band().oFormularz)->text(), QStringLiteral("PIT-28/B"));
    ASSERT_EQ(engine::session().F.size(), 2);
    EXPECT_EQ(engine::oknoFormularza().TypFormularza, pit28b::kTypPit28B);

    // Button 7 adds a copy, giving 3, and shows it. KtorySklada28B[1] then holds its 0-based
    // index, 2.
    band().przycisk(7)->lbClick();
    EXPECT_EQ(set->nPit28Pit28B[1], 3);
    expectShown(1, 3);
    EXPECT_EQ(panel(), QStringLiteral("3/3"));
    EXPECT_EQ(engine::oknoFormularza().KtorySklada28B[1], 2);
}

TEST_F(Pit28BOpen, IndexOutsideTheCopiesOpensTheNearestAndAddsNothing) {
    struct Case {
        const char* what;
        int kopia, shownNr;
    };
    // An index of −3 opens copy 1, and an index of 7 opens copy 2, the last. Neither adds a copy.
    for (const Case& c : {Case{"negative", -3, 1}, Case{"past the last", 7, 2}}) {
        openSet(2);
        ASSERT_TRUE(pit28b::UruchomPit28B(0, c.kopia)) << c.what;
        expectShown(1, c.shownNr);
        EXPECT_EQ(set->nPit28Pit28B[1], 2) << c.what;
    }
}

TEST_F(Pit28BOpen, AReopeningReturnsToTheSameCopy) {
    openSet(3);
    ASSERT_TRUE(pit28b::UruchomPit28B(0, 1));
    // After closing, UruchomFormularzAktualny returns to copy 2. Calling Uruchom on copy 3's
    // record then shows copy 3.
    engine::ZakonczenieFormularza();
    engine::UruchomFormularzAktualny();
    expectShown(1, 2);
    engine::ZakonczenieFormularza();
    set->ZnajdzFormularz(1, QStringLiteral("PIT28B"), 3)->Uruchom();
    expectShown(1, 3);
}

TEST_F(Pit28BOpen, APersonWithoutCopiesOpensNothing) {
    openSet(1);
    // Person index 1, the spouse, has no copies, so nothing opens and no copy is added.
    EXPECT_FALSE(pit28b::UruchomPit28B(1, 0));
    EXPECT_EQ(set->nPit28Pit28B[2], 0);
}

TEST_F(Pit28BOpen, TypingComputesThroughBothPages) {
    openSet(1);
    ASSERT_TRUE(pit28b::UruchomPit28B(0, 0));
    // Sets a page 1 field's text and runs that page's Zmiana for it.
    const auto type = [&](int pole, const char* text) {
        page(1).pole(pole)->tresc = QString::fromUtf8(text);
        page(1).Zmiana(1, pole, nullptr, nullptr);
    };
    type(9, "50");
    type(11, "1000");
    EXPECT_EQ(page(1).pole(10)->TrescWidoczna(), QStringLiteral("1000.00"));
    // 1000 × 50 / 100 = 500.00. Page 2 is redrawn before slot 20 is read.
    EXPECT_EQ(page(1).pole(24)->TrescWidoczna(), QStringLiteral("500.00"));
    page(2).PrzerysujPola(false, 0);
    EXPECT_EQ(page(2).pole(20)->TrescWidoczna(), QStringLiteral("500.00")) << "C.3 of the first rate";
}

} // namespace
