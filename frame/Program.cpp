/*
 * Starts, runs and ends one edition of the program. runProgram names the application, passes a
 * stored window scale to Qt through QT_SCALE_FACTOR before QApplication exists, installs the Qt
 * dialog, printer-choice and wizard-window implementations, then builds a Program and calls
 * start() and run(). The constructor fills the form registry. start() resets the process-wide
 * FrameContext, settles the folders from the command line, creates the controller and main window,
 * and wires them to each other through callbacks. The destructor clears the context's pointers to
 * objects the Program owns, so the shared context never points at a destroyed window or
 * controller.
 */
#include "frame/Program.h"

#include "document/MenuFormularzy.h"
#include "document/DrzewoFormularzy.h"
#include "document/Serializator.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/FormBitmaps.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/window/FormWindow.h"
#include "frame/CommandLine.h"
#include "frame/FrameContext.h"
#include "suite/gui/GraphicButton.h"
#include "frame/MainWindow.h"
#include "frame/Options.h"
#include "frame/Poczatek.h"
#include "frame/Ribbon.h"
#include "frame/ShortcutFilter.h"
#include "suite/Dialogs.h"
#include "suite/Edition.h"
#include "suite/ProgramData.h"
#include "suite/Settings.h"
#include "suite/Trace.h"
#include "suite/gui/CzcionkaOkien.h"
#include "suite/gui/Kreator.h"
#include "suite/gui/QtDialogs.h"
#include "suite/gui/ZbiorDbf.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QTranslator>
#include <QStandardPaths>
#include <algorithm>

