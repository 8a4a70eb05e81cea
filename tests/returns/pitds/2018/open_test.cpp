// The 2018 PIT/DS opened in Tx2018's form window offscreen, as registerForms2018 ships it: the
// 2018 pages by the record's open block and by the form type, only the strip's new copy adding a
// copy, a reopening past the last copy adding none, and Enter in a block's size field starting
// the section wizard.
#include "tests/support/AnnexOpenTest.h"
#include "tests/support/CopyReopening.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageInput.h"
#include "tests/support/PageLayoutCheck.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/pitds/2018/PitDSRok.h"
#include "returns/pitds/PitDSRecord.h"
#include "returns/pitds/open/PitDSOpener.h"
#include "suite/gui/GraphicButton.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace pitds2018_open_test {

using testsupport::KreatoryNagrywane;

class PitDS2018Open : public testsupport::AnnexOpenTest {
  protected:
    void SetUp() override {
        edition = editions::edition2018();
        uruchomProgram(editions::registerForms2018, true);
    }
    // A set with the taxpayer's PIT-36 and `kopii` copies of PIT/DS on it.
    void openSet(int kopii) {
        engine::ZakonczenieFormularza();
        set = nowyZestaw(1);
        set->lPit36[1] = true;
        set->StworzFormularze();
        for (int i = 0; i < kopii; ++i)
            ASSERT_NE(set->DodajFormularz(1, QStringLiteral("PITDS"), QStringLiteral("PIT36")), nullptr);
    }
    int kopii() const { return set->nPit36PitDS[1]; }
    std::function<bool(int, int, int)> blok() const {
        return set->registry().service<pitds::OtwieraniePitDS>()->UruchomPitDS;
    }
};

// By the record's open block and by the form type alike: the four 2018 pages, part E's two
// fields on page 3, the 2018 version mark.
TEST_F(PitDS2018Open, TheRecordAndTheFormTypeOpenThe2018Pages) {
    openSet(1);
    const struct {
        const char* jak;
        std::function<void()> otworz;
    } cases[] = {
        {"open block", [this] { set->ZnajdzFormularz(1, QStringLiteral("PITDS"), 1, QStringLiteral("PIT36"))->Uruchom(); }},
        {"form type",
         [] {
             engine::OknoFormularza& o = engine::oknoFormularza();
             o.TypFormularza = pitds::kTypPitDS;
             o.KtoSklada = 0;
             o.DoKtoregoSkladaDS = 0;
             o.KtorySkladaDS[1] = 0;
             engine::UruchomFormularzAktualny();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jak);
        engine::ZakonczenieFormularza();
        c.otworz();
        expectShownCopy("PITDS", 1, "PIT36", 1);
        ASSERT_EQ(engine::session().F.size(), 4);
        EXPECT_EQ(page(3).ilPole, 2);
        EXPECT_EQ(page(4).ilPole, 0);
        EXPECT_EQ(engine::oknoFormularza().TypFormularza, pitds::kTypPitDS);
        EXPECT_TRUE(testsupport::drawnTexts(page(1)).contains(QStringLiteral("(3)"))) << "the 2018 page";
        // Opening recomputes the copy: part E's questions unanswered are no.
        EXPECT_EQ(shown()->W(29), suite::Decimal(2));
        EXPECT_EQ(shown()->W(30), suite::Decimal(2));
    }
}

// No copy: nothing shown, nothing added. Three copies: the strip's new copy adds copy 4; an
// index far past the last (left from before a detach) shows copy 3 and adds nothing.
TEST_F(PitDS2018Open, OnlyTheNewCopyActionAddsACopy) {
    openSet(0);
    EXPECT_FALSE(blok()(0, 0, 0));
    EXPECT_EQ(kopii(), 0);

    openSet(3);
    ASSERT_TRUE(blok()(0, 0, 2));
    band().przycisk(7)->lbClick();
    EXPECT_EQ(kopii(), 4);
    expectShownCopy("PITDS", 1, "PIT36", 4);
    EXPECT_EQ(panel(), QStringLiteral("4/4"));

    openSet(3);
    testsupport::reopenPastTheLast({pitds::kTypPitDS, &engine::OknoFormularza::KtorySkladaDS,
                                    &engine::OknoFormularza::DoKtoregoSkladaDS, 0, 7, blok()},
                                   [&] {
                                       EXPECT_EQ(kopii(), 3);
                                       expectShownCopy("PITDS", 1, "PIT36", 3);
                                       EXPECT_EQ(panel(), QStringLiteral("3/3"));
                                   });
}

// Enter in B.2's size field (page 1, field 17) starts the wizard on B.2's section number (16).
TEST_F(PitDS2018Open, EnterInTheSizeFieldStartsTheWizardOnItsSectionNumber) {
    auto kreatory = std::make_shared<KreatoryNagrywane>();
    program->registry().provide<zeznania::KreatoryZeznan>(kreatory);
    openSet(1);
    ASSERT_TRUE(blok()(0, 0, 0));
    engine::GrupaZakladek& pasek = testsupport::pasekStron();
    pasek.ustawAktywna(pasek.Zakladka(1));
    page(1).Aktywuj(&pasek, pasek.Zakladka(1));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    const engine::CPole& f = *page(1).pole(17);
    page(1).Y = f._pos.y() * page(1).wY / page(1).pY - 100;
    testsupport::kliknij(testsupport::srodekPola(page(1), f));
    ASSERT_EQ(page(1).aktPole, 17);
    testsupport::pisz(QStringLiteral("<N>"));
    EXPECT_EQ(kreatory->ds, (std::vector<std::pair<int, int>>{{1, 16}}));
}

} // namespace pitds2018_open_test
