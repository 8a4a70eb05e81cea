/*
 * Holds the process-wide Dialogs object, a ScriptedDialogs until setDialogs swaps it, and
 * implements ScriptedDialogs. Each of its calls records what was shown in `shown` and takes its
 * answer from the front of a queue.
 */
#include "suite/Dialogs.h"

#include "suite/Edition.h"

namespace suite {

namespace {
std::unique_ptr<Dialogs>& slot() {
    // Created on first use, so dialogs() always has an object to return.
    static std::unique_ptr<Dialogs> d = std::make_unique<ScriptedDialogs>();
    return d;
}
} // namespace

Dialogs& dialogs() { return *slot(); }

std::unique_ptr<Dialogs> setDialogs(std::unique_ptr<Dialogs> d) {
    std::unique_ptr<Dialogs> old = std::move(slot());
    // Passing null puts a fresh ScriptedDialogs back; the previous object goes to the caller.
    slot() = d ? std::move(d) : std::make_unique<ScriptedDialogs>();
    return old;
}

WaitNoticeScope::WaitNoticeScope(const Edition& edition, const QString& text) {
    // Without the edition's wait-notice flag, no notice is opened and notice_ stays empty.
    if (edition.frameBehaviour.waitNotices) notice_ = dialogs().waitNotice(text);
}

void ScriptedDialogs::information(const QString& text, const QString&) { shown.push_back({Shown::Information, text}); }

void ScriptedDialogs::failure(const QString& text, const QString&) { shown.push_back({Shown::Failure, text}); }

Answer ScriptedDialogs::question(const QString& text, bool, const QString&) {
    shown.push_back({Shown::Question, text});
    // An empty queue answers Yes.
    if (answers.empty()) return Answer::Yes;
    Answer a = answers.front();
    answers.pop_front();
    return a;
}

QString ScriptedDialogs::openFileName(const QString& title, const QStringList&) {
    shown.push_back({Shown::OpenFile, title});
    // Open and save dialogs take from the same fileNames queue; an empty queue gives an empty
    // name.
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

namespace {
class CountedNotice : public Notice {
public:
    // openNotices_ counts the notices alive; the shared pointer keeps the counter valid for a
    // notice that outlives its dialogs.
    explicit CountedNotice(std::shared_ptr<int> open) : open_(std::move(open)) { ++*open_; }
    ~CountedNotice() override { --*open_; }

private:
    std::shared_ptr<int> open_;
};
} // namespace

std::unique_ptr<Notice> ScriptedDialogs::waitNotice(const QString& text) {
    shown.push_back({Shown::WaitNotice, text});
    return std::make_unique<CountedNotice>(openNotices_);
}

} // namespace suite
