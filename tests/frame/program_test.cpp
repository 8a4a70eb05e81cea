/*
 * Starts the whole frame::Program in the test process and checks what it builds: the main window,
 * the folders, the options store, the drawing bitmaps, Qt's translations, the font, keyboard
 * shortcuts, the form tables and the layout. Started owns a temporary program folder and a
 * RecordingController and starts the program with the given arguments. It keeps a raw pointer to
 * the controller, whose ownership passes to the program. Several tests change process-wide state,
 * such as engine::session(), suite::dpiScale() and registered openers. They reset it with
 * engine::FORMULARZEINIT or saved values before the next test.
 */
#include "document/Serializator.h"
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "editions/2019/Edition2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/FormBitmaps.h"
#include "frame/FrameContext.h"
#include "suite/gui/GraphicButton.h"
#include "frame/MainWindow.h"
#include "document/MenuFormularzy.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/window/FormWindow.h"
#include "frame/Program.h"
#include "frame/ShortcutFilter.h"
#include "suite/PrintSettings.h"
#include "suite/Settings.h"
#include "suite/gui/CzcionkaOkien.h"
#include "tests/frame/RecordingController.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/ProgramTest.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using frametest::RecordingController;

struct Started {
    QTemporaryDir dir;
    // Points into the object the Program owns, so it is valid only while program is alive.
    RecordingController* controller = nullptr;
    std::unique_ptr<frame::Program> program;

    // Members are destroyed in reverse order, so program ends before dir is removed, and the
    // program folder exists for the program's whole life.
    explicit Started(const QStringList& args, const suite::Edition& edition = editions::edition2019()) {
        auto c = std::make_unique<RecordingController>();
        controller = c.get();
        frame::Program::Setup setup;
        setup.programFolder = dir.path();
        setup.controller = std::move(c);
        // Every test that builds a Started begins with a started program and an existing main
        // window.
        program = std::make_unique<frame::Program>(edition, std::move(setup));
        program->start(args);
    }
};

void pressCtrl(QWidget* target, Qt::Key key) {
    // The text carries the control character Ctrl gives. For Key_N, minus Key_A plus 1, that is
    // 14, which the form hook later receives.
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, QString(QChar(key - Qt::Key_A + 1)));
    QApplication::sendEvent(target, &press);
}

TEST(Program, StartsMaximisedWindowAndEndsWhenItCloses) {
    Started s({});
    frame::Okno* w = s.program->mainWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(w->windowTitle(), "Taxalon 2019");
    EXPECT_TRUE(s.controller->calls.isEmpty());
    EXPECT_TRUE(engine::formBitmaps().made());
    // Neither drawing bitmap is made before a form or a totals window is drawn.
    EXPECT_TRUE(engine::formBitmaps().rozmiarStrony().isEmpty());
    EXPECT_TRUE(engine::formBitmaps().rozmiarSumatora().isEmpty());
    for (const char* sub : {"Raporty", "Rdzen/TX2019/Ustawienia"})
        EXPECT_TRUE(QFileInfo(s.dir.path() + "/" + sub).isDir()) << sub;

    // The close is queued so it happens inside run's event loop. run returns once the window has
    // closed, and the close asks the controller Zamknij once.
    QTimer::singleShot(0, w, [w] { w->close(); });
    s.program->run();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(s.controller->calls, QStringList{"Zamknij"});
    // The options were written at the end of the run.
    const suite::Settings store = suite::Settings::ini("Ustawienia", false);
    // No option was changed, yet the store holds these values after run, so the defaults are
    // written out.
    EXPECT_EQ(store.get(u"Ogolne", u"SkalaFormularzy"), "0");
    EXPECT_EQ(store.get(u"Drukowanie", u"DrukujWszystkie"), "tak");
}

