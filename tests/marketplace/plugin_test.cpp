// The plug-in as a host sees it: loaded with dlopen, reached only through its class functions,
// run offscreen with scripted message boxes against the fake bridge.
#include "TargoTesting.h"
#include "marketplace/Targo.h"
#include "tests/support/GuiEnvironment.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QJsonArray>
#include <QPointer>
#include <QProcess>
#include <QTableView>
#include <QToolButton>
#include <QTimer>
#include <dlfcn.h>
#include <functional>

namespace {

// Opened once per process: the static keeps the first result, so a failed load stays null for
// every later call and is reported by the fixture's assert. RTLD_NOW resolves all symbols at load,
// so a missing dependency fails here rather than mid-test. RTLD_LOCAL keeps the plug-in's symbols
// out of the global namespace, as a host would. This handle is never closed; the unload test opens
// its own.
void* pluginHandle() {
    static void* handle = dlopen(QFile::encodeName(targotest::pluginPath()).constData(), RTLD_NOW | RTLD_LOCAL);
    return handle;
}

// Looks up an exported symbol and casts it to the caller's function type with no check that the
// type matches; a symbol the plug-in does not export gives null.
template <class Fn> Fn classFunction(const char* name) { return reinterpret_cast<Fn>(dlsym(pluginHandle(), name)); }

// Finds a line edit by object name anywhere under the dialog and gives null when no child has that
// name, so callers depend on the names "login" and "haslo".
QLineEdit* field(QDialog* d, const char* name) { return d->findChild<QLineEdit*>(QLatin1String(name)); }

// Only a key press is sent, synchronously and straight to the given widget, bypassing focus, so
// the widget passed in decides what Enter does rather than whichever field has focus.
void pressEnter(QWidget* w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(w, &press);
}

// Runs `step` on the modal dialog once its loop has started; nothing when none is shown.
void onModalDialog(std::function<void(QDialog*)> step) {
    // A zero timer fires only once an event loop runs, which for a blocking call is the dialog's
    // own modal loop, so the step must be queued before the call that opens the dialog. It fires
    // once: if no modal widget is active at that moment, the step is dropped and not retried.
    QTimer::singleShot(0, [step] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) step(d);
    });
}

// Failed-login message prefix; the bridge's fault text follows straight after the CRLF.
const QString kLoginFailed = QStringLiteral("Wystąpił błąd w trakcie logowania.\r\n");

class TargoPluginTest : public targotest::BridgeTest {
protected:
    // Base setup runs first, then the plug-in must have loaded before install and the fixture file
    // are used. The fixture holds the credentials the bridge accepts and the fault text it
    // reports. The module is initialised with the host before the login class is taken.
    void SetUp() override {
        BridgeTest::SetUp();
        ASSERT_NE(pluginHandle(), nullptr) << dlerror();
        install();
        writeFixture({{"login", "jan"}, {"password", "tajne"}, {"fault", QStringLiteral("Złe hasło")}});
        targo_ = classFunction<marketplace::TargoFn>("TARGO")();
        targo_->inicjalizujZmienne(host_);
        logowanie_ = classFunction<marketplace::TargoLogowanieFn>("TARGOLOGOWANIE")();
    }

    // Creates a login dialog and fills both fields by object name without showing or accepting it;
    // the caller owns it and drives it through logowanie() or key presses.
    std::unique_ptr<marketplace::TargoLogowanie> dialog(const QString& login, const QString& password) {
        auto d = logowanie_->create();
        field(d->okno(), "login")->setText(login);
        field(d->okno(), "haslo")->setText(password);
        return d;
    }

    // Class objects returned by the plug-in's class functions; the test never deletes them.
    marketplace::TargoClass* targo_ = nullptr;
    marketplace::TargoLogowanieClass* logowanie_ = nullptr;
};

} // namespace

