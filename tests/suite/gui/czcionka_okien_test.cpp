// The windows' font is one the machine has (the install list carries its package), and the
// test programs lay their windows out in it: were it missing, Qt would stand another family in
// and the texts measured to fit would be measured in that.
#include "tests/support/GuiEnvironment.h"
#include "suite/gui/CzcionkaOkien.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Fontconfig answers any family with its nearest face (on a machine with only the install
// list's fonts "Liberation Sans" missing would come back as Liberation Mono or DejaVu Sans):
// the font database must hold the family itself, and the face drawn must be of it.
TEST(CzcionkaOkien, TheFamilyIsOnTheMachineAndResolvesToItself) {
    const QFont f = suite::czcionkaOkien();
    EXPECT_TRUE(QFontDatabase::hasFamily(f.family())) << f.family().toStdString();
    const QFontInfo znaleziona(f);
    EXPECT_EQ(znaleziona.family().toStdString(), f.family().toStdString());
    EXPECT_TRUE(znaleziona.exactMatch());
}

TEST(CzcionkaOkien, TestWindowsUseIt) {
    QLabel napis(QStringLiteral("Zamknij"));
    EXPECT_EQ(QFontInfo(napis.font()).family().toStdString(), "Liberation Sans");
    EXPECT_EQ(napis.font().pointSize(), 9);
}

} // namespace
