// A log file written one line at a time, appended to what is there. The file is readable by
// its owner only: a diagnostic log is no place for others to look into.
#pragma once

#include <QFile>
#include <QString>

namespace suite {

class LineLog {
public:
    // Opens (creating it and its folder when needed) the file for appending; isOpen() tells
    // whether that worked.
    explicit LineLog(const QString& path);
    ~LineLog();
    LineLog(const LineLog&) = delete;
    LineLog& operator=(const LineLog&) = delete;

    bool isOpen() const { return file_.isOpen(); }
    QString path() const { return file_.fileName(); }

    // One line, UTF-8, flushed at once so that a crash keeps what came before it.
    void zapisz(const QString& line);
    void zamknij();

private:
    QFile file_;
};

} // namespace suite
