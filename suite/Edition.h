// What belongs to one tax year's program: its title, version, file and folder names and
// year texts. Each executable builds one Edition and hands it to the shared code, so no
// shared code carries a year of its own.
#pragma once

#include "suite/TaxConstants.h"

#include <QString>

namespace suite {

struct Edition {
    int year = 0;                 // tax year the returns are for
    QString programTitle;         // window title and program name, e.g. "Taxalon 2019"
    QString versionText;          // program version shown to the user
    QString executableName;       // the program file, e.g. "Tx2019"
    QString coreFolderName;       // folder under "Rdzen" with the year's own files
    QString defaultSetName;       // suggested name of a set without persons' names
    QString setNameSuffix;        // appended to the persons' names in a suggested set name
    int recordStreamVersion = 0;  // version of the set record stream this year writes
    TaxConstants tax;             // the year's rates, thresholds and limits
};

} // namespace suite
