// The program's message boxes show their texts as written: markup from outside data (a form
// id holding a link) is never rendered.
#include "suite/gui/QtDialogs.h"
#include "tests/support/GuiEnvironment.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct Shown {
    bool seen = false;
    QString text;           // what the box's label holds
    Qt::TextFormat format = Qt::AutoText;
};

// Reads the label of the modal box the call opens, then closes the box.
Shown readModalBox(const std::function<void()>& open) {
    Shown shown;
    QObject zamykanie; // dropped with the call when no box came
    QTimer::singleShot(0, &zamykanie, [&shown] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        for (QLabel* l : w->findChildren<QLabel*>()) {
            if (l->text().contains(u"<a")) {
                shown = {true, l->text(), l->textFormat()};
                break;
            }
        }
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    });
    open();
    return shown;
}

} // namespace

TEST(QtDialogs, MessagesAreShownAsPlainText) {
    const QString markup = QStringLiteral("Formularz <a href=\"https://example.com\">kliknij</a> <b>nieznany</b>");
    suite::QtDialogs dialogs;
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"information", [&] { dialogs.information(markup); }},
        {"failure", [&] { dialogs.failure(markup); }},
        {"question", [&] { (void)dialogs.question(markup, true); }},
        {"secret prompt", [&] { (void)dialogs.secret(markup); }},
    };
    for (const Case& c : cases) {
        const Shown shown = readModalBox(c.open);
        ASSERT_TRUE(shown.seen) << c.name;
        EXPECT_EQ(shown.text, markup) << c.name;
        EXPECT_EQ(shown.format, Qt::PlainText) << c.name;
    }
}

// The notice is on screen, painted, as soon as it is asked for, and gone with its object.
TEST(QtDialogs, WaitNoticeIsShownAtOnceAndGoesWithItsObject) {
    const auto visibleNotices = [] {
        QList<QLabel*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "oknoOczekiwania" && w->isVisible()) out << qobject_cast<QLabel*>(w);
        return out;
    };
    suite::QtDialogs dialogs;
    std::unique_ptr<suite::Notice> notice = dialogs.waitNotice(QStringLiteral("Otwieranie <b>zestawienia</b>..."));
    const QList<QLabel*> shown = visibleNotices();
    ASSERT_EQ(shown.size(), 1);
    ASSERT_NE(shown[0], nullptr);
    EXPECT_EQ(shown[0]->text(), "Otwieranie <b>zestawienia</b>...");
    EXPECT_EQ(shown[0]->textFormat(), Qt::PlainText);
    notice.reset();
    EXPECT_TRUE(visibleNotices().isEmpty());
}

// The window a notice stands over may close while the notice is up.
TEST(QtDialogs, WaitNoticeOutlivesTheWindowItStandsOver) {
    auto over = std::make_unique<QWidget>();
    over->resize(400, 300);
    over->show();
    QApplication::setActiveWindow(over.get());
    suite::QtDialogs dialogs;
    std::unique_ptr<suite::Notice> notice = dialogs.waitNotice(QStringLiteral("Sprawdzanie zmian..."));
    over.reset();
    QLabel* label = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "oknoOczekiwania") label = qobject_cast<QLabel*>(w);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    notice.reset();
}

// A notice stands centred over the window the user works in: the active one, or the main window
// when none is active yet (a set named on the command line opens before the window manager
// activates the window that has just appeared), never in the screen's corner.
TEST(QtDialogs, WaitNoticeStandsOverTheWindowOrTheMainWindow) {
    struct Case {
        const char* name;
        bool activeDialog;
    };
    for (const Case& c : {Case{"active dialog", true}, Case{"main window not yet active", false}}) {
        SCOPED_TRACE(c.name);
        QMainWindow main;
        main.setGeometry(300, 200, 800, 600);
        main.show();
        QWidget dialog;
        dialog.setGeometry(900, 500, 300, 200);
        if (c.activeDialog) dialog.show();
        QApplication::setActiveWindow(c.activeDialog ? &dialog : nullptr);
        const QWidget& over = c.activeDialog ? static_cast<const QWidget&>(dialog) : main;
        suite::QtDialogs dialogs;
        std::unique_ptr<suite::Notice> notice = dialogs.waitNotice(QStringLiteral("Otwieranie zestawienia..."));
        QLabel* label = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "oknoOczekiwania" && w->isVisible()) label = qobject_cast<QLabel*>(w);
        ASSERT_NE(label, nullptr);
        const QPoint centre = label->frameGeometry().center();
        const QPoint expected = over.mapToGlobal(over.rect().center());
        EXPECT_LE((centre - expected).manhattanLength(), 2) << centre.x() << "," << centre.y();
        notice.reset();
    }
}
