/*
 * Derives the program's folder paths from KatalogProgramu, creates the core folder tree under it,
 * and chooses the folder the program registers at start.
 */
#include "frame/Folders.h"

#include "suite/Trace.h"

#include <QDir>

namespace frame {

void Folders::ODSWIEZSCIEZKI(const QString& coreFolderName) {
    // The part of KatalogDanych below the old root is kept, so a changed program folder keeps the
    // data subfolder. With old root "/a/Dane/" and data "/a/Dane/X/", the tail is "X/" and the new
    // data folder is "/b/Dane/X/". An empty old root leaves data at the new root.
    QString tail;
    if (!KatalogKorzenia.isEmpty() && KatalogDanych.size() > KatalogKorzenia.size())
        tail = KatalogDanych.right(KatalogDanych.size() - KatalogKorzenia.size());
    KatalogBiura = KatalogProgramu + QStringLiteral("/Biuro");
    KatalogKorzenia = KatalogProgramu + QStringLiteral("/Dane/");
    KatalogRdzenia = KatalogProgramu + QStringLiteral("/Rdzen/") + coreFolderName + QLatin1Char('/');
    KatalogDanych = KatalogKorzenia + tail;
    suite::trace(QStringLiteral("odswiezSciezki"));
    suite::trace(QStringLiteral("  KatalogProgramu : ") + KatalogProgramu);
    suite::trace(QStringLiteral("  KatalogRdzenia  : ") + KatalogRdzenia);
    suite::trace(QStringLiteral("  KatalogKorzenia : ") + KatalogKorzenia);
}

void Folders::createFolders(const QString& coreFolderName) const {
    QDir dir(KatalogProgramu);
    dir.mkdir(QStringLiteral("Raporty"));
    // Created one level at a time, parent first, since QDir::mkdir makes no missing parents.
    dir.mkdir(QStringLiteral("Rdzen"));
    dir.mkdir(QStringLiteral("Rdzen/") + coreFolderName);
    dir.mkdir(QStringLiteral("Rdzen/") + coreFolderName + QStringLiteral("/Ustawienia"));
}

QString Folders::settingsFolder(const QString& coreFolderName) const {
    return KatalogProgramu + QStringLiteral("/Rdzen/") + coreFolderName + QStringLiteral("/Ustawienia");
}

// The order of choice is the requested folder if it holds the program, then the writable
// executable folder, then the non-blank writable install setting, else the user data folder. Each
// is returned absolute and cleaned.
QString REJESTRUJ(const std::optional<QString>& requested, const FolderFacts& facts) {
    auto clean = [](const QString& f) { return QDir::cleanPath(QDir(f).absolutePath()); };
    if (requested && facts.holdsProgram(*requested)) return clean(*requested);
    if (facts.isWritable(facts.executableFolder)) return clean(facts.executableFolder);
    const QString inst = facts.installFolderSetting.trimmed();
    if (!inst.isEmpty() && facts.isWritable(inst)) return clean(inst);
    return clean(facts.userDataFolder);
}

} // namespace frame
