// The program's command line: "-d" (trace), "-f FOLDER" (company data), a set file to open,
// and, where the edition takes it, the two-argument form "PROGRAM_FOLDER FILE".
#pragma once

#include "suite/Edition.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace frame {

struct CommandLine {
    QString fileToOpen;                    // "" when nothing is to be opened
    QString companyDataFolder;             // given with "-f"
    std::optional<QString> programFolder;  // the two-argument form's first argument
    bool trace = false;                    // "-d" among the arguments
    // The same arguments without the set file, for a fresh copy of the program: the switches
    // and the program folder stay (the two-argument form with an empty file).
    QStringList bezPliku;
};

// Scans the arguments (without the program name). The comparisons are exact and
// case-sensitive. With the edition's program-folder argument the two-argument form applies
// only when there are exactly two arguments and the first is an existing folder and not a
// switch (otherwise "-d x.pit" would make "x.pit" the program folder), and the last set file
// wins; without it the first set file ends the scan.
CommandLine scanCommandLine(const QStringList& args, const std::function<bool(const QString&)>& isFolder,
                            const suite::FrameBehaviour& behaviour = {});

} // namespace frame
