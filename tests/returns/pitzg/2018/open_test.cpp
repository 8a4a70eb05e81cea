// The 2018 PIT/ZG opened in Tx2018's form window offscreen: the copy asked for, a reopening
// that never adds a copy, the strip's new copy within its limit, and the sections that take
// input by the return the copy goes with and the returns the person files.
#include "tests/support/AnnexOpenTest.h"
#include "tests/support/CopyReopening.h"
#include "tests/support/GuiEnvironment.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "forms/engine/window/TotalsWindows.h"
#include "returns/pitzg/2018/open/PitZGOpener.h"
#include "returns/pitzg/PitZGRecord.h"
#include "returns/pitzg/open/PitZGOpener.h"
#include "suite/gui/GraphicButton.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class PitZG2018Open : public testsupport::AnnexOpenTest {
  protected:
    void SetUp() override {
        edition = editions::edition2018();
        uruchomProgram(editions::registerForms2018);
    }
    // A set in settlement mode `mode` where the taxpayer files PIT-36, with `podatnik` and
    // `malzonek` copies of PIT/ZG.
    void openSet(int podatnik, int malzonek = 0, int mode = 3) {
        set = nowyZestaw(mode);
        set->lPit36[1] = true;
        set->StworzFormularze();
        for (int i = 0; i < podatnik; ++i)
            ASSERT_NE(set->DodajFormularz(1, QStringLiteral("PITZG")), nullptr);
        for (int i = 0; i < malzonek; ++i)
            ASSERT_NE(set->DodajFormularz(2, QStringLiteral("PITZG")), nullptr);
    }
    void expectShown(int osoba, int nr) const { expectShownCopy("PITZG", osoba, nullptr, nr); }
    // Which of the four sections take input on the shown copy.
    std::array<bool, 4> sekcje() const {
        const auto otwarte = [this](int od, int doPola) {
            bool wszystkie = true, zadne = true;
            for (int n = od; n <= doPola; ++n) {
                const bool e = page(1).pole(n)->editable;
                wszystkie &= e;
                zadne &= !e;
            }
            EXPECT_TRUE(wszystkie || zadne) << "a section is switched as a whole";
            return wszystkie;
        };
        return {otwarte(10, 28), otwarte(32, 33), otwarte(34, 35), otwarte(36, 37)};
    }
    void wpisz(int pole, const char* tekst) {
        page(1).pole(pole)->tresc = QString::fromLatin1(tekst);
        page(1).Zmiana(1, pole, nullptr, nullptr);
    }
};

TEST_F(PitZG2018Open, ShowsTheCopyAskedForOrTheLastOnOnePage) {
    openSet(2, 2);
    const struct {
        int osoba, kopia;
        int nr; // copy shown
    } cases[] = {
        {0, -3, 1},
        {0, 1, 2},
        {1, 5, 2}, // past the last: the last, nothing added
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.osoba << ", " << c.kopia);
        ASSERT_TRUE(pitzg::UruchomPitZG_2018(c.osoba, c.kopia));
        expectShown(c.osoba + 1, c.nr);
        EXPECT_EQ(engine::oknoFormularza().KtorySkladaZG[c.osoba + 1], c.nr - 1);
        EXPECT_EQ(panel(), QString::number(c.nr) + QStringLiteral("/2"));
        EXPECT_EQ(engine::oknoFormularza().TypFormularza, pitzg::kTypPitZG);
        EXPECT_EQ(qobject_cast<QLineEdit*>(band().oFormularz)->text(), QStringLiteral("PIT/ZG"));
        ASSERT_EQ(engine::session().F.size(), 1);
        EXPECT_EQ(page(1).ilPole, 37);
    }
    EXPECT_EQ(set->nPitZG[2], 2);
}

// A copy number left from before a detach reopens the last copy by type and by the record's
// open block; a person without copies opens nothing.
TEST_F(PitZG2018Open, AReopeningNeverAddsACopy) {
    openSet(2);
    const pitzg::OtwieraniePitZG* blok = set->registry().service<pitzg::OtwieraniePitZG>();
    ASSERT_NE(blok, nullptr);
    testsupport::reopenPastTheLast(
        {pitzg::kTypPitZG, &engine::OknoFormularza::KtorySkladaZG, &engine::OknoFormularza::DoKtoregoSkladaZ, 0, 6,
         [blok](int osoba, int, int kopia) { return blok->UruchomPitZG(osoba, kopia); }},
        [this] {
            expectShown(1, 2);
            EXPECT_EQ(set->nPitZG[1], 2);
            EXPECT_EQ(engine::oknoFormularza().KtorySkladaZG[1], 1);
        });
    EXPECT_FALSE(pitzg::UruchomPitZG_2018(1, 0));
    EXPECT_EQ(set->nPitZG[2], 0);
}

