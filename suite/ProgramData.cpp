#include "suite/ProgramData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace suite {

QString katalogDanych() {
    // Without an application object (tools, tests) the running file is read from the system.
    const QString program = QCoreApplication::instance()
                                ? QCoreApplication::applicationDirPath()
                                : QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
    return QDir::cleanPath(program + QStringLiteral("/../share/taxalon"));
}

} // namespace suite