namespace frame {

// A function-local static, built at the first call and shared by every caller in the process;
// start() overwrites it with a default value on each run.
FrameContext& context() {
    static FrameContext c;
    return c;
}

namespace {

// A path naming a file, or a folder that does not exist, gives false.
bool isWritableFolder(const QString& folder) {
    const QFileInfo fi(folder);
    return fi.isDir() && fi.isWritable();
}

// The facts REJESTRUJ weighs when picking the program folder. The lambda copies the executable's
// name, so the test does not depend on the Edition object staying alive.
FolderFacts systemFolderFacts(const suite::Edition& e, const QString& executableFolder) {
    FolderFacts f;
    const QString exe = e.executableName;
    f.holdsProgram = [exe](const QString& folder) { return QFileInfo(QDir(folder).filePath(exe)).isFile(); };
    f.isWritable = isWritableFolder;
    f.executableFolder = executableFolder;
    // The install folder a setup may have recorded for this user.
    f.installFolderSetting = QSettings(QStringLiteral("Tervalo"), exe).value(QStringLiteral("InstPath")).toString();
    // This location is built from the application and organization names, which runProgram sets
    // before it gets here.
    f.userDataFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return f;
}

// Opens a form of the forms tree through the opener its module registered for reopening: the
// window's selectors take the tree's arguments, as the opener itself would leave them.
bool otworzZDrzewa(const document::Akcja& a) {
    engine::OknoFormularza& o = engine::oknoFormularza();
    // The index p is always 1 or 2: osoba 0 gives 1, osoba 1 gives 2, and anything above 1 also
    // gives 2. A negative osoba gives 1, while KtoSklada below still receives the raw value.
    const int osoba = a.argumenty.osoba.value_or(0);
    const int p = std::clamp(osoba + 1, 1, 2);
    // The optional is assigned as it is, so an absent argument empties the selector instead of
    // leaving its old value.
    const std::optional<int> doKtorego = a.argumenty.doKtorego;
    const int kopia = a.argumenty.kopia.value_or(0);
    // Types not listed here set no selector, and listed types set only their own. Selectors the
    // switch does not touch keep whatever an earlier opening left in the window object.
    switch (a.typ) {
    // The comma operator lets one case make both assignments in a single statement.
    case 4: o.DoKtoregoSkladaO = doKtorego, o.KtorySkladaO[p] = kopia; break;
    case 6: o.DoKtoregoSkladaB = doKtorego, o.KtorySkladaB[p] = kopia; break;
    case 9: o.KtorySklada28A[p] = kopia; break;
    case 10: o.KtorySklada28B[p] = kopia; break;
    case 11: o.DoKtoregoSkladaZ = doKtorego; break;
    case 16: o.KtorySkladaZG[p] = kopia; break;
    case 19: o.DoKtoregoSkladaOrdZU = doKtorego; break;
    case 20: o.DoKtoregoSkladaBR = doKtorego, o.KtorySkladaBR[p] = kopia; break;
    case 21: o.DoKtoregoSkladaDS = doKtorego, o.KtorySkladaDS[p] = kopia; break;
    case 22: o.DoKtoregoSkladaMIT = doKtorego, o.KtorySkladaMIT[p] = kopia; break;
    default: break;
    }
    o.KtoSklada = osoba;
    o.TypFormularza = a.typ;
    // An edition whose forms give no opener for the type would open nothing without a word.
    if (!engine::jestOtwieracz(a.typ)) {
        suite::NIEPOWODZENIE(QStringLiteral("Ten formularz nie jest jeszcze dostępny w tej wersji programu."));
        return false;
    }
    engine::UruchomFormularzAktualny();
    // The result reports whether the session now holds a form, not whether running it succeeded.
    return engine::session().JestFormularz;
}

} // namespace

// registry_ is created in the initializer list, so it exists before the body fills it. A forms
// function in the setup replaces registerFormTables entirely.
Program::Program(const suite::Edition& edition, Setup setup)
    : edition_(edition), setup_(std::move(setup)), registry_(std::make_unique<engine::FormRegistry>()) {
    if (setup_.forms)
        setup_.forms(*registry_);
    else
        engine::registerFormTables(*registry_, edition_);
    // Runs after the forms are in the registry, so the wizards can be attached to them.
    if (setup_.kreatory.doRejestru) setup_.kreatory.doRejestru(*registry_);
}

// Each context pointer is cleared only while it still points at this program's object, which
// leaves alone a context that another Program has since taken over. After the body, the members
// are destroyed in reverse order: filter_, window_, controller_, then registry_.
Program::~Program() {
    FrameContext& c = context();
    if (c.GOkno == window_.get()) c.GOkno = nullptr;
    if (c.Serializator == controller_.get()) c.Serializator = nullptr;
    // Undoes start()'s call by passing a null controller in place of this program's controller.
    document::udostepnijDrzewoFormularzy(*registry_, nullptr);
    // filter_ is null when start() never ran. The filter is removed from qApp before the
    // unique_ptr deletes it.
    if (filter_) qApp->removeEventFilter(filter_.get());
    // The drawing bitmaps start() made go with it: a program started next in this process
    // starts without any, as the first did.
    engine::formBitmaps().zwolnij();
}

Okno* Program::mainWindow() const { return window_.get(); }

// The order of steps matters. The context is reset before anything fills it. The folders are
// settled before the log file and Settings use them. The controller exists before the window
// callbacks that capture it. The window is created before the bitmaps and the form window that
// draw in it.
void Program::start(const QStringList& args) {
    zaladujTlumaczeniaQt();
    suite::ustawCzcionkeOkien();
    FrameContext& c = context();
    // Wiping the context drops pointers an earlier start() left, such as GOkno or Serializator.
    c = FrameContext{};
    c.edition = &edition_;
    c.aParametry = args;

    // The lambda tells the scanner which arguments name existing folders.
    const CommandLine cl =
        scanCommandLine(args, [](const QString& a) { return QFileInfo(a).isDir(); }, edition_.frameBehaviour);
    c.cKatalogZDanymiFirmy = cl.companyDataFolder;
    if (cl.trace) suite::Trace::instance().setEnabled(true);

    // Folders: the program folder, the ones derived from it, and those the program writes to.
    Folders& f = c.folders;
    // A folder given in the setup wins outright. Otherwise REJESTRUJ chooses between the command
    // line's folder and the system facts.
    f.KatalogProgramu = setup_.programFolder
                            ? *setup_.programFolder
                            : REJESTRUJ(cl.programFolder,
                                        systemFolderFacts(edition_, QCoreApplication::applicationDirPath()));
    // mkpath also creates missing parent folders and does nothing when the folder already exists.
    QDir().mkpath(f.KatalogProgramu);
    // The current directory changes only when the command line named a folder.
    if (cl.programFolder) QDir::setCurrent(*cl.programFolder);
    // Runs after KatalogProgramu is set and before KatalogRdzenia is read below.
    f.ODSWIEZSCIEZKI(edition_.coreFolderName);
    f.createFolders(edition_.coreFolderName);
    // The path is built by plain concatenation, so KatalogRdzenia has to end with a separator.
    if (cl.trace)
        suite::Trace::instance().setLogFile(f.KatalogRdzenia + edition_.executableName + QStringLiteral(".log"));
    // Without the arguments: set file names carry persons' names.
    suite::trace(QStringLiteral("uruchamiam"));
    suite::trace(QStringLiteral("  KatalogDanych   : ") + suite::katalogDanych());
    // Set before anything below that may read settings.
    suite::Settings::setFolder(f.settingsFolder(edition_.coreFolderName));
    // The wizards' dictionary tables lie below the core folder.
    suite::OTWORZZBIOR() = [](const QString& nazwa) {
        return suite::otworzZbiorDbf(context().folders.KatalogRdzenia, nazwa);
    };

    // An injected controller is moved out of setup_, so a second start() would fall back to a
    // fresh Serializator.
    controller_ = setup_.controller ? std::move(setup_.controller)
                                    : std::make_unique<document::Serializator>(edition_, *registry_);
    c.Serializator = controller_.get();
    document::udostepnijDrzewoFormularzy(*registry_, controller_.get());
    engine::FORMULARZEINIT();
    WCZYTAJOPCJE();

    window_ = std::make_unique<Okno>();
    c.GOkno = window_.get();
    // Every graphic button follows the controller's enable state. The ribbon may not exist, hence
    // the null check.
    controller_->onEnable = [w = window_.get()](bool on) {
        for (suite::PrzyciskGrafika* b : w->aPrzycisk) on ? b->enable() : b->disable();
        if (w->oRibbon) w->oRibbon->odswiez();
    };
    // The title changes as a set is created, opened, saved or closed, the last step of each:
    // the ribbon's conditions then see the set as it is now.
    controller_->polaczOkno({[w = window_.get()](const QString& nazwa) {
                                 w->ustawNazwe(nazwa);
                                 if (w->oRibbon) w->oRibbon->odswiez();
                             },
                             window_->oMenu,
                             [w = window_.get()] { w->UaktualnijTlo(); }});
    // These defaults fill only empty callbacks, so an injected controller keeps its own.
    if (!controller_->uruchom) controller_->uruchom = otworzZDrzewa;
    if (!controller_->kreatorNowegoZestawu) controller_->kreatorNowegoZestawu = setup_.kreatory.nowyZestaw;
    // Both lambdas capture this. They are safe to call only while the Program lives, and the
    // Program owns the window.
    window_->onAttach = [this] {
        if (setup_.kreatory.dolacz) setup_.kreatory.dolacz(*controller_);
    };
    window_->onDetach = [this] {
        if (setup_.kreatory.odlacz) setup_.kreatory.odlacz(*controller_);
    };
    window_->create();
    engine::STWORZBITMAPYFORMULARZY();
    // inicjujOknoFormularza takes the drawing area, which exists only after create().
    engine::inicjujOknoFormularza({window_->drawingArea(), [w = window_.get()] { w->UaktualnijTlo(); },
                                   edition_.frameBehaviour.pageActivationNotice});

    filter_ = std::make_unique<ShortcutFilter>();
    // A filter installed on qApp sees events for every object in the application.
    qApp->installEventFilter(filter_.get());

    // A file named on the command line opens instead of the welcome window.
    if (!cl.fileToOpen.isEmpty())
        controller_->Otworz(cl.fileToOpen);
    else
        POCZATEK(*controller_, edition_.texts.welcome, edition_.programTitle);
}

int Program::run() {
    // exec() returns once the loop quits. The options are then written whatever its result, and rc
    // is passed through unchanged.
    const int rc = QApplication::exec();
    finish();
    return rc;
}

// The result of ZAPISZOPCJE is discarded here.
void Program::finish() { ZAPISZOPCJE(); }

namespace {
// A window scale of the user's own is Qt's scale factor, which Qt takes when the application
// starts: the stored options are read ahead from the same program folder start() will use.
void ustawCzynnikSkali(const suite::Edition& edition, int argc, char** argv) {
    // Given by the copy that restarted us, or by the user.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return;
    QStringList args;
    // Skips argv[0], the same as app.arguments().mid(1) in runProgram.
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    const CommandLine cl =
        scanCommandLine(args, [](const QString& a) { return QFileInfo(a).isDir(); }, edition.frameBehaviour);
    // applicationDirPath needs an application object, and none exists yet. /proc/self/exe resolves
    // only on Linux, and elsewhere argv[0]'s folder is used.
    QString exeFolder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    if (exeFolder.isEmpty() && argc > 0) exeFolder = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath();
    // Only KatalogProgramu is filled in, which is all settingsFolder needs here.
    Folders f;
    f.KatalogProgramu = REJESTRUJ(cl.programFolder, systemFolderFacts(edition, exeFolder));
    // Without a stored factor, the variable stays unset and Qt uses the system's scale. With one,
    // 'g' and 6 digits give, for example, 1.25 as "1.25".
    if (const std::optional<double> c = zapisanyCzynnikSkali(f.settingsFolder(edition.coreFolderName)))
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*c, 'g', 6));
}
} // namespace

