// Diagnostics trace and the program's log file.
// The trace is off unless the program was started with "-d"; when on, each line goes to
// standard error and to the log file. Callers never pass personal data, amounts or
// secrets: the trace names methods, folders and outcomes only.
#pragma once

#include <QString>
#include <QStringList>

namespace suite {

class Trace {
public:
    static Trace& instance();

    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

    // Log file that receives the trace lines (appended, one line each, with a time stamp).
    // Empty path: standard error only.
    void setLogFile(const QString& path);
    QString logFile() const { return logPath_; }

    // Writes one line when enabled.
    void trace(const QString& line);

    // Lines written since the last take, kept only while a test asks for them.
    void setKeepLines(bool keep);
    QStringList takeLines();

private:
    Trace() = default;
    bool enabled_ = false;
    bool keep_ = false;
    QString logPath_;
    QStringList kept_;
};

inline void trace(const QString& line) {
    Trace& t = Trace::instance();
    if (t.enabled()) t.trace(line);
}

// Writes "+Class:Method" on construction and "-Class:Method" (with an optional result)
// when it goes out of scope.
class TraceScope {
public:
    explicit TraceScope(const char* what);
    ~TraceScope();
    void setResult(bool r) { result_ = r ? 1 : 0; }

private:
    const char* what_;
    int result_ = -1;
};

} // namespace suite