// A program started after another one in the same process has drawn starts without bitmaps too.
TEST(Program, EndingReleasesTheDrawingBitmaps) {
    {
        // Asking for oForm and oFormSum leaves the page size non-empty. Leaving this scope ends
        // the first program, and the second must then find both sizes empty again.
        Started first({});
        ASSERT_NE(engine::formBitmaps().oForm(), nullptr);
        ASSERT_NE(engine::formBitmaps().oFormSum(), nullptr);
        ASSERT_FALSE(engine::formBitmaps().rozmiarStrony().isEmpty());
    }
    Started s({});
    EXPECT_TRUE(engine::formBitmaps().made());
    EXPECT_TRUE(engine::formBitmaps().rozmiarStrony().isEmpty());
    EXPECT_TRUE(engine::formBitmaps().rozmiarSumatora().isEmpty());
}

// Qt's own dialogs and buttons speak Polish once the program has started.
TEST(Program, QtsOwnTextsArePolish) {
    Started s({});
    const struct {
        QDialogButtonBox::StandardButton przycisk;
        const char* tekst;
    } cases[] = {{QDialogButtonBox::Save, "Zachowaj"}, {QDialogButtonBox::Cancel, "Anuluj"},
                 {QDialogButtonBox::Open, "Otwórz"}};
    for (const auto& c : cases) {
        QDialogButtonBox box(c.przycisk);
        // Accelerator ampersands are removed before comparing the translated texts.
        EXPECT_EQ(box.button(c.przycisk)->text().remove(u'&'), QString::fromUtf8(c.tekst));
    }
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Szukaj w:"));
}

