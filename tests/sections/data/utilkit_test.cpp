// The suite function library calls the sections make: StrTrim of numbers and texts and
// rounding to grosze.
#include "suite/UtilKit.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>

using suite::D;

namespace {

TEST(UtilKit, StrTrimOfNumbersAndTexts) {
    EXPECT_EQ(suite::StrTrim(367), QStringLiteral("367"));
    EXPECT_EQ(suite::StrTrim(0), QStringLiteral("0"));
    EXPECT_EQ(suite::StrTrim(-12), QStringLiteral("-12"));
    EXPECT_EQ(suite::StrTrim(QStringLiteral("  Nazwisko ")), QStringLiteral("Nazwisko"));
    EXPECT_EQ(suite::StrTrim(QStringLiteral("a\tb ")), QStringLiteral("a\tb"));
    EXPECT_EQ(suite::StrTrim(QString()), QString());
}

TEST(UtilKit, RoundsToTwoPlacesHalfAwayFromZero) {
    EXPECT_EQ(suite::ZAOKRAGLIJ(D("1419.82566"), 2), D("1419.83"));
    EXPECT_EQ(suite::ZAOKRAGLIJ(D("2.675"), 2), D("2.68"));
    EXPECT_EQ(suite::ZAOKRAGLIJ(D("-2.675"), 2), D("-2.68"));
    EXPECT_EQ(suite::ZAOKRAGLIJ(D("191.33385"), 2), D("191.33"));
}

} // namespace
