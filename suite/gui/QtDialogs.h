// The user dialogs as message boxes and file dialogs of Qt, with Polish buttons.
#pragma once

#include "suite/Dialogs.h"

namespace suite {

class QtDialogs : public Dialogs {
public:
    void information(const QString& text, const QString& title = {}) override;
    void failure(const QString& text, const QString& title = {}) override;
    Answer question(const QString& text, bool withCancel = false, const QString& title = {}) override;
    QString openFileName(const QString& title, const QStringList& filters) override;
    QString saveFileName(const QString& title, const QString& suggested, const QString& defaultSuffix,
                         const QStringList& filters) override;
    std::optional<QByteArray> secret(const QString& prompt) override;
    // A small frameless window over the active one.
    std::unique_ptr<Notice> waitNotice(const QString& text) override;
};

} // namespace suite
