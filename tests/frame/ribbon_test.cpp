/*
 * Drives the ribbon, its file menus, the scale dialog and the restart after a scale change,
 * through a started Program with the program's own controller unless a test passes one. Frame
 * swaps in ScriptedDialogs: its answers queue feeds each question, and its shown list records each
 * dialog. Frame's destructor clears the command table, ends the program, resets the session and
 * puts the previous dialogs back. Commands such as EDeklaracje and ZmianaTypuRozliczenia get their
 * targets per test through polecenia().ustaw. FakeRestart stands in for uruchomNowaKopie, so a
 * restart only records the NowaKopia it was given. The enabling rules under test depend on whether
 * a set exists and has its forms made, and on whether a command has a target.
 */
#include "document/Serializator.h"
#include "editions/2018/Edition2018.h"
#include "editions/2019/Edition2019.h"
#include "forms/engine/data/EDeklaracja.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "frame/FrameContext.h"
#include "frame/MainWindow.h"
#include "frame/Menus.h"
#include "frame/Polecenia.h"
#include "frame/Program.h"
#include "frame/Ribbon.h"
#include "frame/ScaleOptions.h"
#include "suite/Dialogs.h"
#include "suite/PrintSettings.h"
#include "suite/Settings.h"
#include "tests/frame/RecordingController.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/GuiEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using Shown = suite::ScriptedDialogs::Shown;

// The program with its own controller, scripted dialogs and an empty command table.
struct Frame {
    QTemporaryDir dir;
    suite::ScriptedDialogs* dialogs = nullptr;
    // The dialogs in place before this Frame; the destructor puts them back.
    std::unique_ptr<suite::Dialogs> previous;
    std::unique_ptr<frame::Program> program;
    frame::Okno* w = nullptr;

    explicit Frame(std::unique_ptr<document::Serializator> controller = {},
                   const suite::Edition& edition = editions::edition2019()) {
        auto d = std::make_unique<suite::ScriptedDialogs>();
        dialogs = d.get();
        previous = suite::setDialogs(std::move(d));
        // Clears commands left by an earlier test, so the buttons start without targets.
        frame::polecenia().wyczysc();
        frame::Program::Setup setup;
        setup.programFolder = dir.path();
        setup.controller = std::move(controller);
        // The forms come from the edition's tables plus declarePositions, with no form modules.
        setup.forms = [&edition](engine::FormRegistry& r) {
            engine::registerFormTables(r, edition);
            testsupport::declarePositions(r);
        };
        program = std::make_unique<frame::Program>(edition, std::move(setup));
        program->start({});
        w = program->mainWindow();
    }
    // Order: commands first, then the program, then the session, and the dialogs last, so the
    // scripted dialogs stay in place while the program ends.
    ~Frame() {
        frame::polecenia().wyczysc();
        program.reset();
        engine::FORMULARZEINIT();
        suite::setDialogs(std::move(previous));
    }
    // The program's own controller, reached through the frame context each time rather than kept
    // here.
    document::Serializator& controller() const { return *frame::context().Serializator; }

    // A new set with the taxpayer's PIT-37, as the new-set wizard leaves it.
    engine::FormularzZestawienie& openSet() {
        // The set counts as open for the ribbon and menus only after StworzFormularze and
        // utworzonoZestaw. An object from nowyPustyZestaw alone does not.
        auto z = controller().nowyPustyZestaw();
        z->nSklada = 1;
        z->lPit37[1] = true;
        z->StworzFormularze();
        controller().utworzonoZestaw();
        controller().wlacz(true);
        return *z;
    }

    QStringList enabledButtons() const {
        QStringList on;
        // Labels read "group/caption". The E-Deklaracje button has an empty caption, so it shows
        // as "E-Deklaracje/".
        for (frame::GrupaWstazki* g : w->oRibbon->grupy())
            for (frame::PrzyciskWstazki* b : g->przyciski())
                if (b->isEnabled()) on << g->nazwa() + "/" + b->text();
        return on;
    }

