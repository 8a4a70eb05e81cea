// The 2018 PIT/BR in the 2018 program offscreen: the copy opener on the four 2018 pages (none,
// past the last, the new-copy action), reopening by form type and by the record's open block,
// typing that computes through the pages, and the three units with their post office following
// position 61.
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
#include "returns/pitbr/2018/open/PitBROpener.h"
#include "returns/pitbr/PitBRRecord.h"
#include "returns/pitbr/open/PitBROpener.h"
#include "suite/gui/GraphicButton.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using pitbr::UruchomPitBR_2018;

// Fixture for the 2018 opener; the set it builds lives in the inherited `set`, and shown(),
// page(), panel() and band() read the window the opener filled.
class PitBR2018Open : public testsupport::AnnexOpenTest {
  protected:
    // Passing the 2018 edition and registerForms2018 makes every record and page in these tests
    // the 2018 ones.
    PitBR2018Open() : AnnexOpenTest(editions::edition2018(), editions::registerForms2018) {}
    // The taxpayer's PIT-36 with `kopii` PIT/BR copies on it.
    void openSet(int kopii) {
        // Ends any form still open before the set is replaced.
        engine::ZakonczenieFormularza();
        set = nowyZestaw(1);
        // Person 1 must file PIT-36 before StworzFormularze builds the forms, so that
        // DodajFormularz has a PIT-36 to attach each PIT/BR copy to.
        set->lPit36[1] = true;
        set->StworzFormularze();
        // ASSERT_NE here leaves only openSet, not the calling test.
        for (int i = 0; i < kopii; ++i)
            ASSERT_NE(set->DodajFormularz(1, QStringLiteral("PITBR"), QStringLiteral("PIT36")), nullptr);
    }
    // Read straight from the set, so a test sees what the opener or the new-copy button really
    // attached.
    int kopii() const { return set->nPit36PitBR[1]; }
    // nr must name an existing copy; the lookup result is dereferenced unchecked.
    engine::FormularzDane& copy(int nr) const {
        return *set->ZnajdzFormularz(1, QStringLiteral("PITBR"), nr, QStringLiteral("PIT36"));
    }
    // The field that shows sub-field `s` of position `n` of the shown copy.
    engine::CPole* field(int n, int s = 1) const {
        // Sub maps a record position and sub-field to its page and field index; if either lookup
        // fails, the failure is recorded and null is returned.
        const engine::FormularzDanePole* p = shown()->Sub(n, s);
        EXPECT_NE(p, nullptr) << n;
        engine::CPole* f = p ? page(p->nStrona).pole(p->nPole) : nullptr;
        EXPECT_NE(f, nullptr) << n;
        return f;
    }
    // Setting tresc and then calling Zmiana goes through the page's change handling, which the
    // tests below rely on to run the computation.
    void type(int n, int s, const char* text) {
        const engine::FormularzDanePole* p = shown()->Sub(n, s);
        ASSERT_NE(p, nullptr) << n;
        page(p->nStrona).pole(p->nPole)->tresc = QString::fromUtf8(text);
        page(p->nStrona).Zmiana(p->nStrona, p->nPole, nullptr, nullptr);
    }
};

// With no copy there is nothing to show: the opener returns false, attaches none and leaves the
// session without a form.
TEST_F(PitBR2018Open, NoCopyOpensNothingAndAddsNone) {
    openSet(0);
    EXPECT_FALSE(UruchomPitBR_2018(0, 0, 0));
    EXPECT_EQ(kopii(), 0);
    EXPECT_FALSE(engine::session().JestFormularz);
}

TEST_F(PitBR2018Open, FourPagesOnTheirTabsAndTheNewCopyAction) {
    openSet(2);
    // Index 5 with two copies clamps to copy 2, so the panel reads "2/2".
    ASSERT_TRUE(UruchomPitBR_2018(0, 0, 5));
    expectShownCopy("PITBR", 1, "PIT36", 2);
    EXPECT_EQ(kopii(), 2) << "an index past the last opens the last";
    EXPECT_EQ(panel(), QStringLiteral("2/2"));
    EXPECT_EQ(engine::oknoFormularza().TypFormularza, 20);
    EXPECT_EQ(engine::oknoFormularza().FormSzary, engine::kolorRGB(220, 220, 220));
    EXPECT_EQ(engine::oknoFormularza().FormCiemny, engine::kolorRGB(150, 150, 150));
    EXPECT_EQ(qobject_cast<QLineEdit*>(band().oFormularz)->text(), QStringLiteral("PIT/BR"));
    EXPECT_EQ(testsupport::pasekStron().liczbaZakladek(), 4);
    ASSERT_EQ(engine::session().F.size(), 4);
    // Field counts of the four 2018 pages, in page order.
    const int pol[] = {31, 19, 22, 22};
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(page(n).ilPole, pol[n - 1]) << n;

    // Button 7 attaches a third copy and shows it, moving the panel to "3/3".
    band().przycisk(7)->lbClick();
    EXPECT_EQ(kopii(), 3);
    expectShownCopy("PITBR", 1, "PIT36", 3);
    EXPECT_EQ(panel(), QStringLiteral("3/3"));
    EXPECT_EQ(field(5)->TrescWidoczna(), QStringLiteral(" 3")) << "every copy counts three";
}

