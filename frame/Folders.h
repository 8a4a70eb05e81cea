// The program folder and the folders derived from it.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace frame {

struct Folders {
    QString KatalogProgramu;  // program folder, without a trailing separator
    QString KatalogBiura;     // office folder
    QString KatalogKorzenia;  // root of the data folders, with a trailing "/"
    QString KatalogRdzenia;   // this year's core folder, with a trailing "/"
    QString KatalogDanych;    // current data folder: the root or a folder below it

    // Derives the other folders from KatalogProgramu. A data folder chosen below the old
    // root keeps its place below the new root.
    void ODSWIEZSCIEZKI(const QString& coreFolderName);

    // Creates "Raporty", "Rdzen", "Rdzen/<core>" and "Rdzen/<core>/Ustawienia" under the
    // program folder; failures are ignored (an existing folder is no error).
    void createFolders(const QString& coreFolderName) const;

    QString settingsFolder(const QString& coreFolderName) const;
};

// What the choice of the program folder looks at, so that it can be tested.
struct FolderFacts {
    std::function<bool(const QString& folder)> holdsProgram;  // the program file is there
    std::function<bool(const QString& folder)> isWritable;
    QString executableFolder;
    QString installFolderSetting;  // the "InstPath" setting, may be empty
    QString userDataFolder;
};

// The program folder: the two-argument form's folder when it holds the program file, else
// the executable's folder when writable, else the "InstPath" setting when it names a
// writable folder, else the user's data folder.
QString REJESTRUJ(const std::optional<QString>& requested, const FolderFacts& facts);

} // namespace frame
