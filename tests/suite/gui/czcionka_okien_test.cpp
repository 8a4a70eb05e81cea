// The windows' font is one the machine has (the install list carries its package), and the
// test programs lay their windows out in it: were it missing, Qt would stand another family in
// and the texts measured to fit would be measured in that.
#include "tests/support/GuiEnvironment.h"
#include "suite/gui/CzcionkaOkien.h"

#include <QFontInfo>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

TEST(CzcionkaOkien, TheFamilyResolvesToItself) {
    const QFont f = suite::czcionkaOkien();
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
