// The 2018 PIT/Z opened in Tx2018's form window offscreen: the person and return asked for, a
// missing annex opening nothing, the part that does not apply locked on the 2018 pages, expert
// mode computing nothing, and the form type reaching the opener.
#include "tests/support/AnnexOpenTest.h"
#include "tests/support/GuiEnvironment.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "returns/pitz/2018/open/PitZOpener.h"
#include "returns/pitz/open/PitZOpener.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class PitZ2018Open : public testsupport::AnnexOpenTest {
  protected:
    PitZ2018Open() : AnnexOpenTest(editions::edition2018(), editions::registerForms2018) {}
    // A set where the taxpayer files PIT-36 and the spouse PIT-36L, each with a PIT/Z.
    void openSet() {
        set = nowyZestaw(3);
        set->lPit36[1] = true;
        set->lPit36L[2] = true;
        set->StworzFormularze();
        ASSERT_NE(set->DodajFormularz(1, QStringLiteral("PITZ"), QStringLiteral("PIT36")), nullptr);
        ASSERT_NE(set->DodajFormularz(2, QStringLiteral("PITZ"), QStringLiteral("PIT36L")), nullptr);
    }
    engine::FormularzDane* annex(int osoba, const char* zeznanie) const {
        return set->ZnajdzFormularz(osoba, QStringLiteral("PITZ"), std::nullopt, QLatin1String(zeznanie));
    }
};

TEST_F(PitZ2018Open, OpensThePersonsAnnexOnTheReturnAndNothingMissing) {
    openSet();
    ASSERT_TRUE(pitz::UruchomPitZ_2018(1, 1));
    ASSERT_EQ(shown(), annex(2, "PIT36L"));
    const engine::OknoFormularza& o = engine::oknoFormularza();
    EXPECT_EQ(o.TypFormularza, pitz::kTypPitZ);
    EXPECT_EQ(o.KtoSklada, 1);
    EXPECT_EQ(o.DoKtoregoSkladaZ, 1);
    EXPECT_EQ(qobject_cast<QLineEdit*>(band().oFormularz)->text(), QStringLiteral("PIT/Z"));
    ASSERT_EQ(engine::session().F.size(), 2);
    EXPECT_EQ(page(1).ilPole, 22);
    EXPECT_EQ(page(2).ilPole, 13);

    EXPECT_FALSE(pitz::UruchomPitZ_2018(1, 0)) << "the spouse has no PIT/Z on PIT-36";
    EXPECT_FALSE(engine::session().JestFormularz);
    EXPECT_EQ(annex(2, "PIT36"), nullptr) << "the opener never attaches the annex";
}

// PIT-36 declaring the exemption this year (option 0) locks page 2; PIT-36 adding back, or
// PIT-36L, locks page 1's part B, slots 6 to 22, and leaves page 2's typed fields open.
TEST_F(PitZ2018Open, ThePartThatDoesNotApplyIsLocked) {
    const struct {
        int osoba, gdzie, opcja;
        bool czescB;
    } cases[] = {{0, 0, 0, true}, {0, 0, 1, false}, {1, 1, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gdzie << ", " << c.opcja);
        openSet();
        set->nPit36Opcja[1] = c.opcja;
        ASSERT_TRUE(pitz::UruchomPitZ_2018(c.osoba, c.gdzie));
        for (int slot : {10, 11, 14, 15})
            EXPECT_EQ(page(1).pole(slot)->editable, c.czescB) << slot;
        for (int slot : {1, 3})
            EXPECT_TRUE(page(1).pole(slot)->editable) << slot;
        for (int slot : {5, 6, 10})
            EXPECT_EQ(page(2).pole(slot)->editable, !c.czescB) << 22 + slot;
    }
}

// In expert mode the refresh takes nothing from PIT/B and derives nothing: only the
// identification and the year are written, the stored amounts shown as they are.
TEST_F(PitZ2018Open, ExpertModeFillsOnlyTheIdentification) {
    openSet();
    set->lTrybEksperta = true;
    engine::FormularzDane* pz = annex(1, "PIT36");
    pz->T(6, QStringLiteral("100000.00"));
    pz->T(18, QStringLiteral("5.00"));
    ASSERT_TRUE(pitz::UruchomPitZ_2018(0, 0));
    EXPECT_EQ(pz->Pole(2), QStringLiteral("2018"));
    EXPECT_EQ(pz->Pole(18), QStringLiteral("5.00")) << "not copied from 6";
    EXPECT_EQ(pz->Pole(14), QString()) << "no split";
    EXPECT_EQ(page(1).pole(18)->tresc, QStringLiteral("5.00"));
}

// Form type 11 with the person and the return reopens the annex, as the tree item does.
TEST_F(PitZ2018Open, TheFormTypeReachesTheOpener) {
    openSet();
    engine::OknoFormularza& o = engine::oknoFormularza();
    o.TypFormularza = pitz::kTypPitZ;
    o.KtoSklada = 1;
    o.DoKtoregoSkladaZ = 1;
    engine::UruchomFormularzAktualny();
    ASSERT_EQ(shown(), annex(2, "PIT36L"));
    EXPECT_EQ(page(1).ilPole, 22) << "the 2018 pages";
}

} // namespace
