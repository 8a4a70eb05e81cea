#include "suite/LogFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace suite {

LogFile::LogFile(const QString& path, Stamp stamp) : file_(path), stamp_(stamp) {
    constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append, ownerOnly)) return;
    // A file left by an earlier run may have wider rights.
    file_.setPermissions(ownerOnly);
}

void LogFile::write(QByteArrayView line) {
    if (!file_.isOpen()) return;
    QByteArray out;
    if (stamp_ == Stamp::LocalTime)
        out = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz ")).toLatin1();
    out.append(line.data(), line.size());
    out.append('\n');
    file_.write(out);
    file_.flush();
}

} // namespace suite
