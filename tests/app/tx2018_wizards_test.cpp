// Tx2018's data wizards as its start-up joins them: the ribbon's buttons start the 2018 form of
// each wizard over the open set.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/ProgramTest.h"

#include "app/PolaczModuly.h"
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "frame/MainWindow.h"
#include "frame/Polecenia.h"
#include "frame/Ribbon.h"
#include "suite/gui/Kreator.h"
#include "wizards/Kreatory.h"

namespace {

using Ruch = suite::SkryptKreatora::Ruch;

class Tx2018Kreatory : public testsupport::ProgramTest {
  protected:
    Tx2018Kreatory() : ProgramTest(editions::edition2018()) {}
    void SetUp() override {
        uruchomProgram(
            [](engine::FormRegistry& r) {
                editions::registerForms2018(r);
                wizards::kreatory().doRejestru(r);
            },
            true);
        app::polaczModuly();
        auto s = std::make_unique<suite::SkryptKreatora>();
        skrypt = s.get();
        poprzednieOkno = suite::setOknoKreatora(std::move(s));
        set = nowyZestaw(1);
        set->lPit37[1] = true;
        set->StworzFormularze();
    }
    void TearDown() override {
        suite::setOknoKreatora(std::move(poprzednieOkno));
        frame::polecenia().wyczysc();
        testsupport::ProgramTest::TearDown();
    }
    // Clicks the ribbon's button with the wizard's moves scripted; the steps it showed.
    QStringList kliknij(const char* grupa, const char* przycisk, std::deque<Ruch> ruchy) {
        frame::Wstazka& wstazka = *program->mainWindow()->oRibbon;
        wstazka.odswiez();
        frame::PrzyciskWstazki* b = wstazka.przycisk(QString::fromUtf8(grupa), QString::fromUtf8(przycisk));
        EXPECT_NE(b, nullptr) << przycisk;
        if (!b) return {};
        EXPECT_TRUE(b->isEnabled()) << przycisk;
        skrypt->kroki.clear();
        skrypt->ruchy = std::move(ruchy);
        b->click();
        return skrypt->kroki;
    }

    suite::SkryptKreatora* skrypt = nullptr;
    std::unique_ptr<suite::OknoKreatora> poprzednieOkno;
    std::shared_ptr<engine::FormularzZestawienie> set;
};

TEST_F(Tx2018Kreatory, TheDataButtonsStartThe2018Wizards) {
    EXPECT_EQ(kliknij("Dane", "Dane osobowe", {Ruch::Dalej, Ruch::Dalej}), (QStringList{"DanePodatnika", "Koniec"}));
    EXPECT_EQ(set->aDaneOsobowe[1][24], "Polska");
    // The office written, the closing step stays to be read.
    EXPECT_EQ(kliknij("Dane", "Urzędy skarbowe", {Ruch::Dalej, Ruch::Dalej}), (QStringList{"WyborUS", "Koniec"}));
    EXPECT_FALSE(set->aDaneOsobowe[1][2].isEmpty());
}

// The PIT-11 wizard offers the taxpayer's PIT-37 and writes its sums there.
TEST_F(Tx2018Kreatory, TheRibbonsPit11ButtonStartsTheWizard) {
    EXPECT_EQ(kliknij("Dane", "PIT-11, PIT-40A/11A", {Ruch::Dalej, Ruch::Dalej, Ruch::Dalej}),
              (QStringList{"LiczbaFormularzyPodatnika", "DaneFormularzyPodatnika", "Koniec"}));
    EXPECT_EQ(set->aPit11[1].size(), 1);
}

} // namespace
