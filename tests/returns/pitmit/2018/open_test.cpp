// The 2018 PIT/MIT in the 2018 program offscreen: the copy opener (none, past the last, the new
// copy action), both pages on their tabs, reopening past the last copy by type and by the open
// block, and the changed initial value following its asset's mark on the shown copy.
#include "tests/support/AnnexOpenTest.h"
#include "tests/support/CopyReopening.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageInput.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "returns/pitmit/2018/open/PitMITOpener.h"
#include "returns/pitmit/PitMITRecord.h"
#include "returns/pitmit/open/PitMITOpener.h"
#include "suite/gui/GraphicButton.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using pitmit::rok2018::UruchomPitMIT;

class PitMIT2018Open : public testsupport::AnnexOpenTest {
  protected:
    PitMIT2018Open() : AnnexOpenTest(editions::edition2018(), editions::registerForms2018) {}
    // The taxpayer's PIT-36 with `kopii` copies on it.
    void openSet(int kopii) {
        engine::ZakonczenieFormularza();
        set = nowyZestaw(1);
        set->lPit36[1] = true;
        set->StworzFormularze();
        for (int i = 0; i < kopii; ++i)
            ASSERT_NE(set->DodajFormularz(1, QStringLiteral("PITMIT"), QStringLiteral("PIT36")), nullptr);
    }
    int kopii() const { return set->nPit36PitMIT[1]; }
};

TEST_F(PitMIT2018Open, NoCopyOpensNothingAndAddsNone) {
    openSet(0);
    EXPECT_FALSE(UruchomPitMIT(0, 0, 0));
    EXPECT_EQ(kopii(), 0);
    EXPECT_FALSE(engine::session().JestFormularz);
}

TEST_F(PitMIT2018Open, TwoPagesOnTheirTabsAndTheNewCopyAction) {
    openSet(2);
    ASSERT_TRUE(UruchomPitMIT(0, 0, 5));
    expectShownCopy("PITMIT", 1, "PIT36", 2);
    EXPECT_EQ(kopii(), 2) << "an index past the last opens the last";
    EXPECT_EQ(panel(), QStringLiteral("2/2"));
    EXPECT_EQ(engine::oknoFormularza().TypFormularza, pitmit::kTypPitMIT);
    EXPECT_EQ(qobject_cast<QLineEdit*>(band().oFormularz)->text(), QStringLiteral("PIT/MIT"));
    EXPECT_EQ(testsupport::pasekStron().liczbaZakladek(), 2);
    ASSERT_EQ(engine::session().F.size(), 2);
    EXPECT_EQ(page(1).ilPole, 41);
    EXPECT_EQ(page(2).ilPole, 32);

    band().przycisk(7)->lbClick();
    EXPECT_EQ(kopii(), 3);
    expectShownCopy("PITMIT", 1, "PIT36", 3);
    EXPECT_EQ(panel(), QStringLiteral("3/3"));
}

TEST_F(PitMIT2018Open, AReopeningPastTheLastShowsTheLastAndAddsNothing) {
    openSet(2);
    testsupport::reopenPastTheLast(
        {pitmit::kTypPitMIT, &engine::OknoFormularza::KtorySkladaMIT, &engine::OknoFormularza::DoKtoregoSkladaMIT, 0,
         2, set->registry().service<pitmit::OtwieraniePitMIT>()->UruchomPitMIT},
        [&] {
            EXPECT_EQ(kopii(), 2);
            expectShownCopy("PITMIT", 1, "PIT36", 2);
            EXPECT_EQ((engine::oknoFormularza().KtorySkladaMIT)[1], 1) << "the index kept is the one shown";
        });
}

// Asset 3 (page 2, mark field 3, changed value field 4): unticked the value is locked and
// emptied, ticked again it takes input and is still empty.
TEST_F(PitMIT2018Open, TheChangedValueFollowsItsMark) {
    openSet(1);
    ASSERT_TRUE(UruchomPitMIT(0, 0, 0));
    engine::FormularzDane& fd = *set->ZnajdzFormularz(1, QStringLiteral("PITMIT"), 1, QStringLiteral("PIT36"));
    const auto zaznacz = [&](const char* znak) {
        page(2).pole(3)->tresc = QString::fromLatin1(znak);
        page(2).Zmiana(2, 3, nullptr, nullptr);
    };
    EXPECT_FALSE(page(2).pole(4)->editable) << "no mark after opening";
    zaznacz("1");
    EXPECT_TRUE(page(2).pole(4)->editable);
    page(2).pole(4)->tresc = QStringLiteral("25000");
    page(2).Zmiana(2, 4, nullptr, nullptr);
    ASSERT_EQ(fd.Pole(12, 3), QStringLiteral("25000"));
    EXPECT_FALSE(page(1).pole(13)->editable) << "asset 1 has its own mark";

    zaznacz("0");
    EXPECT_FALSE(page(2).pole(4)->editable);
    EXPECT_EQ(fd.Pole(12, 3), QString());
    EXPECT_EQ(page(2).pole(4)->tresc, QString());
    zaznacz("1");
    EXPECT_TRUE(page(2).pole(4)->editable);
    EXPECT_EQ(fd.Pole(12, 3), QString());
}

} // namespace
