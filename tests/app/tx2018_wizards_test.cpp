// Tx2018's wizards as its start-up makes it (the shared joins, its forms with the deduction
// wizards and the returns' wizards): the ribbon's buttons start the 2018 form of each wizard over
// the open set, and the internet field of a shown 2018 PIT/O starts the internet wizard.
#include "tests/wizards/DeductionEnv.h"

#include "app/PolaczModuly.h"
#include "app/Tx2018Moduly.h"
#include "editions/2018/Edition2018.h"
#include "forms/engine/data/UlgaNaDzieci.h"
#include "frame/Ribbon.h"
#include "returns/pito/2018/open/PitOOpener.h"
#include "wizards/Kreatory.h"
#include "wizards/PrzegladarkaDzieci.h"

namespace {

using deduction_env::Okno;
using Ruch = suite::SkryptKreatora::Ruch;

class Tx2018Kreatory : public testsupport::ProgramTest {
  protected:
    Tx2018Kreatory() : ProgramTest(editions::edition2018()) {}
    void SetUp() override {
        uruchomProgram(
            [](engine::FormRegistry& r) {
                app::formularze2018(r);
                wizards::kreatory().doRejestru(r);
            },
            true);
        app::polaczModuly();
        auto o = std::make_unique<Okno>();
        okno = o.get();
        poprzednie = suite::setOknoKreatora(std::move(o));
        engine::ZakonczenieFormularza();
        set = nowyZestaw(1);
        set->lPit37[1] = true;
        set->StworzFormularze();
        testsupport::type(*set->ZnajdzFormularz(1, QStringLiteral("PIT37")), 35, "50000.00");
    }
    void TearDown() override {
        frame::polecenia().wyczysc();
        suite::setOknoKreatora(std::move(poprzednie));
        ProgramTest::TearDown();
    }
    // Clicks the ribbon's button with the wizard's moves scripted; the steps it showed.
    QStringList kliknij(const char* grupa, const char* przycisk, std::deque<Ruch> ruchy) {
        frame::Wstazka& wstazka = *program->mainWindow()->oRibbon;
        wstazka.odswiez();
        frame::PrzyciskWstazki* b = wstazka.przycisk(QString::fromUtf8(grupa), QString::fromUtf8(przycisk));
        EXPECT_NE(b, nullptr) << przycisk;
        if (!b) return {};
        EXPECT_TRUE(b->isEnabled()) << przycisk;
        okno->kroki.clear();
        okno->ruchy = std::move(ruchy);
        b->click();
        return okno->kroki;
    }
    engine::FormularzDane* pitO() const {
        return set->ZnajdzFormularz(1, QStringLiteral("PITO"), 1, QStringLiteral("PIT37"));
    }

    double zegar = 100;
    Okno* okno = nullptr;
    std::unique_ptr<suite::OknoKreatora> poprzednie;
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

TEST_F(Tx2018Kreatory, TheRibbonsInternetCommandWritesPosition23) {
    okno->kwota = QStringLiteral("300");
    EXPECT_EQ(kliknij("Odliczenia", "Internet", {Ruch::Dalej, Ruch::Dalej}),
              (QStringList{"OdliczenieInternetu", "Koniec"}));
    ASSERT_NE(pitO(), nullptr);
    EXPECT_EQ(pitO()->WSub(23, 2), suite::Decimal(300));
    EXPECT_EQ(pitO()->W(23), suite::Decimal(300));
}

TEST_F(Tx2018Kreatory, TheRibbonsChildrenCommandFillsThePitOChildRows) {
    okno->naKroku = [](suite::Kreator&, const suite::KrokKreatora& k) {
        if (auto* s = dynamic_cast<suite::POLEOBROTOWE*>(k.element())) s->ustawDana(1);
        if (auto* p = dynamic_cast<wizards::PrzegladarkaDzieci*>(k.element())) {
            suite::Value::Array w = p->wiersz(1).toArray();
            w[engine::wiersz_dziecka::kImie - 1] = QStringLiteral("Ala");
            w[engine::wiersz_dziecka::kPesel - 1] = QStringLiteral("15230712345");
            p->wiersz(1) = std::move(w);
        }
    };
    EXPECT_EQ(kliknij("Odliczenia", "Dzieci", {Ruch::Dalej, Ruch::Dalej, Ruch::Dalej}),
              (QStringList{"LiczbaDzieci", "DaneDzieci", "Koniec"}));
    EXPECT_EQ(set->aDzieci.size(), 1);
    ASSERT_NE(pitO(), nullptr);
    EXPECT_EQ(pitO()->Pole(pito::kPierwszeDziecko, 2), QStringLiteral("Ala"));
}

// Page 1's field 27 is position 23: Enter there runs the wizard through pito::KreatoryPitO.
TEST_F(Tx2018Kreatory, TheInternetFieldOfThe2018PitOStartsTheWizard) {
    ASSERT_TRUE(pito::UruchomPitO_2018(0, 2));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    // A click on the page gives it the keys.
    engine::oknoFormularza().zegar = [this] { return zegar; };
    testsupport::kliknij({5, 5});
    zegar += 1;
    engine::TXGrupaZakladek* z = engine::session().ZFormularz;
    engine::Formularz& strona = *engine::session().F[0];
    engine::pageSession().obsluga->Zaznacz(strona, 27, z, z->Wybrana(), false, std::nullopt, true);
    ASSERT_EQ(strona.aktPole, 27);
    okno->kwota = QStringLiteral("450");
    okno->ruchy = {Ruch::Dalej, Ruch::Dalej};
    testsupport::pisz(QStringLiteral("<N>"));
    EXPECT_EQ(okno->uruchomien, 1);
    EXPECT_EQ(okno->kroki, (QStringList{"OdliczenieInternetu", "Koniec"}));
    ASSERT_NE(pitO(), nullptr);
    EXPECT_EQ(pitO()->WSub(23, 2), suite::Decimal(450));
}

} // namespace
