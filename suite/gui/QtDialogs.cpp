#include "suite/gui/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

namespace suite {

namespace {
QString titleOr(const QString& title, const char* fallback) {
    return title.isEmpty() ? QString::fromUtf8(fallback) : title;
}

// No message of the program is markup, and outside data in one (a form id, a file name) must
// not turn into a link or change what the box shows: the text is shown as it is.
void plainBox(QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
} // namespace

void QtDialogs::information(const QString& text, const QString& title) {
    plainBox(QMessageBox::Information, titleOr(title, "Informacja"), text);
}

void QtDialogs::failure(const QString& text, const QString& title) {
    plainBox(QMessageBox::Critical, titleOr(title, "Błąd"), text);
}

Answer QtDialogs::question(const QString& text, bool withCancel, const QString& title) {
    QMessageBox box(QMessageBox::Question, titleOr(title, "Pytanie"), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(QStringLiteral("Tak"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Nie"), QMessageBox::NoRole);
    QPushButton* cancel = withCancel ? box.addButton(QStringLiteral("Anuluj"), QMessageBox::RejectRole) : nullptr;
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel ? static_cast<QAbstractButton*>(cancel) : no);
    box.exec();
    if (box.clickedButton() == yes) return Answer::Yes;
    if (box.clickedButton() == no || !withCancel) return Answer::No;
    return Answer::Cancel;
}

QString QtDialogs::openFileName(const QString& title, const QStringList& filters) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, {}, filters.join(QStringLiteral(";;")));
}

QString QtDialogs::saveFileName(const QString& title, const QString& suggested, const QString& defaultSuffix,
                                const QStringList& filters) {
    QFileDialog dlg(QApplication::activeWindow(), title, {}, filters.join(QStringLiteral(";;")));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(defaultSuffix);
    dlg.selectFile(suggested);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    return dlg.selectedFiles().first();
}

std::optional<QByteArray> QtDialogs::secret(const QString& prompt) {
    QInputDialog dlg(QApplication::activeWindow());
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setTextEchoMode(QLineEdit::Password);
    dlg.setLabelText(prompt);
    for (QLabel* l : dlg.findChildren<QLabel*>()) l->setTextFormat(Qt::PlainText);
    const bool ok = dlg.exec() == QDialog::Accepted;
    QString text = dlg.textValue();
    dlg.setTextValue({});
    if (!ok) return std::nullopt;
    QByteArray out = text.toUtf8();
    text.fill(QLatin1Char(' ')); // the dialog's own copies are Qt's; ours are overwritten
    return out;
}

namespace {
// The window a notice stands over: the active one, else the program's main window, which the
// window manager activates only after it first shows (a set opened as the program starts).
const QWidget* standsOver() {
    if (const QWidget* active = QApplication::activeWindow()) return active;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<const QMainWindow*>(w)) return w;
    return nullptr;
}

class NoticeWindow : public Notice {
public:
    // No parent: the window it stands over may go first, and would take the notice with it.
    explicit NoticeWindow(const QString& text) : label_(text) {
        label_.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        label_.setObjectName(QStringLiteral("oknoOczekiwania"));
        label_.setTextFormat(Qt::PlainText);
        label_.setFrameStyle(QFrame::Box);
        label_.setMargin(20);
        label_.adjustSize();
        if (const QWidget* over = standsOver()) {
            const QPoint centre = over->mapToGlobal(over->rect().center());
            label_.move(centre - label_.rect().center());
        }
        label_.show();
        // Painted now: the caller holds the event loop until the notice goes.
        label_.repaint();
    }

private:
    QLabel label_;
};
} // namespace

std::unique_ptr<Notice> QtDialogs::waitNotice(const QString& text) { return std::make_unique<NoticeWindow>(text); }

} // namespace suite
