/*
 * Trace is a single shared instance that writes each enabled line to standard error and, when a
 * log path is set, appends it with an ISO time stamp; TraceScope writes bracketing "+" and "-"
 * lines.
 */
#include "suite/Trace.h"

#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <cstdio>

namespace suite {

Trace& Trace::instance() {
    static Trace t;
    return t;
}

void Trace::setLogFile(const QString& path) { logPath_ = path; }

void Trace::setKeepLines(bool keep) {
    keep_ = keep;
    kept_.clear();
}

QStringList Trace::takeLines() {
    QStringList out;
    out.swap(kept_);
    return out;
}

void Trace::trace(const QString& line) {
    if (!enabled_) return;
    if (keep_) kept_.append(line);
    const QByteArray bytes = line.toUtf8();
    std::fprintf(stderr, "%s\n", bytes.constData());
    if (logPath_.isEmpty()) return;
    QFile f(logPath_);
    // The file is reopened for every line, and a failed open drops only the file copy; standard
    // error already has the line.
    if (f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        f.write(QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8());
        f.write(" ");
        f.write(bytes);
        f.write("\n");
    }
}

TraceScope::TraceScope(const char* what) : what_(what) {
    trace(QStringLiteral("+") + QLatin1String(what_));
}

TraceScope::~TraceScope() {
    if (!Trace::instance().enabled()) return;
    QString line = QStringLiteral("-") + QLatin1String(what_);
    // result_ stays -1 unless setResult was called, and only then is ".T." or ".F." added.
    if (result_ >= 0) line += result_ ? QStringLiteral(" -> .T.") : QStringLiteral(" -> .F.");
    trace(line);
}

} // namespace suite
