// The printer options that the options store keeps between runs and form printing reads.
#pragma once

#include "suite/Decimal.h"

#include <QString>
#include <array>

namespace suite {

struct PrintSettings {
    std::array<Decimal, 4> DrukarkaMargines{};  // page margins
    bool DrukarkaKorzystajZPrinter = false;      // print through the alternative driver
    bool DrukarkaZacieniowanie = true;           // print the forms' shading
    bool DrukarkaWszystkie = true;               // print all pages
    bool DrukarkaParzyste = false;               // even pages
    bool DrukarkaNieparzyste = false;            // odd pages
    QString DrukarkaStrony;                      // the pages to print, as typed
    bool DrukarkaDwieStrony = false;             // two form pages on one sheet
};

// Window scaling: follow the system's factor, or use our own.
struct DpiScale {
    bool lUseSystemSettings = true;
    double nScale = 1.0;
};

// The run's printer options and window scaling.
PrintSettings& printSettings();
DpiScale& dpiScale();

} // namespace suite
