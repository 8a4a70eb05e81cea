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
        {
            using namespace suite::literals;
            // Child relief: art. 27f ust. 1 pkt 2 lit. a (1112.04 a year, 1st and 2nd child),
            // lit. b (2000.04, 3rd), lit. c (2700.00, 4th and later); a twelfth a month.
            x.tax.childRelief.monthly = {92.67_dec, 92.67_dec, 166.67_dec, 225.00_dec};
            // One child: art. 27f ust. 1 pkt 1 lit. a, b, c.
            x.tax.childRelief.incomeLimitMarried = 112000_dec;
            x.tax.childRelief.incomeLimitSingleParent = 112000_dec;
            x.tax.childRelief.incomeLimitUnmarried = 56000_dec;
        }
        return x;
    }();
    return e;
}

} // namespace editions
