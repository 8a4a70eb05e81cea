// The wizards in the program offscreen, started as the user starts them: the ribbon's buttons
// and the fields of the shown PIT-37, by Enter and by a double click; what they write reaches
// the form on screen.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageInput.h"
#include "tests/support/ProgramTest.h"

#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/TabStrip.h"
#include "frame/FrameContext.h"
#include "frame/MainWindow.h"
#include "frame/Polecenia.h"
#include "frame/Ribbon.h"
#include "returns/pit37/2019/open/Pit37Opener.h"
#include "returns/pit37/open/Pit37Opener.h"
#include "returns/pitds/open/PitDSOpener.h"
#include "returns/pitds/2019/PitDSRok.h"
#include "tests/support/DbfWriter.h"

#include "suite/gui/Kreator.h"
#include "wizards/Kreatory.h"
#include <QDir>

namespace {

using Ruch = suite::SkryptKreatora::Ruch;

// Starts the program with the 2019 forms and the wizards registered and connects the commands. It
// puts a scripted window in place and opens a set where the taxpayer files a PIT-37. The form
// window's clock is fixed to `zegar`, so the tests decide how far apart clicks fall.
class KreatoryWProgramie : public testsupport::ProgramTest {
  protected:
    void SetUp() override {
        uruchomProgram(
            [](engine::FormRegistry& r) {
                editions::registerForms2019(r);
                wizards::kreatory().doRejestru(r);
            },
            true);
        wizards::polaczPolecenia();
        auto s = std::make_unique<suite::SkryptKreatora>();
        skrypt = s.get();
        poprzednieOkno = suite::setOknoKreatora(std::move(s));
        set = nowyZestaw(1);
        set->lPit37[1] = true;
        set->StworzFormularze();
        // The clock reads `zegar` through `this`, so advancing the field between clicks moves time
        // for the form window.
        engine::oknoFormularza().zegar = [this] { return zegar; };
    }
    // Restores the previous wizard window and clears the connected commands before the program
    // itself is torn down.
    void TearDown() override {
        suite::setOknoKreatora(std::move(poprzednieOkno));
        frame::polecenia().wyczysc();
        testsupport::ProgramTest::TearDown();
    }
    // PIT-37 on screen at `strona`, the page taking the keys.
    void pokazPit37(int strona) {
        // Opens the PIT-37, activates the page's tab, lets queued events run a few times, and
        // clicks at (5, 5) so the page takes the keys.
        ASSERT_TRUE(pit37::UruchomPit37(0));
        engine::GrupaZakladek& pasek = testsupport::pasekStron();
        pasek.ustawAktywna(pasek.Zakladka(strona));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        testsupport::kliknij({5, 5});
    }
    // Page `n` counts from 1 over the session's open pages.
    engine::Formularz& strona(int n) const { return *engine::session().F[n - 1]; }
    engine::FormularzDane& dane() const { return *engine::session().oAktywnyFormularzDane; }