// nm prints each defined dynamic symbol as "address type name", so the last space-separated field
// is the name. Sorting before comparing makes the check independent of order, and any extra export
// makes the lists differ.
TEST_F(TargoPluginTest, ExportsOnlyTheClassFunctions) {
    QProcess nm;
    nm.start("nm", {"-D", "--defined-only", targotest::pluginPath()});
    ASSERT_TRUE(nm.waitForFinished());
    QStringList names;
    for (const QString& line : QString::fromLocal8Bit(nm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        names << line.section(u' ', -1);
    names.sort();
    EXPECT_EQ(names, QStringList({"TARGO", "TARGOLOGOWANIE", "TARGOPOSTBUYFORM", "TARGOPOSTBUYFORMADDRESS",
                                  "TARGOPOSTBUYFORMITEM", "TARGOPRZEGLADARKATRANSAKCJI", "TARGOSELLITEM",
                                  "TARGOSOLDITEM", "TARGOSPRZEDANE", "TARGOTRANSAKCJE", "TARGOWEBAPI"}));

    using AnyClass = marketplace::ClassObject* (*)();
    // Pairs each exported symbol with the class name its object must report.
    const struct {
        const char* symbol;
        const char* className;
    } classes[] = {{"TARGO", "Targo"},
                   {"TARGOLOGOWANIE", "TargoLogowanie"},
                   {"TARGOWEBAPI", "TargoWebApi"},
                   {"TARGOPOSTBUYFORM", "TargoPostBuyForm"},
                   {"TARGOPOSTBUYFORMADDRESS", "TargoPostBuyFormAddress"},
                   {"TARGOPOSTBUYFORMITEM", "TargoPostBuyFormItem"},
                   {"TARGOSELLITEM", "TargoSellItem"},
                   {"TARGOSOLDITEM", "TargoSoldItem"},
                   {"TARGOSPRZEDANE", "TargoSprzedane"},
                   {"TARGOTRANSAKCJE", "TargoTransakcje"},
                   {"TARGOPRZEGLADARKATRANSAKCJI", "TargoPrzegladarkaTransakcji"}};
    for (const auto& c : classes) {
        const AnyClass fn = classFunction<AnyClass>(c.symbol);
        ASSERT_NE(fn, nullptr) << c.symbol;
        EXPECT_EQ(fn(), fn()) << c.symbol; // one class object, made once
        EXPECT_EQ(fn()->className(), QLatin1String(c.className));
    }
}

TEST_F(TargoPluginTest, ModuleAndProgramWideClient) {
    // The module reports its name, and its program-wide client exists from initialisation but
    // starts logged out; the empty journal shows the bridge is not loaded until a login needs it.
    EXPECT_EQ(targo_->create()->nazwa(), "Targo");
    ASSERT_NE(targo_->oTargoWebApi(), nullptr);
    EXPECT_FALSE(targo_->oTargoWebApi()->logedIn());
    EXPECT_TRUE(journal().isEmpty()); // nothing loaded before the first login
}

TEST_F(TargoPluginTest, GateLogsInThroughTheDialogOnce) {
    // The remembered login is padded with spaces on both sides; after a successful login it must
    // be stored trimmed as "jan".
    host_.options.TargoLogin = QStringLiteral("  jan ");
    host_.options.TargoHaslo = QStringLiteral("tajne");
    bool focusOnPassword = false;
    // JestZalogowany blocks in the login dialog, so the step is queued first: it records whether
    // focus starts on the password, as it should when a login is remembered, and presses Enter
    // there to accept.
    onModalDialog([&focusOnPassword](QDialog* d) {
        focusOnPassword = d->focusWidget() == field(d, "haslo");
        pressEnter(field(d, "haslo"));
    });
    EXPECT_TRUE(logowanie_->JestZalogowany());
    EXPECT_TRUE(focusOnPassword);
    EXPECT_EQ(host_.options.TargoLogin, "jan");
    EXPECT_TRUE(targo_->oTargoWebApi()->logedIn());
    EXPECT_TRUE(failures().isEmpty());

    // Already logged in, so the second call must answer without a dialog; the queued step would
    // reject one and flag it.
    bool dialogShown = false;
    onModalDialog([&](QDialog* d) {
        dialogShown = true;
        d->reject();
    });
    EXPECT_TRUE(logowanie_->JestZalogowany());
    QApplication::processEvents(); // let a stray dialog step run out
    EXPECT_FALSE(dialogShown);
}

// In each case the dialog is closed through close(), which must count as not logged in. A blank or
// whitespace-only remembered login puts focus on the login field, and a real one puts it on the
// password.
TEST_F(TargoPluginTest, ClosingTheDialogAnswersNotLoggedIn) {
    const struct {
        const char* remembered;
        const char* focused;
    } cases[] = {{"", "login"}, {"   ", "login"}, {"jan", "haslo"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remembered);
        host_.options.TargoLogin = QLatin1String(c.remembered);
        QString focused;
        onModalDialog([&](QDialog* d) {
            focused = d->focusWidget() ? d->focusWidget()->objectName() : QString();
            d->close(); // the window frame
        });
        EXPECT_FALSE(logowanie_->JestZalogowany());
        EXPECT_EQ(focused, QLatin1String(c.focused));
    }
    // No case makes a bridge call. The login left is the last case's own value, so closing did not
    // overwrite it.
    EXPECT_EQ(calls(), QStringList());
    EXPECT_EQ(host_.options.TargoLogin, "jan");
}

// Whitespace-only input counts as blank, and the login is checked before the password: with both
// empty, only the login message appears. Each failure moves focus to the offending field and
// leaves the result at 0, that is, not accepted.
TEST_F(TargoPluginTest, BlankLoginOrPasswordIsAskedFor) {
    const struct {
        const char* login;
        const char* password;
        const char* message;
        const char* focused;
    } cases[] = {{"   ", "tajne", "Proszę podać login", "login"},
                 {"", "", "Proszę podać login", "login"},
                 {"jan", "   ", "Proszę podać hasło", "haslo"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Clearing the shown messages lets each case be compared with its own single failure.
        dialogs_.shown.clear();
        auto d = dialog(QLatin1String(c.login), QLatin1String(c.password));
        EXPECT_FALSE(d->logowanie());
        EXPECT_EQ(failures(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(d->okno()->focusWidget(), field(d->okno(), c.focused));
        EXPECT_EQ(d->okno()->result(), 0);
    }
    // The blank check stops every case before the bridge is loaded.
    EXPECT_TRUE(journal().isEmpty());
}

TEST_F(TargoPluginTest, FailedAttemptKeepsTheDialogAndTriesAgainFromAFreshLoad) {
    // A padded login with a wrong password; the later success shows the login stored trimmed.
    auto d = dialog(QStringLiteral(" jan "), QStringLiteral("inne"));
    EXPECT_FALSE(d->logowanie());
    // The failure text is the fixed prefix joined to the fault the bridge reported.
    EXPECT_EQ(failures(), QStringList{kLoginFailed + QStringLiteral("Złe hasło")});
    EXPECT_EQ(d->okno()->result(), 0);
    EXPECT_EQ(field(d->okno(), "haslo")->text(), "inne");
    // A failed attempt does not store the login.
    EXPECT_EQ(host_.options.TargoLogin, "");

    field(d->okno(), "haslo")->setText(QStringLiteral("tajne"));
    // Retrying on the same dialog object succeeds and accepts it, with result 1.
    EXPECT_TRUE(d->logowanie());
    EXPECT_EQ(d->okno()->result(), 1);
    // Logged in: the dialog holds the password no longer, nor can an undo bring it back.
    QLineEdit* haslo = field(d->okno(), "haslo");
    EXPECT_EQ(haslo->text(), QString());
    haslo->undo();
    EXPECT_EQ(haslo->text(), QString());
    EXPECT_EQ(host_.options.TargoLogin, "jan");
    // The bridge is unloaded after the failed attempt and loaded afresh for the retry;
    // GetLastFault is asked only after a Login that failed.
    EXPECT_EQ(journal(), QStringList({"load", "Login", "GetLastFault", "unload", "load", "Login"}));
}

TEST_F(TargoPluginTest, EnterActsAsOkOnlyInThePasswordField) {
    auto d = dialog(QStringLiteral("jan"), QStringLiteral("tajne"));
    // Enter in the login field neither loads the bridge nor accepts the dialog.
    pressEnter(field(d->okno(), "login"));
    EXPECT_TRUE(journal().isEmpty());
    EXPECT_EQ(d->okno()->result(), 0);
    pressEnter(field(d->okno(), "haslo"));
    EXPECT_EQ(d->okno()->result(), 1);
    EXPECT_TRUE(targo_->oTargoWebApi()->logedIn());
}

TEST_F(TargoPluginTest, BridgeThatCannotLoadKeepsTheDialogOpen) {
    // With the bridge library missing from the program folder, the load fails before any login
    // call.
    QFile::remove(QDir(host_.programFolder).filePath("TargoWebApiService.dll"));
    auto d = dialog(QStringLiteral("jan"), QStringLiteral("tajne"));
    EXPECT_FALSE(d->logowanie());
    EXPECT_EQ(failures(), QStringList{QStringLiteral("Nie mogę załadować biblioteki \"TargoWebApiService.dll\". "
                                                     "Korzystanie z funkcjonalności będzie nie możliwe.")});
    EXPECT_EQ(d->okno()->result(), 0);
    // The client stays logged out, and the dialog stays open for another try.
    EXPECT_FALSE(targo_->oTargoWebApi()->logedIn());
}

namespace {

// Builds a buyer form with the given number of item lines, each one piece at 500. Invoice and
// shipment share one address, whose city tells the forms apart in the transactions window.
QJsonObject buyerForm(const char* id, const char* login, const char* town, int items) {
    QJsonArray lines;
    for (int i = 0; i < items; ++i)
        lines.append(QJsonObject{{"quantity", 1}, {"amount", 500}, {"id", QString::number(i)}, {"title", "Dzwonek"},
                                 {"country", 1}, {"price", 500}});
    const QJsonObject address{{"fullName", login}, {"city", town}, {"country", 1}};
    return {{"id", id}, {"buyerLogin", login}, {"items", lines}, {"invoice", address}, {"shipment", address}};
}

// Finds a browser widget by object name and then its table named "widok"; gives null when the
// browser is absent.
QTableView* view(QWidget* window, const char* browser) {
    QWidget* b = window->findChild<QWidget*>(QLatin1String(browser));
    return b ? b->findChild<QTableView*>(QStringLiteral("widok")) : nullptr;
}

} // namespace

TEST_F(TargoPluginTest, HostPagesSoldItemsAndOpensAnItemsTransactions) {
    QJsonArray sold;
    // Three sold entries with ids 121 to 123; only the third, "Rower", has forms in the fixture,
    // under key "123".
    for (int i = 1; i <= 3; ++i)
        sold.append(QJsonObject{{"id", QString::number(120 + i)}, {"title", i == 3 ? "Rower" : "Kask"}, {"sold", 1}});
    // Forms for item 123: F-1 from ala in Opole with two lines, and F-2 from ola in Sopot with
    // three.
    writeFixture({{"login", "jan"},
                  {"password", "tajne"},
                  {"counts", QJsonObject{{"sold", 75}}},
                  {"sold", sold},
                  {"forms", QJsonObject{{"123", QJsonArray{buyerForm("F-1", "ala", "Opole", 2),
                                                           buyerForm("F-2", "ola", "Sopot", 3)}}}}});
    // The step answers a login dialog with the fixture's credentials if opening the window shows
    // one.
    onModalDialog([](QDialog* d) {
        field(d, "login")->setText("jan");
        field(d, "haslo")->setText("tajne");
        pressEnter(field(d, "haslo"));
    });
    auto* soldClass = classFunction<marketplace::TargoSprzedaneFn>("TARGOSPRZEDANE")();
    std::unique_ptr<marketplace::TargoSprzedane> soldWindow(soldClass->create(nullptr));
    ASSERT_NE(soldWindow, nullptr);
    QWidget* w = soldWindow->okno();
    EXPECT_TRUE(w->isVisible());

    // After the click exactly two GetMySoldItems calls exist: one made before the click and one
    // for the next page.
    w->findChild<QToolButton*>("nastepna")->click();
    EXPECT_EQ(calls().filter("GetMySoldItems"), QStringList({"GetMySoldItems", "GetMySoldItems"}));
    QTableView* items = view(w, "Przegladarka");
    ASSERT_NE(items, nullptr);
    // Activating row 2 opens the transactions of the third entry, the one titled "Rower".
    items->activated(items->model()->index(2, 1)); // Rower

    QWidget* t = nullptr;
    // The transactions window is found among the top-level widgets by its title prefix.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowTitle().startsWith("Zestawienie transakcji")) t = top;
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->windowTitle(), "Zestawienie transakcji Targo [Rower - 123]");
    // The first form is shown at first: Opole in the address field and two item lines.
    EXPECT_EQ(t->findChild<QLineEdit*>("pole6")->text(), "Opole");
    EXPECT_EQ(view(t, "PrzegladarkaDodatkowa")->model()->rowCount(), 2);

    // Selecting the second form refreshes the town, the buyer login and the item lines from F-2.
    view(t, "Przegladarka")->selectRow(1);
    EXPECT_EQ(t->findChild<QLineEdit*>("pole6")->text(), "Sopot");
    EXPECT_EQ(t->findChild<QLineEdit*>("pole11")->text(), "ola");
    EXPECT_EQ(view(t, "PrzegladarkaDodatkowa")->model()->rowCount(), 3);
    EXPECT_TRUE(failures().isEmpty());
    // The test deletes the transactions window itself.
    delete t;
}

// A host that unloads the plug-in with a window open must not be left with a window whose
// code is gone. Run in a fresh process, so that this dlopen is the only one.
TEST(TargoPluginUnloadTest, UnloadingClosesTheOpenWindows) {
    // The child exits with 2 when the plug-in cannot be loaded and with 3 when no visible window
    // was made; only code 0 passes, and any stderr text is allowed.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            void* h = dlopen(QFile::encodeName(targotest::pluginPath()).constData(), RTLD_NOW | RTLD_LOCAL);
            if (!h) _exit(2);
            auto klasa = reinterpret_cast<marketplace::TargoTransakcjeFn>(dlsym(h, "TARGOTRANSAKCJE"))();
            marketplace::TargoTransakcje* okno = klasa->create(nullptr);
            if (!okno || !okno->okno()->isVisible()) _exit(3);
            QPointer<QWidget> widok = okno->okno();
            dlclose(h);
            if (widok) {
                // QPointer is cleared if unloading destroyed the window, and then this block is
                // skipped. A window still alive is resized, repainted and run through events,
                // which reaches its code after the unload. _exit ends the child without running
                // destructors.
                widok->resize(900, 500);
                widok->repaint();
                QApplication::processEvents();
                delete widok;
            }
            _exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
