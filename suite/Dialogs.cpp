#include "suite/Dialogs.h"

namespace suite {

namespace {
std::unique_ptr<Dialogs>& slot() {
    static std::unique_ptr<Dialogs> d = std::make_unique<ScriptedDialogs>();
    return d;
}
} // namespace

Dialogs& dialogs() { return *slot(); }

std::unique_ptr<Dialogs> setDialogs(std::unique_ptr<Dialogs> d) {
    std::unique_ptr<Dialogs> old = std::move(slot());
    slot() = d ? std::move(d) : std::make_unique<ScriptedDialogs>();
    return old;
}

void ScriptedDialogs::information(const QString& text, const QString&) { shown.push_back({Shown::Information, text}); }

void ScriptedDialogs::failure(const QString& text, const QString&) { shown.push_back({Shown::Failure, text}); }

Answer ScriptedDialogs::question(const QString& text, bool, const QString&) {
    shown.push_back({Shown::Question, text});
    if (answers.empty()) return Answer::Yes;
    Answer a = answers.front();
    answers.pop_front();
    return a;
}

QString ScriptedDialogs::openFileName(const QString& title, const QStringList&) {
    shown.push_back({Shown::OpenFile, title});
    if (fileNames.empty()) return {};
    QString f = fileNames.front();
    fileNames.pop_front();
    return f;
}

QString ScriptedDialogs::saveFileName(const QString& title, const QString&, const QString&, const QStringList&) {
    shown.push_back({Shown::SaveFile, title});
    if (fileNames.empty()) return {};
    QString f = fileNames.front();
    fileNames.pop_front();
    return f;
}

std::optional<QByteArray> ScriptedDialogs::secret(const QString& prompt) {
    shown.push_back({Shown::Secret, prompt});
    if (secrets.empty()) return std::nullopt;
    QByteArray s = secrets.front();
    secrets.pop_front();
    return s;
}

} // namespace suite