    suite::SkryptKreatora* skrypt = nullptr;
    std::unique_ptr<suite::OknoKreatora> poprzednieOkno;
    std::shared_ptr<engine::FormularzZestawienie> set;
    // Starts well above 0 so that the first click's time is an ordinary positive value.
    double zegar = 100;
};

// With no moves scripted, each click records only the wizard's first step, which identifies the
// wizard started.
TEST_F(KreatoryWProgramie, TheRibbonsDataButtonsStartTheirWizardsOnceASetIsOpen) {
    frame::Wstazka& wstazka = *program->mainWindow()->oRibbon;
    wstazka.odswiez();
    const struct {
        const char* grupa;
        const char* przycisk;
        const char* krok;
    } przyciski[] = {
        {"Dane", "Dane osobowe", "DanePodatnika"},
        {"Dane", "Urzędy skarbowe", "WyborUS"},
        {"1% podatku", "Wybierz", "WyborOPP"}, // no organisations' table: the number is typed
    };
    for (const auto& p : przyciski) {
        frame::PrzyciskWstazki* b = wstazka.przycisk(QString::fromUtf8(p.grupa), QString::fromUtf8(p.przycisk));
        ASSERT_NE(b, nullptr) << p.przycisk;
        EXPECT_TRUE(b->isEnabled()) << p.przycisk;
        skrypt->kroki.clear();
        b->click();
        EXPECT_EQ(skrypt->kroki, QStringList{QLatin1String(p.krok)}) << p.przycisk;
    }
}

// For each field the position's Sub entry gives its field number, checked to lie on the expected
// page. Enter on the current field must start the wizard. Two clicks at the field's centre must
// start it too: the first comes 1 s after any earlier click, the second 0.125 s after the first.
TEST_F(KreatoryWProgramie, TheOfficeAndKrsFieldsStartTheirWizardsByEnterAndByADoubleClick) {
    const struct {
        int strona, pozycja;
        const char* krok;
    } pola[] = {{1, 9, "WyborUS"}, {4, 132, "WyborOPP"}};
    for (const auto& p : pola) {
        SCOPED_TRACE(p.pozycja);
        pokazPit37(p.strona);
        const int n = dane().Sub(p.pozycja)->nPole;
        ASSERT_EQ(dane().Sub(p.pozycja)->nStrona, p.strona);
        skrypt->kroki.clear();
        strona(p.strona).aktPole = n;
        testsupport::pisz(QStringLiteral("<N>"));
        EXPECT_EQ(skrypt->kroki, QStringList{QLatin1String(p.krok)});

        skrypt->kroki.clear();
        const QPointF srodek = testsupport::srodekPola(strona(p.strona), *strona(p.strona).pole(n));
        zegar += 1;
        testsupport::kliknij(srodek);
        zegar += 0.125;
        testsupport::kliknij(srodek);
        EXPECT_EQ(skrypt->kroki, QStringList{QLatin1String(p.krok)});
    }
}

// The refresh over the engine's own state: the office written into the set shows on the page.
TEST_F(KreatoryWProgramie, AnOfficeChosenFromTheFieldShowsOnThePageAtOnce) {
    // One Next writes the first office offered. The active data's position 9 and the page field
    // then show the set's text with no further step from the test.
    pokazPit37(1);
    const int n = dane().Sub(9)->nPole;
    strona(1).aktPole = n;
    skrypt->ruchy = {Ruch::Dalej};
    testsupport::pisz(QStringLiteral("<N>"));
    ASSERT_FALSE(set->aDaneOsobowe[1][2].isEmpty());
    EXPECT_EQ(dane().Pole(9), set->aDaneOsobowe[1][2]);
    EXPECT_EQ(strona(1).pole(n)->tresc, set->aDaneOsobowe[1][2]);
}

// The special branches wizard from the real PIT/DS: Enter in the size field of B.2 starts it over
// that block, and the branch and size chosen go into the block's row and onto the page.
TEST_F(KreatoryWProgramie, ThePitDsSizeFieldStartsTheBranchWizardOnItsBlock) {
    // Writes a one-row branches table into the core folder's DS/DS. It then replaces the fixture's
    // set with one where the taxpayer files a PIT-36 with an attached PIT/DS, opened on page 1.
    const QString rdzen = frame::context().folders.KatalogRdzenia;
    ASSERT_TRUE(QDir(rdzen).mkpath(QStringLiteral("DS")));
    testsupport::DbfWriter({{"DZIAL", 'C', 2}, {"NAZWA", 'C', 40}, {"JM", 'C', 10}})
        .row({"5", "Uprawy grzybów", "m2"})
        .write(rdzen + QStringLiteral("DS/DS"));
    set = nowyZestaw(1);
    set->lPit36[1] = true;
    set->StworzFormularze();
    ASSERT_NE(set->DodajFormularz(1, QStringLiteral("PITDS"), QStringLiteral("PIT36")), nullptr);
    ASSERT_TRUE(pitds::UruchomPitDS(0, 0, 0));
    engine::GrupaZakladek& pasek = testsupport::pasekStron();
    pasek.ustawAktywna(pasek.Zakladka(1));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    testsupport::kliknij({5, 5});
    strona(1).aktPole = 17; // B.2's size
    skrypt->ruchy = {Ruch::Dalej, Ruch::Dalej};
    // Enter starts the branch wizard; two Next moves pass "WyborDS" and "Koniec".
    testsupport::pisz(QStringLiteral("<N>"));
    EXPECT_EQ(skrypt->kroki, (QStringList{"WyborDS", "Koniec"}));
    // The table's branch "5" reads back as "05" in B.2's row of position 9 and in page field 16,
    // while B.1's row stays empty.
    EXPECT_EQ(dane().Pole(9, 2), QStringLiteral("05"));
    EXPECT_EQ(dane().Pole(9, 1), QString()) << "B.1 untouched";
    EXPECT_EQ(strona(1).pole(16)->tresc, QStringLiteral("05"));
}

} // namespace
