// The 2018 PIT/B opened in Tx2018's form window offscreen: the copy asked for, the strip's copy
// panel, a reopening that never adds a copy, and typing that computes through both pages and
// copy 1's part D.
#include "tests/support/AnnexOpenTest.h"
#include "tests/support/CopyReopening.h"
#include "tests/support/GuiEnvironment.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "returns/pitb/2018/open/PitBOpener.h"
#include "returns/pitb/PitBRecord.h"
#include "returns/pitb/open/PitBOpener.h"
#include "suite/gui/GraphicButton.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class PitB2018Open : public testsupport::AnnexOpenTest {
  protected:
    void SetUp() override {
        edition = editions::edition2018();
        uruchomProgram(editions::registerForms2018);
    }
    // A set with the taxpayer's PIT-36 and `pit36` PIT/B copies on it, the spouse's `pit36L` on
    // PIT-36L.
    void openSet(int pit36, int pit36L = 0) {
        set = nowyZestaw(3);
        set->lPit36[1] = true;
        set->StworzFormularze();
        for (int i = 0; i < pit36; ++i)
            ASSERT_NE(set->DodajFormularz(1, QStringLiteral("PITB"), QStringLiteral("PIT36")), nullptr);
        for (int i = 0; i < pit36L; ++i)
            ASSERT_NE(set->DodajFormularz(2, QStringLiteral("PITB"), QStringLiteral("PIT36L")), nullptr);
    }
    void expectShown(int osoba, const char* zeznanie, int nr) const { expectShownCopy("PITB", osoba, zeznanie, nr); }
    void wpisz(int strona, int pole, const char* tekst) {
        page(strona).pole(pole)->tresc = QString::fromUtf8(tekst);
        page(strona).Zmiana(strona, pole, nullptr, nullptr);
    }
};

TEST_F(PitB2018Open, TheStripMovesBetweenCopiesAndAddsOne) {
    openSet(2, 1);
    ASSERT_TRUE(pitb::UruchomPitB_2018(0, 0, 0));
    expectShown(1, "PIT36", 1);
    EXPECT_EQ(panel(), QStringLiteral("1/2"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(band().oFormularz)->text(), QStringLiteral("PIT/B"));
    EXPECT_EQ(engine::oknoFormularza().TypFormularza, pitb::kTypPitB);
    ASSERT_EQ(engine::session().F.size(), 2);
    EXPECT_EQ(page(1).ilPole, 29);
    EXPECT_EQ(page(2).ilPole, 28);
    EXPECT_FALSE(band().przycisk(5)->isEnabled()) << "no copy before copy 1";

    band().przycisk(7)->lbClick();
    EXPECT_EQ(set->nPit36PitB[1], 3);
    expectShown(1, "PIT36", 3);
    EXPECT_EQ(panel(), QStringLiteral("3/3"));
    EXPECT_EQ(engine::oknoFormularza().KtorySkladaB[1], 2);
    EXPECT_FALSE(band().przycisk(6)->isEnabled()) << "no copy after the last";

    ASSERT_TRUE(pitb::UruchomPitB_2018(1, 1, 0));
    expectShown(2, "PIT36L", 1);
    EXPECT_FALSE(band().przycisk(8)->isEnabled()) << "one copy cannot be detached";
}

// A copy number past the last (left from before a detach or an import) shows the last copy
// and attaches nothing, by form type and by the record's open block alike; a person without
// copies opens nothing.
TEST_F(PitB2018Open, AReopeningNeverAddsACopy) {
    openSet(2);
    const pitb::OtwieraniePitB* blok = set->registry().service<pitb::OtwieraniePitB>();
    ASSERT_NE(blok, nullptr);
    testsupport::reopenPastTheLast(
        {pitb::kTypPitB, &engine::OknoFormularza::KtorySkladaB, &engine::OknoFormularza::DoKtoregoSkladaB, 0, 4,
         blok->UruchomPitB},
        [&] {
            EXPECT_EQ(set->nPit36PitB[1], 2);
            expectShown(1, "PIT36", 2);
            EXPECT_EQ(panel(), QStringLiteral("2/2"));
            EXPECT_EQ(page(1).ilPole, 29) << "the 2018 pages";
        });
    EXPECT_FALSE(pitb::UruchomPitB_2018(1, 0, 0));
    EXPECT_EQ(set->nPit36PitB[2], 0);
}

// 12 = 10 − 11 = 1000 − 1500 = −500.00; on copy 2, 16 = 300 reaches copy 1's 52 = 1000 + 300.
TEST_F(PitB2018Open, TypingComputesThroughThePages) {
    openSet(2);
    ASSERT_TRUE(pitb::UruchomPitB_2018(0, 0, 0));
    wpisz(1, 10, "1000");
    wpisz(1, 11, "1500");
    EXPECT_EQ(page(1).pole(12)->TrescWidoczna(), QStringLiteral("-500.00"));
    page(2).PrzerysujPola(false, 0);
    EXPECT_EQ(page(2).pole(23)->TrescWidoczna(), QStringLiteral("1000.00"));
    EXPECT_EQ(page(2).pole(25)->TrescWidoczna(), QStringLiteral("0.00")) << "a zero total shows";
    EXPECT_EQ(page(2).pole(27)->tresc.toDouble(), 2) << "unanswered reads as nie";

    band().przycisk(6)->lbClick();
    expectShown(1, "PIT36", 2);
    wpisz(1, 16, "300");
    EXPECT_EQ(page(2).pole(23)->TrescWidoczna(), QStringLiteral("0.00")) << "copy 2's part D is zero";
    band().przycisk(5)->lbClick();
    expectShown(1, "PIT36", 1);
    EXPECT_EQ(page(2).pole(23)->TrescWidoczna(), QStringLiteral("1300.00"));
}

} // namespace