TEST_F(PitZG2018Open, TheStripAddsACopyUpToTheTwentyFirst) {
    openSet(20);
    ASSERT_TRUE(pitzg::UruchomPitZG_2018(0, 19));
    ASSERT_TRUE(band().przycisk(7)->isEnabled());
    band().przycisk(7)->lbClick();
    EXPECT_EQ(set->nPitZG[1], 21);
    expectShown(1, 21);
    EXPECT_EQ(panel(), QStringLiteral("21/21"));
    EXPECT_FALSE(band().przycisk(7)->isEnabled()) << "no copy past the twenty-first";
}

// An amount in C.2 leaves only C.2 open; clearing it opens again every section whose return
// the person files.
TEST_F(PitZG2018Open, AnAmountClosesTheOtherSectionsAndClearingItReopensThem) {
    openSet(1, 0, 1);
    set->lPit36L[1] = set->lPit38[1] = set->lPit39[1] = true;
    ASSERT_TRUE(pitzg::UruchomPitZG_2018(0, 0));
    EXPECT_EQ(sekcje(), (std::array<bool, 4>{true, true, true, true}));
    wpisz(33, "50");
    EXPECT_EQ(shown()->cInfo, QStringLiteral("PIT36L"));
    EXPECT_EQ(sekcje(), (std::array<bool, 4>{false, true, false, false}));
    wpisz(33, "");
    EXPECT_EQ(shown()->cInfo, QString());
    EXPECT_EQ(sekcje(), (std::array<bool, 4>{true, true, true, true}));
    for (int pole : {4, 9, 29, 30, 31})
        EXPECT_FALSE(page(1).pole(pole)->editable) << pole;
}

// C.1 follows the PIT-36 of the person whose returns count, the taxpayer when settling
// jointly; PIT-36L, PIT-38 and PIT-39 are each person's own.
TEST_F(PitZG2018Open, SectionsFollowWhatThePersonFiles) {
    struct Case {
        const char* opis;
        int mode, osoba;
        std::array<bool, 4> podatnik, malzonek; // files PIT-36, PIT-36L, PIT-38, PIT-39
        std::array<bool, 4> otwarte;            // C.1, C.2, C.3, C.4
    };
    const Case cases[] = {
        {"alone, only PIT-38", 1, 0, {false, false, true, false}, {}, {false, false, true, false}},
        {"joint, spouse's copy", 2, 1, {true, false, true, false}, {false, true, false, true},
         {true, true, false, true}},
        {"separately, spouse's copy", 3, 1, {true, true, true, true}, {false, false, true, false},
         {false, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opis);
        set = nowyZestaw(c.mode);
        set->lPit36[1] = c.podatnik[0];
        set->lPit36[2] = c.malzonek[0];
        set->StworzFormularze();
        for (int p : {1, 2}) {
            const std::array<bool, 4>& f = p == 1 ? c.podatnik : c.malzonek;
            set->lPit36L[p] = f[1];
            set->lPit38[p] = f[2];
            set->lPit39[p] = f[3];
        }
        ASSERT_NE(set->DodajFormularz(c.osoba + 1, QStringLiteral("PITZG")), nullptr);
        ASSERT_TRUE(pitzg::UruchomPitZG_2018(c.osoba, 0));
        EXPECT_EQ(sekcje(), c.otwarte);
    }
}

// The foreign-income window over position 34 closes through the page's hook: the copy is
// recomputed, the page shows the income and only PIT-39's section stays open.
TEST_F(PitZG2018Open, TheForeignIncomeWindowRecomputesThroughThePageHook) {
    openSet(1, 0, 1);
    set->lPit38[1] = set->lPit39[1] = true;
    ASSERT_TRUE(pitzg::UruchomPitZG_2018(0, 0));
    engine::Formularz& p1 = page(1);
    p1.aktPole = 36;
    engine::otworzSumator(p1, nullptr, nullptr);
    engine::Sumator* w = engine::session().FSum;
    ASSERT_NE(w, nullptr);
    for (const auto& [n, t] : {std::pair{1, "1000"}, {2, "300"}}) {
        w->pole(n)->tresc = QString::fromLatin1(t);
        w->Zmiana(w->nr, n, nullptr, nullptr);
    }
    engine::ZAKONCZSUMATOR(*w, nullptr, nullptr);
    EXPECT_EQ(shown()->Pole(34), QStringLiteral("700.00"));
    EXPECT_EQ(shown()->cInfo, QStringLiteral("PIT39"));
    EXPECT_EQ(p1.pole(36)->tresc, QStringLiteral("700.00"));
    EXPECT_EQ(sekcje(), (std::array<bool, 4>{false, false, false, true}));
}

} // namespace
