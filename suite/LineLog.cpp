#include "suite/LineLog.h"

#include <QDir>
#include <QFileInfo>

namespace suite {

LineLog::LineLog(const QString& path) : file_(path) {
    constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append, ownerOnly)) return;
    // A file left by an earlier run may have wider rights.
    file_.setPermissions(ownerOnly);
}

LineLog::~LineLog() { zamknij(); }

void LineLog::zapisz(const QString& line) {
    if (!file_.isOpen()) return;
    file_.write(line.toUtf8());
    file_.write("\n", 1);
    file_.flush();
}

void LineLog::zamknij() {
    if (file_.isOpen()) file_.close();
}

} // namespace suite
