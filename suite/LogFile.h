// A plug-in's diagnostic log file (PLIKLOGU): opened once for appending, one line per write,
// flushed at once so that a crash keeps what came before it. The file is readable by its
// owner only: a diagnostic log is no place for others to look into. Lines may be stamped with
// the local time; byte lines go out as they are (a link's own encoding), texts as UTF-8.
#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace suite {

class LogFile {
public:
    enum class Stamp { None, LocalTime };

    // Opens (or creates) the file for appending; its folder is created when missing. A file
    // that cannot be opened swallows the lines: no caller's result depends on logging.
    explicit LogFile(const QString& path, Stamp stamp = Stamp::None);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool isOpen() const { return file_.isOpen(); }
    QString path() const { return file_.fileName(); }
    // zapisz: the line and a line end, written through at once.
    void write(QByteArrayView line);
    void writeText(const QString& line) { write(QByteArrayView(line.toUtf8())); }
    // zamknij
    void close() { file_.close(); }

    // Length of the stamp that starts every stamped line ("yyyy-MM-dd hh:mm:ss.zzz ").
    static constexpr int kStampLength = 24;

private:
    QFile file_;
    Stamp stamp_;
};

} // namespace suite
