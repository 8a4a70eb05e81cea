// Tx2018 joined as its start-up joins it: the ribbon's "E-Deklaracje" reaches the shared list
// window, in the 2018 edition's form.
#include "tests/edeclaration/EDeclarationForms.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/ProgramTest.h"

#include "app/PolaczModuly.h"
#include "edeclaration/EDeklaracja.h"
#include "edeclaration/sending/PlanEDeklaracji.h"
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "frame/Polecenia.h"
#include "frame/Ribbon.h"

#include <QListWidget>
#include <QPushButton>

namespace {

class Tx2018 : public testsupport::ProgramTest {
  protected:
    Tx2018() : ProgramTest(editions::edition2018()) {}
    void SetUp() override {
        uruchomProgram(editions::registerForms2018, true);
        app::polaczModuly();
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<sending::PlanEDeklaracji*>(w)) delete w;
        frame::polecenia().wyczysc();
        testsupport::ProgramTest::TearDown();
    }
    // Building a real document without a tax office opens the modal notes window; these tests
    // are about the list itself.
    void bezEDeklaracji(const QString& kod) {
        engine::FormDef* d = program->registry().find(kod);
        ASSERT_NE(d, nullptr);
        d->eDeclaration = nullptr;
    }
};

TEST_F(Tx2018, TheRibbonOpensTheListWithoutTheSchemaCheck) {
    bezEDeklaracji(QStringLiteral("PIT36L"));
    auto set = nowyZestaw(1);
    set->lPit36L[1] = true;
    set->StworzFormularze();
    frame::Wstazka& wstazka = *program->mainWindow()->oRibbon;
    wstazka.odswiez();
    frame::PrzyciskWstazki* b = wstazka.przycisk(QStringLiteral("E-Deklaracje"), QString());
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isEnabled());
    b->click();
    sending::PlanEDeklaracji* lista = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = dynamic_cast<sending::PlanEDeklaracji*>(w)) lista = p;
    ASSERT_NE(lista, nullptr);
    QStringList napisy;
    for (QPushButton* p : lista->findChildren<QPushButton*>())
        napisy << p->text();
    EXPECT_EQ(napisy, (QStringList{"Stwórz", "Podgląd", "Uwagi", "Zapisz", "Podpisz i wyślij", "Zamknij"}));
    for (const auto& s : dialogs->shown)
        EXPECT_NE(s.kind, suite::ScriptedDialogs::Shown::Information) << s.text.toStdString();
}

// Returns whose e-declaration cannot be built (here PIT-36L with its builder taken away): every
// opening of the list builds again, says why each build failed, and never claims to have created
// any.
TEST_F(Tx2018, AListWhoseBuildsAllFailClaimsNoCreation) {
    bezEDeklaracji(QStringLiteral("PIT36L"));
    auto set = nowyZestaw(3);
    set->lPit36L[1] = set->lPit36L[2] = true;
    set->StworzFormularze();
    using Shown = suite::ScriptedDialogs::Shown;
    for (int otwarcie = 1; otwarcie <= 2; ++otwarcie) {
        SCOPED_TRACE(otwarcie);
        dialogs->shown.clear();
        sending::PlanEDeklaracji* lista = sending::PlanEDeklaracji::init();
        ASSERT_NE(lista, nullptr);
        QList<std::pair<Shown::Kind, QString>> pokazane;
        for (const Shown& s : dialogs->shown)
            pokazane.append({s.kind, s.text});
        EXPECT_EQ(pokazane, (QList<std::pair<Shown::Kind, QString>>{
                                {Shown::Failure, QStringLiteral("Brak e-deklaracji dla PIT36L")},
                                {Shown::Failure, QStringLiteral("Brak e-deklaracji dla PIT36L")}}));
        EXPECT_EQ(lista->oLista->count(), 0);
        EXPECT_TRUE(set->aEDeklaracje.empty());
        delete lista;
    }
}

// The PIT-36 of the 2018 program goes out as the 2018 form, not the 2019 one.
TEST_F(Tx2018, TheListBuildsThe2018Pit36) {
    auto set = nowyZestaw(1);
    edecltest::fillPeople(*set, false);
    set->lPit36[1] = true;
    set->StworzFormularze();
    engine::FormularzDane* pit36 = set->ZnajdzFormularz(1, QStringLiteral("PIT36"));
    ASSERT_NE(pit36, nullptr);
    pit36->T(9, QStringLiteral("Urząd Skarbowy w Bolesławcu"));
    sending::PlanEDeklaracji* lista = sending::PlanEDeklaracji::init();
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(set->aEDeklaracje.size(), 1u);
    EXPECT_EQ(set->aEDeklaracje.front()->className(), QStringLiteral("EDeklaracjaPit36_2018"));
    EXPECT_TRUE(set->aEDeklaracje.front()->cDokument.contains(QStringLiteral("kodSystemowy=\"PIT-36 (26)\"")));
    delete lista;
}

} // namespace
