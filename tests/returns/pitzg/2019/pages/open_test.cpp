// PIT/ZG opened in the program's form window offscreen: the copy asked for, the copy strip's
// previous, next and new copy within its limit, a reopening that never adds a copy, the
// sections that take input by the return the copy goes with and the returns the person files,
// and the foreign-income window closing through the first page's hook.
#include "tests/support/AnnexOpenTest.h"
#include "tests/support/GuiEnvironment.h"

#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "forms/engine/window/TotalsWindows.h"
#include "returns/pitzg/2019/PitZGRecord.h"
#include "returns/pitzg/PitZGRecord.h"
#include "returns/pitzg/2019/open/PitZGOpener.h"
#include "returns/pitzg/open/PitZGOpener.h"
#include "returns/pitzg/2019/pages/PitZGPages.h"
#include "suite/gui/GraphicButton.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using engine::GrupaZakladek;

class PitZGOpen : public testsupport::AnnexOpenTest {
  protected:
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
        const auto otwarte = [this](int strona, std::initializer_list<int> pola) {
            bool wszystkie = true, zadne = true;
            for (int n : pola) {
                const bool e = page(strona).pole(n)->editable;
                wszystkie &= e;
                zadne &= !e;
            }
            EXPECT_TRUE(wszystkie || zadne) << "a section is switched as a whole";
            return wszystkie;
        };
        std::initializer_list<int> c1 = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                         20, 21, 22, 23, 24, 25, 26, 27, 28};
        return {otwarte(1, c1), otwarte(1, {32, 33}), otwarte(1, {34, 35, 36, 37}), otwarte(2, {1, 2})};
    }
};

TEST_F(PitZGOpen, ShowsTheCopyAskedForOrTheLastAndKeepsItForReopening) {
    openSet(2, 2);
    const struct {
        int osoba, kopia;
        int nr;     // copy shown
        int pamiec; // copy kept for the person
    } cases[] = {
        {0, -3, 1, 0}, // below the first: the first
        {0, 1, 2, 1},
        {1, 5, 2, 1}, // past the last: the last, nothing added
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.osoba << ", " << c.kopia);
        ASSERT_TRUE(pitzg::UruchomPitZG(c.osoba, c.kopia));
        expectShown(c.osoba + 1, c.nr);
        EXPECT_EQ(engine::oknoFormularza().KtorySkladaZG[c.osoba + 1], c.pamiec);
        EXPECT_EQ(panel(), QString::number(c.nr) + QStringLiteral("/2"));
        EXPECT_EQ(engine::oknoFormularza().TypFormularza, pitzg::kTypPitZG);
        EXPECT_EQ(qobject_cast<QLineEdit*>(band().oFormularz)->text(), QStringLiteral("PIT/ZG"));
        ASSERT_EQ(engine::session().F.size(), 2);
    }
    EXPECT_EQ(set->nPitZG[1], 2);
    EXPECT_EQ(set->nPitZG[2], 2);
}

