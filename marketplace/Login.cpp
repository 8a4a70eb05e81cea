/*
 * Runs the marketplace login dialog: the constructor builds the login and password fields, the
 * note and the two buttons, and fills the fields from the host options. showModal picks the focus
 * and runs the dialog. logowanie checks both fields, then calls the client's restart and Login
 * under a wait window. On success it clears the password from the field and from its own copy,
 * stores only the login in the options and closes with kLoggedIn. zalogowanyLubZaloguj opens the
 * dialog only when the client exists and is not logged in yet.
 */
#include "marketplace/Login.h"

#include "marketplace/Okna.h"
#include "marketplace/Plugin.h"
#include "suite/HostContext.h"
#include "suite/Text.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace marketplace {

namespace {

// fromBottomLeft flips y against kDialogHeight: fromBottomLeft(10, 125, w, 20) gives a top of 160
// - 125 - 20 = 15.
constexpr int kDialogWidth = 260;
constexpr int kDialogHeight = 160;

// The kit places elements from the bottom-left corner of the drawing area.
QRect fromBottomLeft(int x, int y, int w, int h) { return QRect(x, kDialogHeight - y - h, w, h); }

void placeLabel(QWidget* parent, int x, int y, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->adjustSize();
    // The width comes from the text after adjustSize; the height is always 20.
    label->setGeometry(fromBottomLeft(x, y, label->width(), 20));
}

QLineEdit* placeTextField(QWidget* parent, int x, int y, const char* name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    // Entries longer than 50 characters are cut off by the field.
    field->setMaxLength(50);
    field->setGeometry(fromBottomLeft(x, y, 150, 20));
    return field;
}

QPushButton* placeButton(QWidget* parent, int x, const QString& caption, QStyle::StandardPixmap icon) {
    auto* button = new QPushButton(parent->style()->standardIcon(icon), caption, parent);
    // Enter must not reach a default button: only the password field answers it.
    button->setAutoDefault(false);
    button->setDefault(false);
    // Every button sits 10 from the bottom edge and is 25 high, so its top is 160 - 10 - 25 = 125.
    button->setGeometry(fromBottomLeft(x, 10, 100, 25));
    return button;
}

} // namespace

TargoLogowanieDialog::TargoLogowanieDialog(suite::HostContext& host, TargoWebApi& api) : host_(host), api_(api) {
    setWindowTitle(QStringLiteral("Targo"));
    setFixedSize(kDialogWidth, kDialogHeight);

    placeLabel(this, 10, 125, QStringLiteral("Login"));
    aPole_[0] = placeTextField(this, 100, 125, "login");
    placeLabel(this, 10, 95, QStringLiteral("Hasło"));
    aPole_[1] = placeTextField(this, 100, 95, "haslo");
    aPole_[1]->setEchoMode(QLineEdit::Password);

    auto* note = new QLabel(QStringLiteral("Login i hasło są wykorzystywane wyłącznie do komunikacji z Targo i nigdy "
                                           "nie będą wykorzystywane w innym celu."),
                            this);
    note->setWordWrap(true);
    note->setFocusPolicy(Qt::NoFocus);
    note->setGeometry(fromBottomLeft(10, 35, 240, 50));

    QPushButton* ok = placeButton(this, 25, QStringLiteral("OK"), QStyle::SP_DialogOkButton);
    QPushButton* cancel = placeButton(this, 135, QStringLiteral("Anuluj"), QStyle::SP_DialogCancelButton);
    connect(ok, &QPushButton::clicked, this, [this] { logowanie(); });
    connect(cancel, &QPushButton::clicked, this, [this] { anuluj(); });
    // Enter in the password field clicks OK, so it runs the same path as the button, logowanie
    // included.
    connect(aPole_[1], &QLineEdit::returnPressed, ok, &QPushButton::click);

    // Both fields start from the stored options, but only the login is written back, after a
    // successful login.
    aPole_[0]->setText(host_.options.TargoLogin);
    aPole_[1]->setText(host_.options.TargoHaslo);
}

int TargoLogowanieDialog::showModal(QWidget* focus) {
    // Without a given widget, focus goes to the login field when it is blank after trimming, and
    // otherwise to the password field.
    if (!focus) focus = suite::trimBlanks(aPole_[0]->text()).isEmpty() ? aPole_[0] : aPole_[1];
    focus->setFocus();
    // exec returns the code given to done: kLoggedIn from logowanie, or kCancelled from anuluj,
    // Escape or the window frame.
    return exec();
}

namespace {

// Overwrites a text held by this copy alone (the field it came from cleared first).
void wipePassword(QString& text) {
    // fill keeps the length and overwrites each character before clear drops the text.
    text.fill(QChar(u'\0'));
    text.clear();
}

} // namespace

bool TargoLogowanieDialog::logowanie() {
    const QString login = suite::trimBlanks(aPole_[0]->text());
    // Not const, so that wipePassword can overwrite it after a successful login.
    QString password = suite::trimBlanks(aPole_[1]->text());
    if (login.isEmpty()) {
        komunikatNiepowodzenia(host_, QStringLiteral("Proszę podać login"));
        aPole_[0]->setFocus();
        return false;
    }
    if (password.isEmpty()) {
        komunikatNiepowodzenia(host_, QStringLiteral("Proszę podać hasło"));
        aPole_[1]->setFocus();
        return false;
    }
    bool loggedIn = false;
    {
        // The wait window closes at the end of this block, before any message box is shown.
        OKNOOCZEKIWANIA wait(QStringLiteral("Logowanie do serwisu Targo"));
        // Every attempt starts from freshly loaded libraries.
        if (!api_.restart()) return false;
        loggedIn = api_.Login(login, password);
    }
    // The session key is the bridge's now: the password leaves the field and this copy (setting
    // the field's text also drops its undo history).
    if (loggedIn) {
        aPole_[1]->setText(QString());
        wipePassword(password);
    }
    if (!loggedIn) {
        // The fields are kept, so the user can correct them and press OK again.
        komunikatNiepowodzenia(host_, QStringLiteral("Wystąpił błąd w trakcie logowania.\r\n") + api_.LastFaultMessage());
        return false;
    }
    host_.options.TargoLogin = login;
    done(kLoggedIn);
    return true;
}

void TargoLogowanieDialog::anuluj() { done(kCancelled); }

bool zalogowanyLubZaloguj() {
    PluginContext& p = plugin();
    // Without a host or a client there is nothing to log in to, and no dialog is shown.
    if (!p.host || !p.oTargoWebApi) return false;
    if (p.oTargoWebApi->logedIn()) return true;
    TargoLogowanieDialog dialog(*p.host, *p.oTargoWebApi);
    return dialog.showModal(nullptr) == TargoLogowanieDialog::kLoggedIn;
}

} // namespace marketplace
