/*
 * Creates the log's folder and opens the file once; each write adds a local-time stamp and
 * flushes, and lines are dropped while the file is closed.
 */
#include "suite/LogFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace suite {

LogFile::LogFile(const QString& path) : file_(path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    (void)file_.open(QIODevice::WriteOnly | QIODevice::Append);
}

void LogFile::write(QByteArrayView line) {
    if (!file_.isOpen()) return;
    // The format gives 24 characters including the trailing space, matching kStampLength.
    QByteArray out = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz ")).toLatin1();
    out.append(line.data(), line.size());
    out.append('\n');
    file_.write(out);
    file_.flush();
}

} // namespace suite