// A reopening by form type or by the record's open block, with a copy number left from before
// a detach, shows the last copy and attaches nothing; a person without copies opens nothing.
TEST_F(PitZGOpen, AReopeningNeverAddsACopy) {
    openSet(2);
    const pitzg::OtwieraniePitZG* blok = set->registry().service<pitzg::OtwieraniePitZG>();
    ASSERT_NE(blok, nullptr);
    const struct {
        const char* jak;
        std::function<bool()> otworz;
    } cases[] = {
        {"by type",
         [] {
             engine::OknoFormularza& o = engine::oknoFormularza();
             o.TypFormularza = pitzg::kTypPitZG;
             o.KtoSklada = 0;
             o.KtorySkladaZG[1] = 6;
             engine::UruchomFormularzAktualny();
             return engine::session().JestFormularz;
         }},
        {"by the open block", [blok] { return blok->UruchomPitZG(0, 6); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jak);
        engine::ZakonczenieFormularza();
        ASSERT_TRUE(c.otworz());
        expectShown(1, 2);
        EXPECT_EQ(set->nPitZG[1], 2);
        EXPECT_EQ(engine::oknoFormularza().KtorySkladaZG[1], 1);
    }
    EXPECT_FALSE(pitzg::UruchomPitZG(1, 0));
    EXPECT_EQ(set->nPitZG[2], 0);
}

// The strip's previous and next move between copies; its new copy adds one past the last up to
// the twenty-first, then it is disabled.
TEST_F(PitZGOpen, TheStripMovesBetweenCopiesAndAddsUpToTwentyOne) {
    openSet(20);
    ASSERT_TRUE(pitzg::UruchomPitZG(0, 0));
    EXPECT_FALSE(band().przycisk(5)->isEnabled());
    band().przycisk(6)->lbClick();
    expectShown(1, 2);
    band().przycisk(5)->lbClick();
    expectShown(1, 1);
    ASSERT_TRUE(band().przycisk(7)->isEnabled());
    band().przycisk(7)->lbClick();
    EXPECT_EQ(set->nPitZG[1], 21);
    expectShown(1, 21);
    EXPECT_EQ(panel(), QStringLiteral("21/21"));
    EXPECT_FALSE(band().przycisk(6)->isEnabled());
    EXPECT_FALSE(band().przycisk(7)->isEnabled()) << "no copy past the twenty-first";
    EXPECT_EQ(engine::oknoFormularza().KtorySkladaZG[1], 20);
}

// A section takes input when the copy may go with its return (a copy not tied to one may go
// with any; one tied by its amounts only with that) and its person files that return: the
// taxpayer for the joint PIT-36, else the copy's own person.
TEST_F(PitZGOpen, SectionsFollowTheCopysReturnAndWhatThePersonFiles) {
    struct Case {
        const char* opis;
        int mode, osoba;
        std::array<bool, 4> podatnik, malzonek; // files PIT-36, PIT-36L, PIT-38, PIT-39
        int pozycja;                            // an amount typed before opening, 0 none
        std::array<bool, 4> otwarte;            // C.1, C.2, C.3, C.4
    };
    const Case cases[] = {
        {"tied to PIT-38", 1, 0, {true, false, true, false}, {}, 33, {false, false, true, false}},
        {"tied to PIT-36", 1, 0, {true, true, true, true}, {}, 8, {true, false, false, false}},
        {"not tied, every return", 1, 0, {true, true, true, true}, {}, 0, {true, true, true, true}},
        {"not tied, only PIT-38", 1, 0, {false, false, true, false}, {}, 0, {false, false, true, false}},
        {"joint, spouse's copy",
         2,
         1,
         {true, false, false, false},
         {false, true, false, true},
         0,
         {true, true, false, true}},
        {"joint, only the spouse files PIT-36",
         2,
         1,
         {false, false, false, false},
         {true, false, false, false},
         0,
         {false, false, false, false}},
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
        engine::FormularzDane* kopia = set->DodajFormularz(c.osoba + 1, QStringLiteral("PITZG"));
        ASSERT_NE(kopia, nullptr);
        if (c.pozycja) {
            kopia->T(c.pozycja, QStringLiteral("100"));
            kopia->Oblicz(c.pozycja);
        }
        ASSERT_TRUE(pitzg::UruchomPitZG(c.osoba, 0));
        EXPECT_EQ(sekcje(), c.otwarte);
        for (int pole : {4, 9, 29, 30, 31})
            EXPECT_FALSE(page(1).pole(pole)->editable) << pole;
    }
}

// Typing an amount ties the copy to its return at once: the other sections close.
TEST_F(PitZGOpen, TypingAnAmountClosesTheOtherSections) {
    openSet(1, 0, 1);
    set->lPit38[1] = true;
    ASSERT_TRUE(pitzg::UruchomPitZG(0, 0));
    EXPECT_EQ(sekcje(), (std::array<bool, 4>{true, false, true, false}));
    page(1).pole(35)->tresc = QStringLiteral("50");
    page(1).Zmiana(1, 35, nullptr, nullptr);
    EXPECT_EQ(shown()->cInfo, QStringLiteral("PIT38"));
    EXPECT_EQ(sekcje(), (std::array<bool, 4>{false, false, true, false}));
}

// The foreign-income window over position 36 on page 2 closes through page 1's hook: the copy
// is recomputed as after a change of 36, page 2 shows the income, and the sections follow.
TEST_F(PitZGOpen, TheForeignIncomeWindowRecomputesThroughThePageOneHook) {
    openSet(1, 0, 1);
    set->lPit39[1] = true;
    ASSERT_TRUE(pitzg::UruchomPitZG(0, 0));
    engine::Formularz& p2 = page(2);
    p2.aktPole = 1;
    engine::otworzSumator(p2, nullptr, nullptr);
    engine::Sumator* w = engine::session().FSum;
    ASSERT_NE(w, nullptr);
    const auto wpisz = [w](int n, const char* t) {
        w->pole(n)->tresc = QString::fromLatin1(t);
        w->Zmiana(w->nr, n, nullptr, nullptr);
    };
    wpisz(1, "1000");
    wpisz(2, "300");
    engine::ZAKONCZSUMATOR(*w, nullptr, nullptr);
    EXPECT_EQ(shown()->Pole(36), QStringLiteral("700.00"));
    EXPECT_EQ(shown()->cInfo, QStringLiteral("PIT39"));
    EXPECT_EQ(p2.pole(1)->tresc, QStringLiteral("700.00"));
    EXPECT_EQ(sekcje(), (std::array<bool, 4>{false, false, false, true}));
}

// Opening fills the pages from the set and then runs the computation as after a change of the
// identifier, so an invalid NIP is reported at every opening, outside expert mode only.
TEST_F(PitZGOpen, EveryOpeningFillsTheCopyAndChecksTheIdentifier) {
    for (bool ekspert : {false, true}) {
        SCOPED_TRACE(ekspert);
        openSet(1);
        set->lTrybEksperta = ekspert;
        set->aDaneOsobowe[1][14] = QStringLiteral("0");
        set->aDaneOsobowe[1][1] = QStringLiteral("1234567890");
        set->aDaneOsobowe[1][3] = QStringLiteral("Nowak");
        set->cRok = QStringLiteral("2019");
        for (int otwarcie = 1; otwarcie <= 2; ++otwarcie) {
            dialogs->shown.clear();
            ASSERT_TRUE(pitzg::UruchomPitZG(0, 0));
            EXPECT_EQ(page(1).pole(5)->tresc, QStringLiteral("Nowak"));
            EXPECT_EQ(page(1).pole(4)->tresc, QStringLiteral("2019"));
            EXPECT_EQ(page(1).pole(2)->tresc, QStringLiteral("1234567890"));
            EXPECT_EQ(dialogs->shown.size(), ekspert ? 0u : 1u) << "opening " << otwarcie;
        }
    }
}

} // namespace