TEST_F(PitBR2018Open, AReopeningPastTheLastShowsTheLastAndAddsNothing) {
    openSet(2);
    const pitbr::OtwieraniePitBR* blok = set->registry().service<pitbr::OtwieraniePitBR>();
    ASSERT_NE(blok, nullptr);
    // Reopens by form type and by the record's open block with an index past the two copies; the
    // lambda checks the result after each reopening.
    testsupport::reopenPastTheLast({pitbr::kTypPitBR, &engine::OknoFormularza::KtorySkladaBR,
                                    &engine::OknoFormularza::DoKtoregoSkladaBR, 0, 4, blok->UruchomPitBR},
                                   [&] {
                                       EXPECT_EQ(kopii(), 2);
                                       expectShownCopy("PITBR", 1, "PIT36", 2);
                                       // 22 fields on page 3 show that the 2018 pages were built.
                                       EXPECT_EQ(page(3).ilPole, 22) << "the 2018 pages";
                                   });
}

// 31 = 13 + 15 = 100 + 200, 32 = 14 = 300, shown as typed on page 1; 37 = 33 = 50 on page 2.
TEST_F(PitBR2018Open, TypingComputesThroughThePages) {
    openSet(1);
    ASSERT_TRUE(UruchomPitBR_2018(0, 0, 0));
    type(13, 1, "100");
    type(15, 1, "200");
    type(14, 1, "300");
    type(33, 1, "50");
    EXPECT_EQ(field(31)->TrescWidoczna(), QStringLiteral("300.00"));
    EXPECT_EQ(field(32)->TrescWidoczna(), QStringLiteral("300.00"));
    // Page 2 is repainted before its values are read; 42 shows 650 = 300 (31) + 300 (32) + 50
    // (37).
    page(2).PrzerysujPola(false, 0);
    EXPECT_EQ(field(37)->TrescWidoczna(), QStringLiteral("50.00"));
    EXPECT_EQ(field(42)->TrescWidoczna(), QStringLiteral("650.00"));
    // Computed sums such as 31 and 43 take no input.
    EXPECT_FALSE(field(31)->editable);
    EXPECT_FALSE(field(43)->editable);
}

// With 9 = 2 and 61 ticked the three units take input to their post offices and keep it per
// unit; unticking 61 closes and empties them all.
TEST_F(PitBR2018Open, TheUnitsFollowPositionSixtyOne) {
    openSet(1);
    // Set on the record before opening, so the pages are built with 9 = 2 and 61 ticked.
    copy(1).T(9, QStringLiteral("2"));
    copy(1).T(61, QStringLiteral("1"));
    ASSERT_TRUE(UruchomPitBR_2018(0, 0, 0));
    // Sub-fields 1 to 3 are the three units; each takes input at positions 63 to 73.
    for (int s = 1; s <= 3; ++s)
        for (int n = 63; n <= 73; ++n)
            EXPECT_TRUE(field(n, s)->editable) << n << "/" << s;
    type(73, 1, "Warszawa");
    type(71, 3, "Kraków");
    EXPECT_EQ(copy(1).Pole(73, 1), QStringLiteral("Warszawa"));
    EXPECT_EQ(copy(1).Pole(71, 3), QStringLiteral("Kraków"));
    // Unit 1's 71 stays empty after unit 3's was typed, so each unit keeps its own values.
    EXPECT_EQ(copy(1).Pole(71, 1), QString());

    // Typing an empty 61 runs the change handling, which locks every unit field and clears both
    // the record and the page text.
    type(61, 1, "");
    for (int s = 1; s <= 3; ++s)
        for (int n = 63; n <= 73; ++n)
            EXPECT_FALSE(field(n, s)->editable) << n << "/" << s;
    EXPECT_EQ(copy(1).Pole(73, 1), QString());
    EXPECT_EQ(copy(1).Pole(71, 3), QString());
    EXPECT_EQ(field(73, 1)->tresc, QString());
}

} // namespace