bool zaladujTlumaczeniaQt() {
    // QPointer becomes null when the translator dies with its application, so a later application
    // loads the translations again.
    static QPointer<QTranslator> zaladowane;
    if (zaladowane) return true;
    auto* app = QCoreApplication::instance();
    if (!app) return false;
    auto* t = new QTranslator(app);
    // With the "_" prefix, Qt tries file names such as qtbase_pl_PL, then qtbase_pl, in Qt's
    // translations folder.
    if (!t->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    zaladowane = t;
    return true;
}

// The names are set first because QSettings and AppLocalDataLocation in ustawCzynnikSkali use
// them. The scale factor is set before QApplication is constructed.
int runProgram(const suite::Edition& edition, int argc, char** argv,
               std::function<void(engine::FormRegistry&)> forms, Kreatory kreatory) {
    QCoreApplication::setApplicationName(edition.executableName);
    QCoreApplication::setOrganizationName(QStringLiteral("Tervalo"));
    ustawCzynnikSkali(edition, argc, argv);
    QApplication app(argc, argv);
    suite::setDialogs(std::make_unique<suite::QtDialogs>());
    engine::ustawWyborDrukarki(std::make_unique<engine::WyborDrukarkiQt>());
    suite::setOknoKreatora(std::make_unique<suite::QtOknoKreatora>());
    Program::Setup setup;
    setup.forms = std::move(forms);
    setup.kreatory = std::move(kreatory);
    // program is declared after app, so it is destroyed first, while qApp still exists for its
    // destructor.
    Program program(edition, std::move(setup));
    program.start(app.arguments().mid(1));
    return program.run();
}

} // namespace frame