    // Clicks a button of the "Plik" group and returns the menu it opened.
    QMenu* menu(const char* button) const {
        w->oRibbon->przycisk("Plik", QString::fromUtf8(button))->click();
        // The menu is taken as the active popup, so this gives nullptr if the click opened
        // nothing.
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
};

QAction* entry(QMenu* m, const char* text) {
    // Returns the first action whose text equals the given UTF-8 text, or nullptr if none does.
    for (QAction* a : m->actions())
        if (a->text() == QString::fromUtf8(text)) return a;
    return nullptr;
}

// Picks an entry as the user would and lets the menu close.
void choose(QMenu* m, const char* text) {
    QAction* a = entry(m, text);
    ASSERT_NE(a, nullptr) << text;
    // The menu is still open after trigger, so it is closed here, as a user's click would close
    // it.
    a->trigger();
    m->close();
}

// The buttons that are enabled with no set open and no command targets registered.
const QStringList kAlwaysOn = {"Plik/Nowy", QString::fromUtf8("Plik/Otwórz"), "Plik/Opcje",
                               "1% podatku/Wyszukaj", "Pomoc/Pomoc"};

TEST(Ribbon, HasSixGroupsInOrder) {
    Frame f;
    QStringList layout;
    for (frame::GrupaWstazki* g : f.w->oRibbon->grupy()) {
        QStringList captions;
        for (frame::PrzyciskWstazki* b : g->przyciski())
            captions << b->text();
        layout << g->nazwa() + ": " + captions.join(", ");
    }
    EXPECT_EQ(
        layout,
        (QStringList{QString::fromUtf8("Plik: Nowy, Otwórz, Zapisz, Drukuj, Opcje"),
                     QString::fromUtf8("Dane: Dane osobowe, Urzędy skarbowe, PIT-11, PIT-40A/11A, Importuj"),
                     "Odliczenia: Internet, Dzieci", "1% podatku: Wybierz, Wyszukaj",
                     "E-Deklaracje: ", "Pomoc: Aktualizacja, Pomoc"}));
    // The band sits above the form area, across the window.
    EXPECT_LT(f.w->oRibbon->geometry().bottom(), f.w->drawingArea()->mapTo(f.w, QPoint(0, 0)).y());
}

// Which buttons are enabled follows the open set and the registered commands.
TEST(Ribbon, EnablesButtonsByState) {
    Frame f;
    int lists = 0;
    f.w->oRibbon->odswiez();
    // odswiez recomputes the enabling from the current state. With no set, only the always-on
    // buttons are enabled.
    EXPECT_EQ(f.enabledButtons(), kAlwaysOn);
    // A command without a target says so.
    EXPECT_FALSE(f.w->oRibbon->przycisk("E-Deklaracje", "")->toolTip().isEmpty());

    frame::polecenia().ustaw(frame::Polecenie::EDeklaracje, [&] { ++lists; });
    f.w->oRibbon->odswiez();
    EXPECT_EQ(f.enabledButtons(), kAlwaysOn) << "a set is needed";

    // A set object that has not been filled yet counts as none.
    f.controller().nowyPustyZestaw();
    f.w->oRibbon->odswiez();
    EXPECT_EQ(f.enabledButtons(), kAlwaysOn);

    // Opening the set enables Zapisz, Drukuj and E-Deklaracje with no manual refresh. Wybierz and
    // the Dane buttons stay off.
    f.openSet();
    EXPECT_EQ(f.enabledButtons(),
              (QStringList{"Plik/Nowy", QString::fromUtf8("Plik/Otwórz"), "Plik/Zapisz", "Plik/Drukuj",
                           "Plik/Opcje", "1% podatku/Wyszukaj", "E-Deklaracje/", "Pomoc/Pomoc"}));
    // With a target and a set, the tooltip that explained the disabled button is empty.
    EXPECT_TRUE(f.w->oRibbon->przycisk("E-Deklaracje", "")->toolTip().isEmpty());
    f.w->oRibbon->przycisk("E-Deklaracje", "")->click();
    EXPECT_EQ(lists, 1);

    // With the form shown the rules are the same.
    engine::session().JestFormularz = true;
    f.w->oRibbon->odswiez();
    EXPECT_TRUE(f.w->oRibbon->przycisk("Plik", "Zapisz")->isEnabled());
    engine::session().JestFormularz = false;

    // With a No queued, Zamknij returns true, and the ribbon falls back to the always-on buttons.
    f.dialogs->answers = {suite::Answer::No};
    ASSERT_TRUE(f.controller().Zamknij());
    EXPECT_EQ(f.enabledButtons(), kAlwaysOn);
}

// "Nowy" and "Otwórz" reach the document controller.
TEST(Ribbon, FileCommandsReachTheController) {
    auto c = std::make_unique<frametest::RecordingController>();
    frametest::RecordingController* recorded = c.get();
    Frame f(std::move(c));
    f.w->oRibbon->przycisk("Plik", "Nowy")->click();
    // Both reach the controller, and Otwórz passes an empty file name.
    f.w->oRibbon->przycisk("Plik", QString::fromUtf8("Otwórz"))->click();
    EXPECT_EQ(recorded->calls, (QStringList{"Nowy", "Otworz:"}));
}

// A button shown enabled from an earlier state still checks the set when clicked.
TEST(Ribbon, ClickChecksTheSetAgain) {
    Frame f;
    int lists = 0;
    frame::polecenia().ustaw(frame::Polecenie::EDeklaracje, [&] { ++lists; });
    f.openSet();
    frame::PrzyciskWstazki* b = f.w->oRibbon->przycisk("E-Deklaracje", "");
    ASSERT_TRUE(b->isEnabled());
    // Only the session's set is removed; the ribbon is not refreshed before the click.
    engine::session().oAktywneZestawienie.reset();
    b->click();
    EXPECT_EQ(lists, 0);
    EXPECT_FALSE(b->isEnabled());
}

TEST(Menus, OpenUnderTheirButton) {
    Frame f;
    f.openSet();
    for (const char* name : {"Zapisz", "Drukuj", "Opcje"}) {
        QWidget* b = f.w->oRibbon->przycisk("Plik", name);
        QMenu* m = f.menu(name);
        ASSERT_NE(m, nullptr) << name;
        // The menu's left edge matches the button's left edge in global coordinates.
        EXPECT_EQ(m->pos().x(), b->mapToGlobal(QPoint(0, 0)).x()) << name;
        m->close();
    }
}

TEST(Menus, OptionsWithoutASetChangeNothing) {
    Frame f;
    QMenu* m = f.menu("Opcje");
    ASSERT_NE(m, nullptr);
    // With no set, the menu shows the defaults: the limits entry ticked and the other three
    // switches unticked.
    EXPECT_TRUE(entry(m, "Pokazuj informacje o ograniczeniach")->isChecked());
    for (const char* t :
         {"Tryb eksperta", "Dodatkowe sumatory", "Ręcznie wpisywane składki dot ulgi na dzieci"})
        EXPECT_FALSE(entry(m, t)->isChecked()) << t;
    EXPECT_FALSE(entry(m, "Wyczyść formularze")->isEnabled());
    // The spouse wizard has no target yet.
    EXPECT_FALSE(entry(m, "Zmiana typu rozliczenia (dodaj/usuń małżonka)")->isEnabled());
    // Toggling with no set shows no dialog and creates no set.
    choose(m, "Tryb eksperta");
    EXPECT_TRUE(f.dialogs->shown.empty());
    EXPECT_EQ(engine::session().oAktywneZestawienie, nullptr);
}

// With its wizard registered, the spouse change belongs to a set whose forms exist.
TEST(Menus, SpouseChangeNeedsAnInitialisedSet) {
    Frame f;
    int runs = 0;
    frame::polecenia().ustaw(frame::Polecenie::ZmianaTypuRozliczenia, [&] { ++runs; });
    const QString item = QString::fromUtf8("Zmiana typu rozliczenia (dodaj/usuń małżonka)");
    QMenu* m = f.menu("Opcje");
    // Disabled with no set, and still disabled for a set object whose forms were not made.
    EXPECT_FALSE(entry(m, item.toUtf8().constData())->isEnabled());
    m->close();
    f.controller().nowyPustyZestaw();
    m = f.menu("Opcje");
    EXPECT_FALSE(entry(m, item.toUtf8().constData())->isEnabled());
    m->close();
    f.openSet();
    m = f.menu("Opcje");
    EXPECT_TRUE(entry(m, item.toUtf8().constData())->isEnabled());
    choose(m, item.toUtf8().constData());
    EXPECT_EQ(runs, 1);
}

TEST(Menus, ExpertModeIsTickedFromTheSet) {
    Frame f;
    engine::FormularzZestawienie& z = f.openSet();
    choose(f.menu("Opcje"), "Tryb eksperta");
    // The tick is stored in the set's lTrybEksperta and read back from it when the menu opens
    // again.
    EXPECT_TRUE(z.lTrybEksperta);
    QMenu* m = f.menu("Opcje");
    EXPECT_TRUE(entry(m, "Tryb eksperta")->isChecked());
    // Wyczyść formularze is enabled once a set is open.
    EXPECT_TRUE(entry(m, "Wyczyść formularze")->isEnabled());
    m->close();
}

TEST(Menus, PrinterSwitchesFlipAndTheDriverIsKept) {
    Frame f;
    f.openSet();
    const bool driver = suite::printSettings().DrukarkaKorzystajZPrinter;
    // Each opening shows the current state, and two flips bring the driver switch back to its
    // starting value.
    for (int i = 0; i < 2; ++i) {
        QMenu* m = f.menu("Drukuj");
        EXPECT_EQ(entry(m, "Alternatywny sterownik drukarki")->isChecked(), i == 1 ? !driver : driver);
        choose(m, "Alternatywny sterownik drukarki");
    }
    EXPECT_EQ(suite::printSettings().DrukarkaKorzystajZPrinter, driver);
    choose(f.menu("Drukuj"), "Alternatywny wydruk PDF");
    // The PDF switch is a process-wide flag, so it is reset after the check.
    EXPECT_TRUE(frame::DrukarkaPDFKorzystajZXBPPDF());
    frame::DrukarkaPDFKorzystajZXBPPDF() = false;
}

struct ClearCase {
    const char* name;
    bool sent;
    suite::Answer answer;
    bool cleared;
};

class ClearForms : public testing::TestWithParam<ClearCase> {};

// "Wyczyść formularze" asks first, and warns when e-declarations were already sent.
TEST_P(ClearForms, AsksBeforeClearing) {
    const ClearCase& c = GetParam();
    Frame f;
    engine::FormularzZestawienie& z = f.openSet();
    engine::FormularzDane* pit = z.ZnajdzFormularz(1, "PIT37");
    ASSERT_NE(pit, nullptr);
    // A value in field 1, so the clearing shows as an empty field afterwards.
    pit->T(1, "1234567890");
    auto e = std::make_unique<engine::EDeklaracja>(pit);
    e->oWysylka.nStatus =
        c.sent ? engine::EDeklaracjaWysylka::Wyslana : engine::EDeklaracjaWysylka::Zbudowana;
    z.aEDeklaracje.push_back(std::move(e));
    // Cleared so only the dialog asked by the clearing is counted.
    f.dialogs->shown.clear();
    f.dialogs->answers = {c.answer};

    choose(f.menu("Opcje"), "Wyczyść formularze");
    ASSERT_EQ(f.dialogs->shown.size(), 1u);
    EXPECT_EQ(f.dialogs->shown[0].kind, Shown::Question);
    EXPECT_EQ(f.dialogs->shown[0].text.contains(QString::fromUtf8("e-deklaracje już wysłane")), c.sent);
    // Yes empties the field and the e-declaration list; No leaves both.
    EXPECT_EQ(pit->Pole(1).isEmpty(), c.cleared);
    EXPECT_EQ(z.aEDeklaracje.empty(), c.cleared);
    EXPECT_EQ(z.ZnajdzFormularz(1, "PIT37"), pit) << "the forms stay in the set";
}

INSTANTIATE_TEST_SUITE_P(Answers, ClearForms,
                         testing::Values(ClearCase{"NothingSentYes", false, suite::Answer::Yes, true},
                                         ClearCase{"SentWarnsAndYes", true, suite::Answer::Yes, true},
                                         ClearCase{"SentWarnsAndNo", true, suite::Answer::No, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(ScaleTable, ListEntriesAndZoomChoices) {
    // Pairs of stored choice and list entry. Negative choices such as -1 and -30 are entry 1, and
    // 100 to 200 in steps of 20 are entries 3 to 8. 0 and unlisted zooms such as 150, 220 or 80
    // are entry 2.
    const std::pair<int, int> shown[] = {{-1, 1},  {-30, 1}, {0, 2},   {100, 3}, {120, 4}, {140, 5},
                                         {160, 6}, {180, 7}, {200, 8}, {150, 2}, {220, 2}, {80, 2}};
    for (auto [choice, position] : shown)
        EXPECT_EQ(frame::pozycjaListySkali(choice), position) << choice;
    // The reverse map: entry 1 gives -1 and entry 2 gives 0, so a zoom of 150 comes back from the
    // list as 0.
    const int zoom[] = {-1, 0, 100, 120, 140, 160, 180, 200};
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(frame::skalaZPozycjiListy(n), zoom[n - 1]) << n;
}

// Replaces the restarter for one test and records what it was asked to start.
struct FakeRestart {
    bool starts;
    QList<frame::NowaKopia> asked;
    std::function<bool(const frame::NowaKopia&)> previous;
    // The restarter in place is saved on construction and put back on destruction, so the fake
    // lasts only as long as this object.
    explicit FakeRestart(bool s) : starts(s), previous(frame::uruchomNowaKopie()) {
        frame::uruchomNowaKopie() = [this](const frame::NowaKopia& k) {
            // Each request is recorded and answered with starts, so a test can make the restart
            // fail or succeed.
            asked << k;
            return starts;
        };
    }
    ~FakeRestart() { frame::uruchomNowaKopie() = previous; }
};

void setDialog(frame::OknoSkali& d, int entry, bool system, double scale) {
    // entry counts from 1, as pozycjaListySkali does, while the combo index counts from 0.
    d.skalaFormularzy->setCurrentIndex(entry - 1);
    d.systemowe->setChecked(system);
    d.skalaOkien->setValue(scale);
}

void pressOk(frame::OknoSkali& d) {
    // Clicks every push button whose text is exactly "OK".
    for (QPushButton* b : d.findChildren<QPushButton*>())
        if (b->text() == "OK") b->click();
}

// Through the ribbon, the options menu and the dialog: the new copy does not start, the user
// is told, and this copy goes on with the new scale saved for the next start.
TEST(ScaleRestart, FailedRestartIsReportedAndTheProgramGoesOn) {
    Frame f;
    FakeRestart restart(false);
    suite::dpiScale() = {true, 1.0};
    // Started on a program folder with a set file: the new copy keeps the folder, not the file.
    frame::context().aParametry = {f.dir.path(), "zestaw.pit"};
    bool dialogSeen = false;
    QObject wDialogu; // the answer is dropped with the test when no dialog came
    // The dialog is modal, so this runs once the dialog's own event loop is running.
    QTimer::singleShot(0, &wDialogu, [&] {
        auto* d = dynamic_cast<frame::OknoSkali*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        dialogSeen = true;
        // The window-scale box is off while system scaling is ticked and comes on when the tick is
        // cleared.
        EXPECT_FALSE(d->skalaOkien->isEnabled());
        setDialog(*d, 2, false, 1.5);
        EXPECT_TRUE(d->skalaOkien->isEnabled());
        pressOk(*d);
    });
    choose(f.menu("Opcje"), "Skalowanie");
    EXPECT_TRUE(dialogSeen);

    ASSERT_EQ(restart.asked.size(), 1);
    EXPECT_EQ(restart.asked[0].program, QCoreApplication::applicationFilePath());
    // The chosen window scale reaches the new copy as QT_SCALE_FACTOR, and the program is this
    // executable.
    EXPECT_EQ(restart.asked[0].srodowisko.value("QT_SCALE_FACTOR"), "1.5");
    // The 2019 grammar keeps the folder and an empty file slot, as in commandline_test's
    // folder_and_file case.
    EXPECT_EQ(restart.asked[0].argumenty, (QStringList{f.dir.path(), ""}));
    // Two dialogs: the restart question, then a failure notice for the copy that did not start.
    ASSERT_EQ(f.dialogs->shown.size(), 2u);
    EXPECT_EQ(f.dialogs->shown[0].kind, Shown::Question);
    EXPECT_TRUE(
        f.dialogs->shown[0].text.startsWith(QString::fromUtf8("Po zapisaniu zmian będzie konieczne")));
    EXPECT_EQ(f.dialogs->shown[1].kind, Shown::Failure);
    EXPECT_TRUE(f.w->isVisible());
    EXPECT_FALSE(suite::dpiScale().lUseSystemSettings);
    const suite::Settings store = suite::Settings::ini("Ustawienia", false);
    EXPECT_EQ(store.get(u"Ogolne", u"SkalaOkien"), "1.5");
    EXPECT_EQ(store.get(u"Ogolne", u"SkalujWgUstawienSystemowych"), "nie");
    // dpiScale is process-wide and is reset before the next test.
    suite::dpiScale() = {true, 1.0};
}

// The new copy gets the switches and folder as the edition's grammar read them, never the set
// file: where there is no program-folder argument, a folder given first was the set file.
TEST(ScaleRestart, NewCopyKeepsWhatTheEditionsGrammarRead) {
    struct Case {
        const suite::Edition& edition;
        QStringList started; // "DIR" stands for the program folder
        QStringList restart;
    };
    const Case cases[] = {
        {editions::edition2019(), {"DIR", "zestaw.pit"}, {"DIR", ""}},
        {editions::edition2018(), {"DIR", "zestaw.pit"}, {}},
        {editions::edition2018(), {"-d", "zestaw.pit", "-f", "F"}, {"-d"}},
    };
    for (const Case& c : cases) {
        Frame f({}, c.edition);
        FakeRestart restart(false);
        suite::dpiScale() = {true, 1.0};
        // Replaces each entry that is exactly "DIR" with this Frame's program folder.
        const auto withDir = [&f](QStringList l) {
            l.replaceInStrings(QRegularExpression("^DIR$"), f.dir.path());
            return l;
        };
        frame::context().aParametry = withDir(c.started);
        // Applies a dialog result directly, with no dialog shown: entry 2, no system scaling,
        // scale 1.5.
        f.w->OpcjeSkaliZapisz({2, false, 1.5});
        ASSERT_EQ(restart.asked.size(), 1) << c.edition.executableName.toStdString();
        // 2019 keeps the folder and an empty file slot. 2018 took the folder as the set file and
        // keeps nothing. With switches, 2018 keeps only -d, because its scan stopped at
        // zestaw.pit, before -f.
        EXPECT_EQ(restart.asked[0].argumenty, withDir(c.restart)) << c.edition.executableName.toStdString();
        suite::dpiScale() = {true, 1.0};
    }
}

// Options that cannot be saved would be lost by the restart: the new copy reads the old ones.
TEST(ScaleRestart, UnsavedOptionsAreReportedAndNoCopyStarts) {
    Frame f;
    FakeRestart restart(true);
    suite::dpiScale() = {true, 1.0};
    // path gives the store's file, and a folder is made in its place so the save cannot write it.
    const QString store = suite::Settings::ini("Ustawienia", false).path();
    QFile::remove(store);
    ASSERT_TRUE(QDir().mkpath(store)) << "a folder in the store's place cannot be written over";
    QObject wDialogu; // the answer is dropped with the test when no dialog came
    QTimer::singleShot(0, &wDialogu, [&] {
        auto* d = dynamic_cast<frame::OknoSkali*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        setDialog(*d, 2, false, 1.5);
        pressOk(*d);
    });
    choose(f.menu("Opcje"), "Skalowanie");

    // No copy is asked to start, even though the fake would report success.
    EXPECT_TRUE(restart.asked.empty());
    ASSERT_EQ(f.dialogs->shown.size(), 2u);
    EXPECT_EQ(f.dialogs->shown[1].kind, Shown::Failure);
    EXPECT_TRUE(f.w->isVisible());
    // The folder in the store's place is removed so later tests can write the store.
    QDir(store).removeRecursively();
    suite::dpiScale() = {true, 1.0};
}

struct ScaleCase {
    const char* name;
    int storedZoom;
    int entry;
    bool system;
    double scale;
    std::deque<suite::Answer> answers;
    QStringList questions; // the beginnings of the questions asked
    int restarts;
    int zoomAfter;
    bool systemAfter;
    bool windowVisible;
    int reopened; // times the shown form was opened again
};

class ScaleChoice : public testing::TestWithParam<ScaleCase> {};

// Starting from system scaling and a set with unsaved changes whose PIT-37 is shown.
TEST_P(ScaleChoice, AppliesOrKeeps) {
    const ScaleCase& c = GetParam();
    Frame f;
    FakeRestart restart(true);
    // Each row starts from system scaling at skalaSystemowa. A row leaves the window scale alone
    // only if it keeps system ticked.
    suite::dpiScale() = {true, frame::skalaSystemowa()};
    engine::FormularzDane* pit = f.openSet().ZnajdzFormularz(1, "PIT37");
    int reopened = 0;
    // bUruchom counts reopenings of the shown form; a zoom change made after a Yes reopens it.
    pit->bUruchom = [&](engine::FormularzDane&) { ++reopened; };
    engine::session().oAktywnyFormularzDane = pit;
    engine::session().FormSkalaWybor = c.storedZoom;
    f.dialogs->shown.clear();
    f.dialogs->answers = c.answers;

    // The dialog is built and answered directly, without a modal loop.
    frame::OknoSkali d(*f.w);
    setDialog(d, c.entry, c.system, c.scale);
    pressOk(d);

    QStringList asked;
    // Only the first 20 characters of each text are kept, the length of kSave, kRestart and
    // kClose.
    for (const Shown& s : f.dialogs->shown)
        asked << s.text.left(20);
    EXPECT_EQ(asked, c.questions);
    EXPECT_EQ(restart.asked.size(), c.restarts);
    EXPECT_EQ(engine::session().FormSkalaWybor, c.zoomAfter);
    EXPECT_EQ(suite::dpiScale().lUseSystemSettings, c.systemAfter);
    EXPECT_EQ(f.w->isVisible(), c.windowVisible);
    EXPECT_EQ(reopened, c.reopened);
    suite::dpiScale() = {true, 1.0};
}

const QString kSave = QString::fromUtf8("Czy chcesz zapisać w");
const QString kRestart = QString::fromUtf8("Po zapisaniu zmian b");
const QString kClose = QString::fromUtf8("Czy przed zamknięcie");
using A = suite::Answer;

// Rows, traced. A zoom change asks kSave: Yes stores the new zoom and reopens the form once, and
// No keeps 150. A window-scale change asks kRestart and then kClose. There, Cancel keeps
// everything, while No starts one copy, stores the zoom as 0, turns system scaling off and hides
// the window.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScaleChoice,
    testing::Values(
        ScaleCase{"NoChangeAsksNothing", 0, 2, true, 1.0, {}, {}, 0, 0, true, true, 0},
        // 150 is shown as "automatycznie", which differs from it: a change.
        ScaleCase{
            "AutomaticOverUnlistedZoomIsAChange", 150, 2, true, 1.0, {A::Yes}, {kSave}, 0, 0, true, true, 1},
        ScaleCase{"ZoomOnlyReopensTheFormWithoutRestart",
                  150,
                  1,
                  true,
                  1.0,
                  {A::Yes},
                  {kSave},
                  0,
                  -1,
                  true,
                  true,
                  1},
        ScaleCase{"ZoomDeclinedKeepsIt", 150, 8, true, 1.0, {A::No}, {kSave}, 0, 150, true, true, 0},
        ScaleCase{"WindowScaleCancelledAtTheSetKeepsAll",
                  150,
                  2,
                  false,
                  2.0,
                  {A::Yes, A::Cancel},
                  {kRestart, kClose},
                  0,
                  150,
                  true,
                  true,
                  0},
        ScaleCase{"WindowScaleRestartsAndEnds",
                  150,
                  2,
                  false,
                  2.0,
                  {A::Yes, A::No},
                  {kRestart, kClose},
                  1,
                  0,
                  false,
                  false,
                  0}),
    [](const auto& i) { return std::string(i.param.name); });

} // namespace
