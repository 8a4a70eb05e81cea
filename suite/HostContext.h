// What a plug-in library reads of the program that loads it. The host fills one context and
// hands it to the plug-in; the plug-in reads it by name and writes back only the options it
// owns. Nothing here is looked up by a text key.
#pragma once

#include <QString>

namespace suite {

class Dialogs;

struct HostOptions {
    QString TargoLogin;  // marketplace login, remembered after a successful login
    QString TargoHaslo;  // remembered password; the host keeps it protected at rest
    bool raportTargo = false; // write the marketplace call log
};

struct HostContext {
    QString programFolder;                             // absolute, without a trailing separator
    QString versionText;                               // the host's version, as shown to the user
    QString dateFormat = QStringLiteral("dd-mm-yyyy"); // the host's date format (d, m, y letters)
    HostOptions options;
    Dialogs* dialogs = nullptr; // the host's message boxes; the program-wide ones when empty
};

} // namespace suite
