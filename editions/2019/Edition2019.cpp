#include "editions/2019/Edition2019.h"

namespace editions {

const suite::Edition& edition2019() {
    static const suite::Edition e = [] {
        suite::Edition x;
        x.year = 2019;
        x.programTitle = QStringLiteral("Taxalon 2019");
        x.versionText = QStringLiteral("2020.3.1.1725");
        x.executableName = QStringLiteral("Tx2019");
        x.coreFolderName = QStringLiteral("TX2019");
        x.defaultSetName = QStringLiteral("Zestawienie roczne 2019");
        x.setNameSuffix = QStringLiteral(" 2019");
        x.recordStreamVersion = 20;
        return x;
    }();
    return e;
}

} // namespace editions
