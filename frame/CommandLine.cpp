/*
 * Scans the arguments left to right into a CommandLine, setting trace, company-data folder,
 * program folder and file to open. It copies the switches and program folder into bezPliku,
 * leaving out the set file.
 */
#include "frame/CommandLine.h"

#include "suite/Trace.h"

namespace frame {

CommandLine scanCommandLine(const QStringList& args, const std::function<bool(const QString&)>& isFolder,
                            const suite::FrameBehaviour& behaviour) {
    CommandLine cl;
    const bool folderForm = behaviour.programFolderArgument;
    // Where the first set file ends the scan, a "-d" after it is not looked at.
    if (folderForm) cl.trace = args.contains(QStringLiteral("-d"));
    const qsizetype n = args.size();
    qsizetype i = 0;
    while (i < n) {
        const QString& a = args[i];
        if (a == QLatin1String("-d")) {
            cl.trace = true;
            cl.bezPliku << a;
            ++i;
        } else if (a == QLatin1String("-f")) {
            // Copies "-f" with its folder; a trailing "-f" copies only itself, sets no folder, and
            // the step of 2 ends the loop.
            cl.bezPliku << args.mid(i, 2);
            if (i + 1 < n) {
                cl.companyDataFolder = args[i + 1];
                suite::trace(QStringLiteral("cKatalogZDanymiFirmy: ") + cl.companyDataFolder);
            }
            i += 2;
        } else if (folderForm && n == 2 && i == 0 && !a.startsWith(QLatin1Char('-')) && isFolder(a)) {
            cl.programFolder = a;
            cl.fileToOpen = args[1];
            cl.bezPliku << a << QString();
            i += 2;
        } else {
            cl.fileToOpen = a;
            ++i;
            if (!folderForm) break;
        }
    }
    // A name of blanks only counts as no file.
    if (cl.fileToOpen.trimmed().isEmpty()) cl.fileToOpen.clear();
    return cl;
}

} // namespace frame
