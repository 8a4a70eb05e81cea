// PIT/Z opened in the program's form window offscreen: a missing annex opens nothing (the form
// shown before stays closed), the part that does not apply is locked, the annex the exemption
// box of the open PIT-36 attaches opens by form type, and an empty annex prints without a
// question.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/ProgramTest.h"

#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "returns/pit36/2019/open/Pit36Opener.h"
#include "returns/pitz/PitZRecord.h"
#include "returns/pit36/open/Pit36Opener.h"
#include "returns/pitz/2019/PitZRecord.h"
#include "returns/pitz/2019/open/PitZOpener.h"
#include "returns/pitz/open/PitZOpener.h"

#include <QFileInfo>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <set>

namespace {

class PitZOpen : public testsupport::ProgramTest {
  protected:
    void SetUp() override { uruchomProgram(editions::registerForms2019); }
    // A set where the taxpayer files PIT-36 and PIT-36L, each with a PIT/Z.
    void openSet() {
        set = nowyZestaw(3);
        set->lPit36[1] = true;
        set->lPit36L[1] = true;
        set->StworzFormularze();
        for (const char* zeznanie : {"PIT36", "PIT36L"})
            ASSERT_NE(set->DodajFormularz(1, QStringLiteral("PITZ"), QLatin1String(zeznanie)), nullptr);
    }
    engine::Formularz& page(int n) const { return *engine::session().F[n - 1]; }
    const engine::FormularzDane* shown() const { return engine::session().oAktywnyFormularzDane; }

    std::shared_ptr<engine::FormularzZestawienie> set;
};

TEST_F(PitZOpen, AMissingAnnexOpensNothingAndTheFormBeforeStaysClosed) {
    openSet();
    ASSERT_TRUE(pitz::UruchomPitZ(0, 0));
    EXPECT_EQ(engine::oknoFormularza().TypFormularza, pitz::kTypPitZ);
    EXPECT_EQ(qobject_cast<QLineEdit*>(engine::GrupaZakladek::pasek().oFormularz)->text(),
              QStringLiteral("PIT/Z"));
    EXPECT_FALSE(pitz::UruchomPitZ(1, 0));
    EXPECT_FALSE(engine::session().JestFormularz);
    EXPECT_FALSE(set->lPit36PitZ[2]) << "the opener never attaches the annex";
}

// Part B (PIT-36 declaring the exemption this year) locks page 2, whose amounts read 0 and
// whose year is empty; part C (PIT-36 adding back, or PIT-36L) locks page 1's amounts and takes
// its revenue, 500, from the PIT/B copy on the return.
TEST_F(PitZOpen, ThePartThatDoesNotApplyIsLocked) {
    const struct {
        int gdzie, opcja;
        bool czescB;
    } cases[] = {{0, 0, true}, {0, 1, false}, {1, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gdzie << ", " << c.opcja);
        openSet();
        set->nPit36Opcja[1] = c.opcja;
        engine::FormularzDane* pz =
            set->ZnajdzFormularz(1, QStringLiteral("PITZ"), std::nullopt,
                                 c.gdzie == 0 ? QStringLiteral("PIT36") : QStringLiteral("PIT36L"));
        ASSERT_NE(pz, nullptr);
        engine::FormularzDane* b = set->DodajFormularz(1, QStringLiteral("PITB"), pz->cZalacznikDo);
        ASSERT_NE(b, nullptr);
        b->T(7, QStringLiteral("500.00"));
        pz->T(27, QStringLiteral("500.00"));
        pz->T(31, QStringLiteral("2018"));
        ASSERT_TRUE(pitz::UruchomPitZ(0, c.gdzie));
        ASSERT_EQ(shown(), pz);
        const std::set<int> wpisywane{6, 7, 10, 11, 14, 15, 18};
        for (int pole = 6; pole <= 26; ++pole)
            EXPECT_EQ(page(1).pole(pole)->editable, c.czescB && wpisywane.count(pole) == 1) << pole;
        EXPECT_EQ(page(2).pole(1)->editable, !c.czescB);
        EXPECT_EQ(page(2).pole(5)->editable, !c.czescB);
        EXPECT_EQ(page(2).pole(6)->editable, !c.czescB);
        if (c.czescB) {
            EXPECT_EQ(shown()->Pole(27), QStringLiteral("0.00"));
            EXPECT_EQ(page(2).pole(5)->tresc, QString()) << "the year is emptied";
            EXPECT_EQ(page(2).pole(7)->TrescWidoczna(), QStringLiteral("0.00"))
                << "position 33 shows its zero";
        } else {
            EXPECT_EQ(shown()->Pole(27), QStringLiteral("500.00"));
            EXPECT_EQ(page(2).pole(1)->tresc, QStringLiteral("500.00"));
        }
    }
}

// Ticking the exemption box on the shown PIT-36 attaches the PIT/Z; reopening form type 11 on
// the taxpayer's PIT-36 then shows it with part B taking input.
TEST_F(PitZOpen, TheAnnexTheExemptionBoxAttachesOpensByType) {
    set = nowyZestaw(1);
    set->lPit36[1] = true;
    set->StworzFormularze();
    ASSERT_TRUE(pit36::UruchomPit36(0));
    const engine::FormularzDanePole& p40 = shown()->aPole[39][0];
    engine::Formularz& strona = page(p40.nStrona);
    strona.pole(p40.nPole)->tresc = QStringLiteral("1");
    strona.Zmiana(p40.nStrona, p40.nPole, nullptr, nullptr);
    ASSERT_TRUE(set->lPit36PitZ[1]);

    engine::OknoFormularza& o = engine::oknoFormularza();
    o.TypFormularza = pitz::kTypPitZ;
    o.KtoSklada = 0;
    o.DoKtoregoSkladaZ = 0;
    engine::UruchomFormularzAktualny();
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->cFormularz, QStringLiteral("PITZ"));
    EXPECT_EQ(shown()->cZalacznikDo, QStringLiteral("PIT36"));
    EXPECT_TRUE(page(1).pole(6)->editable);
    EXPECT_FALSE(page(2).pole(1)->editable);
}

// Typing on page 1 splits the revenue: the exempt share typed, the rest goes to the other.
TEST_F(PitZOpen, TypingComputesTheSplit) {
    openSet();
    set->nPit36Opcja[1] = 0;
    ASSERT_TRUE(pitz::UruchomPitZ(0, 0));
    const auto type = [&](int pole, const char* text) {
        page(1).pole(pole)->tresc = QString::fromLatin1(text);
        page(1).Zmiana(1, pole, nullptr, nullptr);
    };
    type(6, "1000");
    type(14, "600");
    EXPECT_EQ(page(1).pole(10)->tresc, QStringLiteral("400.00"));
    EXPECT_EQ(page(1).pole(22)->tresc, QStringLiteral("1000.00"));
}

TEST_F(PitZOpen, AnEmptyAnnexPrintsWithoutAQuestion) {
    openSet();
    ASSERT_TRUE(pitz::UruchomPitZ(0, 1));
    const QString pdf = dir.filePath(QStringLiteral("pitz.pdf"));
    dialogs->fileNames.push_back(pdf);
    engine::DRUKUJFORMULARZ();
    EXPECT_TRUE(QFileInfo::exists(pdf));
    for (const suite::ScriptedDialogs::Shown& s : dialogs->shown)
        EXPECT_NE(s.kind, suite::ScriptedDialogs::Shown::Question) << s.text.toStdString();
}

} // namespace
