#include "editions/2018/Edition2018.h"

namespace editions {

const suite::Edition& edition2018() {
    static const suite::Edition e = [] {
        suite::Edition x;
        x.year = 2018;
        x.programTitle = QStringLiteral("Taxalon 2018");
        x.versionText = QStringLiteral("2020.3.1.1725");
        x.executableName = QStringLiteral("Tx2018");
        x.coreFolderName = QStringLiteral("TX2018");
        x.defaultSetName = QStringLiteral("Zestawienie roczne 2018");
        x.setNameSuffix = QStringLiteral(" 2018");
        x.recordStreamVersion = 18;
        {
            using namespace suite::literals;
            // The 2018 text of the act holds the same figures as the 2019 one.
            // Child relief: art. 27f ust. 1 pkt 2 lit. a (1112.04 a year, 1st and 2nd child),
            // lit. b (2000.04, 3rd), lit. c (2700.00, 4th and later); a twelfth a month.
            x.tax.childRelief.monthly = {92.67_dec, 92.67_dec, 166.67_dec, 225.00_dec};
            // One child: art. 27f ust. 1 pkt 1 lit. a, b, c.
            x.tax.childRelief.incomeLimitMarried = 112000_dec;
            x.tax.childRelief.incomeLimitSingleParent = 112000_dec;
            x.tax.childRelief.incomeLimitUnmarried = 56000_dec;
            // Costs of revenue: art. 22 ust. 2 pkt 1 and pkt 4, art. 22 ust. 9a.
            x.tax.costs.employmentSingle = 1335.00_dec;
            x.tax.costs.employmentMostSeveralAway = 2502.56_dec;
            x.tax.costs.fiftyPercentLimit = 85528.00_dec;
            // 1% for a public-benefit organisation: art. 45c ust. 1.
            x.tax.publicBenefit.percentOfTax = 1_dec;
        }
        // No two-argument command line, the form's keys before the shortcuts, wait notices
        // while set files are read and written, and an unscaled smallest window.
        x.frameBehaviour.programFolderArgument = false;
        x.frameBehaviour.formKeysFirst = true;
        x.frameBehaviour.waitNotices = true;
        x.frameBehaviour.pageActivationNotice = true;
        x.frameBehaviour.scaledMinimumSize = false;
        // PIT-28/A under PIT-28; no DSF-1, and PIT/O joins PIT-36, PIT-37 and PIT-28 only.
        // The records follow the 2018 forms' position numbers.
        x.formSet.pit28A = true;
        x.formSet.dsf1 = false;
        x.formSet.pitOReturns = {"PIT36", "PIT37", "PIT28"};
        x.formSet.positions = {
            {"PIT28", 156}, {"PIT28A", 24}, {"PIT28B", 102}, {"PIT2K", 38},  {"PIT36", 444},
            {"PIT36L", 156}, {"PIT37", 142}, {"PIT38", 59},  {"PIT39", 55},  {"PITB", 57},
            {"PITBR", 74},  {"PITMIT", 74}, {"PITDS", 31},   {"PITD", 35},   {"PITM", 53},
            {"PITO", 60},   {"PITZG", 37},  {"PITZ", 36},    {"ORDZU", 13},
        };
        x.texts.welcome = QStringLiteral("Witamy w programie Taxalon 2018!");
        return x;
    }();
    return e;
}

} // namespace editions
