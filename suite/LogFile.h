// A plug-in's diagnostic log file (PLIKLOGU): opened once for appending, one line per write,
// each line stamped with the local time. Lines are bytes: a plug-in logs what went over its
// link in that link's own encoding.
#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace suite {

class LogFile {
public:
    // Opens (or creates) the file for appending; its folder is created when missing. A file
    // that cannot be opened swallows the lines: no caller's result depends on logging.
    explicit LogFile(const QString& path);

    bool isOpen() const { return file_.isOpen(); }
    // zapisz: the line and a line end, written through at once.
    void write(QByteArrayView line);
    // zamknij
    void close() { file_.close(); }

    // Length of the stamp that starts every line ("yyyy-MM-dd hh:mm:ss.zzz ").
    static constexpr int kStampLength = 24;

private:
    QFile file_;
};

} // namespace suite