// Each program lays its windows out in its own font, whatever font the machine (or a test before
// it) gave the application.
TEST(Program, WindowsTakeTheProgramsFont) {
    for (const suite::Edition* e : {&editions::edition2019(), &editions::edition2018()}) {
        SCOPED_TRACE(e->executableName.toStdString());
        // A different application font is set first, so the check fails if the program merely kept
        // what it found.
        QApplication::setFont(QFont(QStringLiteral("Liberation Mono"), 11));
        Started s({}, *e);
        EXPECT_EQ(QApplication::font(), suite::czcionkaOkien());
        EXPECT_EQ(s.program->mainWindow()->font().family(), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(s.program->mainWindow()->font().pointSize(), 9);
    }
}

TEST(Program, CancelledCloseKeepsTheWindow) {
    Started s({});
    // Zamknij returning false keeps the window shown; once it is allowed, the same close hides it.
    s.controller->allowClose = false;
    frame::Okno* w = s.program->mainWindow();
    w->close();
    EXPECT_TRUE(w->isVisible());
    s.controller->allowClose = true;
    w->close();
    EXPECT_FALSE(w->isVisible());
}

TEST(Program, SetFileArgumentIsOpenedWithoutDialog) {
    Started s({"zestaw.pit"});
    // The argument goes straight to Otworz, and it is the controller's only call.
    EXPECT_EQ(s.controller->calls, QStringList{"Otworz:zestaw.pit"});
}

// Without the two-argument form a folder given first is the file to open, and the program
// folder stays where it was.
TEST(Program, FolderArgumentIsTheSetFileWhereTheEditionTakesNoProgramFolder) {
    QTemporaryDir other;
    const QString before = QDir::currentPath();
    Started s({other.path(), "a.pit"}, editions::edition2018());
    // Under the 2018 grammar the folder argument is the file handed to Otworz, and a.pit is never
    // looked at.
    EXPECT_EQ(s.controller->calls, QStringList{"Otworz:" + other.path()});
    EXPECT_EQ(frame::context().folders.KatalogProgramu, s.dir.path());
    EXPECT_EQ(QDir::currentPath(), before);
}

TEST(Program, ShortcutsReachTheControllerThenTheFormHook) {
    Started s({});
    QList<int> hook;
    // With JestFormularz set, the shortcuts also reach the session's ObslugaKlawiatury hook.
    engine::session().JestFormularz = true;
    engine::session().ObslugaKlawiatury = [&](int k) { hook << k; };
    QWidget* target = s.program->mainWindow();
    pressCtrl(target, Qt::Key_N);
    pressCtrl(target, Qt::Key_O);
    pressCtrl(target, Qt::Key_S);
    pressCtrl(target, Qt::Key_P);
    EXPECT_EQ(s.controller->calls, (QStringList{"Nowy", "Otworz:", "Zapisz:", "Drukuj"}));
    // The hook gets each control character: N 14, O 15, S 19, P 16.
    EXPECT_EQ(hook, (QList<int>{14, 15, 19, 16}));
    // Clears the session's form state and hook, so the next test starts without this lambda's
    // captures.
    engine::FORMULARZEINIT();
}

// Where the form's keys come first, its hook sees Ctrl+S before the set is saved.
TEST(Program, FormHookAndShortcutsInTheEditionsOrder) {
    struct Case {
        const suite::Edition& edition;
        QStringList order;
    };
    // In 2018 the hook sees Ctrl+S (19) before Zapisz; in 2019 it sees it after.
    const Case cases[] = {
        {editions::edition2018(), {"hook:19", "Zapisz:"}},
        {editions::edition2019(), {"Zapisz:", "hook:19"}},
    };
    for (const Case& c : cases) {
        Started s({}, c.edition);
        engine::session().JestFormularz = true;
        engine::session().ObslugaKlawiatury = [&s](int k) { s.controller->calls << "hook:" + QString::number(k); };
        pressCtrl(s.program->mainWindow(), Qt::Key_S);
        EXPECT_EQ(s.controller->calls, c.order) << c.edition.executableName.toStdString();
        engine::FORMULARZEINIT();
    }
}

// The smallest window grows with the user's window scale only where the edition scales it.
TEST(MainWindow, MinimumSizeFollowsTheEditionAtEachScale) {
    struct Case {
        const suite::Edition& edition;
        double scale;
        QSize minimum;
    };
    const Case cases[] = {
        {editions::edition2018(), 1.0, {800, 600}},
        {editions::edition2018(), 2.0, {800, 600}},
        {editions::edition2019(), 1.0, {800, 600}},
        {editions::edition2019(), 2.0, {1600, 1200}},
    };
    // dpiScale is process-wide, so it is saved here and restored after the loop.
    const suite::DpiScale saved = suite::dpiScale();
    for (const Case& c : cases) {
        suite::dpiScale() = {false, c.scale};
        Started s({}, c.edition);
        // 2019 multiplies 800x600 by the window scale, giving 1600x1200 at 2.0, while 2018 keeps
        // 800x600.
        EXPECT_EQ(s.program->mainWindow()->minimumSize(), c.minimum)
            << c.edition.executableName.toStdString() << " at " << c.scale;
    }
    suite::dpiScale() = saved;
}

class Program2018 : public testsupport::ProgramTest {
  protected:
    Program2018() : ProgramTest(editions::edition2018()) {}
};

// The 2018 program as it ships: its title, its own settings folder under the program folder,
// and its options written there at the end.
TEST_F(Program2018, StartsWithItsTitleFoldersAndOptions) {
    // Starts the 2018 edition with the forms that registerForms2018 registers.
    uruchomProgram(editions::registerForms2018);
    EXPECT_EQ(program->mainWindow()->windowTitle(), "Taxalon 2018");
    const QString settings = dir.path() + "/Rdzen/TX2018/Ustawienia";
    EXPECT_TRUE(QFileInfo(settings).isDir());
    // No 2019 folder is made, so the folder names follow the edition.
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/Rdzen/TX2019"));
    // finish writes the options, and the store is then read by its exact path, not through
    // Settings' current folder.
    program->finish();
    const suite::Settings store = suite::Settings::iniWskazany(settings + "/Ustawienia.ini");
    EXPECT_EQ(store.get(u"Drukowanie", u"DrukujWszystkie"), "tak");
}

// The set as the 2018 program ships it attaches PIT-28/A and refuses what the year lacks.
TEST_F(Program2018, SetKnowsTheYearsForms) {
    uruchomProgram(editions::registerForms2018);
    auto z = nowyZestaw(1);
    z->StworzFormularze();
    // PIT28A is accepted and counted in nPit28Pit28A[1]. DSF1 and a PITO for PIT36L are refused,
    // so aFormularzDane ends with one form.
    EXPECT_NE(z->DodajFormularz(1, QStringLiteral("PIT28A")), nullptr);
    EXPECT_EQ(z->DodajFormularz(1, QStringLiteral("DSF1")), nullptr);
    EXPECT_EQ(z->DodajFormularz(1, QStringLiteral("PITO"), QStringLiteral("PIT36L")), nullptr);
    EXPECT_EQ(z->nPit28Pit28A[1], 1);
    EXPECT_EQ(z->aFormularzDane.size(), 1u);
}

// Without form modules the program still builds its edition's tables.
TEST(Program, PlainTablesFollowTheEdition) {
    for (const suite::Edition* e : {&editions::edition2018(), &editions::edition2019()}) {
        Started s({}, *e);
        const engine::FormRegistry& r = s.program->registry();
        // Each check compares the registry with a flag in the edition's formSet. find returning
        // nullptr means the form is absent.
        EXPECT_EQ(r.find(QStringLiteral("PIT28A")) != nullptr, e->formSet.pit28A) << e->year;
        EXPECT_EQ(r.find(QStringLiteral("DSF1")) != nullptr, e->formSet.dsf1) << e->year;
        EXPECT_EQ(r.find(QStringLiteral("PITO"))->returns, e->formSet.pitOReturns) << e->year;
    }
}

TEST(Program, OptionsAreReadBeforeTheWindowExists) {
    QTemporaryDir dir;
    // The store is written to the settings folder the program will use, before the program is
    // built. Only a read during start can bring 150 into the session.
    QDir(dir.path()).mkpath("Rdzen/TX2019/Ustawienia");
    suite::Settings::setFolder(dir.path() + "/Rdzen/TX2019/Ustawienia");
    suite::Settings store = suite::Settings::ini("Ustawienia", false);
    store.update("Ogolne", "SkalaFormularzy", "150");
    ASSERT_TRUE(store.save());

    frame::Program::Setup setup;
    setup.programFolder = dir.path();
    frame::Program p(editions::edition2019(), std::move(setup));
    p.start({});
    // No controller is given in setup, and the value is already in the session right after start.
    EXPECT_EQ(engine::session().FormSkalaWybor, 150);
}

TEST(Program, AttachAndDetachButtonsFollowTheController) {
    Started s({});
    frame::Okno* w = s.program->mainWindow();
    int attached = 0;
    w->onAttach = [&] { ++attached; };
    w->aPrzycisk[0]->lbClick();
    // lbClick on a disabled button does not run onAttach.
    EXPECT_EQ(attached, 0);  // disabled until a set is open
    // wlacz(true) enables both buttons, and wlacz(false) disables them again.
    s.controller->wlacz(true);
    EXPECT_TRUE(w->aPrzycisk[0]->isEnabled());
    EXPECT_TRUE(w->aPrzycisk[1]->isEnabled());
    w->aPrzycisk[0]->lbClick();
    EXPECT_EQ(attached, 1);
    s.controller->wlacz(false);
    EXPECT_FALSE(w->aPrzycisk[1]->isEnabled());
}

TEST(MainWindow, TitleFollowsTheSetName) {
    Started s({});
    frame::Okno* w = s.program->mainWindow();
    // The name is trimmed. A blank name gives the bare edition title; any other name is followed
    // by " - " and the title.
    const std::pair<QString, QString> cases[] = {
        {"", "Taxalon 2019"},
        {"   ", "Taxalon 2019"},
        {"  Kowalski Jan 2019 ", "Kowalski Jan 2019 - Taxalon 2019"},
    };
    for (const auto& [name, title] : cases) {
        w->ustawNazwe(name);
        EXPECT_EQ(w->windowTitle(), title) << name.toStdString();
    }
}

class Layout : public testing::TestWithParam<QSize> {};

// The panel keeps its buttons side by side on its centre line with the tree below them,
// and the drawing area reaches the window's right edge, at every window size.
TEST_P(Layout, HoldsAtWindowSize) {
    Started s({});
    frame::Okno* w = s.program->mainWindow();
    // showNormal and a zero minimum let resize reach the requested size, and processEvents applies
    // the layout before any geometry is read.
    w->showNormal();
    w->setMinimumSize(0, 0);
    w->resize(GetParam());
    QApplication::processEvents();
    QWidget* panel = w->oPanel;
    auto* b1 = w->aPrzycisk[0];
    auto* b2 = w->aPrzycisk[1];
    const int centre = panel->width() / 2;
    // The first button ends one pixel before width/2 and the second starts on it, so the two meet
    // at the centre line.
    EXPECT_EQ(b1->geometry().right() + 1, centre);
    EXPECT_EQ(b2->geometry().left(), centre);
    EXPECT_GE(w->menuFormularzy()->geometry().top(), b1->geometry().bottom());
    EXPECT_EQ(w->menuFormularzy()->geometry().bottom(), panel->height() - 1);
    const QRect area = w->drawingArea()->geometry();
    EXPECT_GT(area.left(), panel->geometry().right());
    // Mapping the area's right edge into window coordinates must give the window width, so no gap
    // is left on the right.
    EXPECT_EQ(w->drawingArea()->mapTo(w, QPoint(area.width(), 0)).x(), w->width());
    EXPECT_GT(area.width(), panel->width());
}

// The program's own controller: the title, the forms tree, the buttons and the tree's actions
// reach the window and the forms' openers.
TEST(Program, ControllerDrivesTitleTreeButtonsAndOpeners) {
    QTemporaryDir dir;
    frame::Program::Setup setup;
    setup.programFolder = dir.path();
    frame::Program p(editions::edition2019(), std::move(setup));
    p.start({});
    frame::Okno* w = p.mainWindow();
    document::Serializator* s = frame::context().Serializator;
    ASSERT_NE(s, nullptr);
    QList<engine::ArgumentyOtwarcia> opened;
    // Opener 6 records its arguments and returns false. It is cleared at the end, so later tests
    // do not call into this lambda's captures.
    engine::rejestrujOtwieracz(6, [&](const engine::ArgumentyOtwarcia& a) {
        opened << a;
        return false;
    });

    // The set is filled by hand: fields, then StworzFormularze, then utworzonoZestaw, zmienNazwe
    // and wlacz, each step showing up in the window.
    auto z = s->nowyPustyZestaw();
    z->nSklada = 2;
    z->lPit36[1] = true;
    z->nPit36PitB[2] = 1;
    z->StworzFormularze();
    s->utworzonoZestaw();
    s->zmienNazwe("Kowalscy");
    s->wlacz(true);
    EXPECT_EQ(w->windowTitle(), "Kowalscy - Taxalon 2019");
    EXPECT_TRUE(w->aPrzycisk[0]->isEnabled());
    ASSERT_EQ(w->menuFormularzy()->topLevelItemCount(), 1);
    QTreeWidgetItem* spouse = w->menuFormularzy()->topLevelItem(0)->child(1)->child(0);
    EXPECT_EQ(spouse->text(0), QString::fromUtf8("Małżonek"));
    // Selecting the item in the tree is enough to call the opener, with the arguments {1, 0, 0}.
    w->menuFormularzy()->setCurrentItem(spouse);
    EXPECT_EQ(opened, (QList<engine::ArgumentyOtwarcia>{{1, 0, 0}}));

    engine::rejestrujOtwieracz(6, {});
    engine::FORMULARZEINIT();
}

// A small size and a very large one, so the layout rules are checked at both ends.
INSTANTIATE_TEST_SUITE_P(Sizes, Layout, testing::Values(QSize(1280, 800), QSize(3840, 2160)));

} // namespace
