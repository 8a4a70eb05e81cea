// The settings store: text values by section and key, kept in an INI file.
//
// Read and written by hand rather than through QSettings: QSettings treats backslashes in values
// as escapes and commas as list separators, renames a section "General" and writes on
// destruction, while this store must give back every text exactly as stored and must also read
// plain INI files written by Windows programs (an office settings file with paths such as
// "C:\Dane\Biuro"). The format is that of those files: "[section]", "key=value", comment lines
// starting with ';' or '#'; names compared without regard to case; a value with blanks at either
// end, or one that is itself in double quotes, is written in double quotes, which reading strips.
// Files are UTF-8; a file that is not valid UTF-8 is read as Windows ANSI (CP1250).
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace suite {

class Settings {
  public:
    // Folder of the program's stores (the program sets "<program folder>/Rdzen/TX2019/Ustawienia");
    // empty means the current folder.
    static void setFolder(const QString& folder);
    static QString folder();

    // Opens the store "<folder>/<storeName>.ini". A missing or unreadable file, or one that is no
    // text, gives an empty store; a malformed line is skipped with nothing else. The flag is accepted for the callers' sake and selects nothing. A name that
    // is not a plain file name gives an empty store that cannot be saved.
    static Settings ini(const QString& storeName, bool flag = false);

    // The file a store over the given path reads: Windows separators become '/'.
    static QString plikWskazany(const QString& path);
    // A store over any INI file, e.g. another program's settings file.
    static Settings iniWskazany(const QString& path);

    Settings() = default;

    // File behind the store; empty when it has none.
    QString path() const { return path_; }

    // Stored text; empty for a missing section or key.
    QString get(QStringView section, QStringView key) const;
    // True when the store holds the key, even with an empty text.
    bool contains(QStringView section, QStringView key) const;

    // Sets a value in memory. A value is one line: control characters other than tabs become
    // blanks. Returns false, changing nothing, for a section or key name that the file could not
    // hold (empty, blanks at either end, control characters, brackets in a section, '=' in a key).
    bool update(const QString& section, const QString& key, const QString& text);

    // Writes the whole store atomically; false when the file could not be written, in which case
    // the file on disk is left as it was.
    bool save() const;

    // Logical values as stored: "tak" and "nie"; only the exact text "tak" reads as true.
    static QString logical(bool value);
    static bool isTrue(QStringView text);

  private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        QList<Entry> entries;
    };

    explicit Settings(const QString& path);
    bool parse(const QString& text);
    Section* findSection(QStringView name);
    const Section* findSection(QStringView name) const;

    QString path_;
    QList<Section> sections_;
};

} // namespace suite
