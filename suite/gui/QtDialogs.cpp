#include "suite/gui/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace suite {

namespace {
QString titleOr(const QString& title, const char* fallback) {
    return title.isEmpty() ? QString::fromUtf8(fallback) : title;
}
} // namespace

void QtDialogs::information(const QString& text, const QString& title) {
    QMessageBox::information(QApplication::activeWindow(), titleOr(title, "Informacja"), text);
}

void QtDialogs::failure(const QString& text, const QString& title) {
    QMessageBox::critical(QApplication::activeWindow(), titleOr(title, "Błąd"), text);
}

Answer QtDialogs::question(const QString& text, bool withCancel, const QString& title) {
    QMessageBox box(QMessageBox::Question, titleOr(title, "Pytanie"), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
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
    bool ok = false;
    QString text = QInputDialog::getText(QApplication::activeWindow(), {}, prompt, QLineEdit::Password, {}, &ok);
    if (!ok) return std::nullopt;
    QByteArray out = text.toUtf8();
    text.fill(QLatin1Char(' ')); // the dialog's own copies are Qt's; ours are overwritten
    return out;
}

} // namespace suite
