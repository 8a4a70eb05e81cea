// User dialogs behind one interface, so that the code that asks stays testable: the
// program installs the Qt implementation, tests a scripted one that records the texts and
// gives canned answers.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace suite {

struct Edition;

enum class Answer { Yes, No, Cancel };

// A wait notice on screen; it goes when the object goes.
class Notice {
public:
    virtual ~Notice() = default;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Information box with one button.
    virtual void information(const QString& text, const QString& title = {}) = 0;
    // Failure (error) box with one button.
    virtual void failure(const QString& text, const QString& title = {}) = 0;
    // Question with yes and no, or with yes, no and cancel.
    virtual Answer question(const QString& text, bool withCancel = false, const QString& title = {}) = 0;
    // File choosers; empty text when cancelled. Filters are Qt filter lines.
    virtual QString openFileName(const QString& title, const QStringList& filters) = 0;
    virtual QString saveFileName(const QString& title, const QString& suggested, const QString& defaultSuffix,
                                 const QStringList& filters) = 0;
    // A secret (a PIN) typed with its characters hidden; none when cancelled. Callers wipe it
    // after use and never store or log it.
    virtual std::optional<QByteArray> secret(const QString& prompt) {
        (void)prompt;
        return std::nullopt;
    }
    // A wait notice, shown and painted before this returns; none where nothing can show one.
    virtual std::unique_ptr<Notice> waitNotice(const QString& text) {
        (void)text;
        return nullptr;
    }
};

// The program-wide dialogs; a scripted instance until the program installs its own.
Dialogs& dialogs();
// Installs the dialogs and returns the previous ones.
std::unique_ptr<Dialogs> setDialogs(std::unique_ptr<Dialogs> d);

// The program's names for the three common boxes.
inline void POWIADOMIENIE(const QString& text) { dialogs().information(text); }
inline void NIEPOWODZENIE(const QString& text) { dialogs().failure(text); }
inline bool PYTANIE(const QString& text) { return dialogs().question(text) == Answer::Yes; }

// A wait notice for the length of a scope, shown only where the edition shows wait notices;
// it closes however the scope is left, an exception included.
class WaitNoticeScope {
public:
    WaitNoticeScope(const Edition& edition, const QString& text);
    WaitNoticeScope(const WaitNoticeScope&) = delete;
    WaitNoticeScope& operator=(const WaitNoticeScope&) = delete;

private:
    std::unique_ptr<Notice> notice_;
};

// Records every text shown and answers from a queue (Yes when the queue is empty).
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        enum Kind { Information, Failure, Question, OpenFile, SaveFile, Secret, WaitNotice } kind;
        QString text;
    };

    void information(const QString& text, const QString& title = {}) override;
    void failure(const QString& text, const QString& title = {}) override;
    Answer question(const QString& text, bool withCancel = false, const QString& title = {}) override;
    QString openFileName(const QString& title, const QStringList& filters) override;
    QString saveFileName(const QString& title, const QString& suggested, const QString& defaultSuffix,
                         const QStringList& filters) override;
    // Records the prompt only, never the secret.
    std::optional<QByteArray> secret(const QString& prompt) override;
    std::unique_ptr<Notice> waitNotice(const QString& text) override;
    // Wait notices not yet closed.
    int openNotices() const { return *openNotices_; }

    std::deque<Answer> answers;
    std::deque<QByteArray> secrets; // cancelled when empty
    std::deque<QString> fileNames;
    std::vector<Shown> shown;

private:
    // Shared with the notices, which may outlive the dialogs.
    std::shared_ptr<int> openNotices_ = std::make_shared<int>(0);
};

} // namespace suite
