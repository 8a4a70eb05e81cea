// Both PIT-28/B pages against the record: the slots a page fills are exactly the page fields the
// record binds; every field lies in its box and every text fits; the second partnership's
// captions restart at 7; C.3's sum texts as printed; who may type.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pit28b/2019/Pit28BRok.h"
#include "returns/pit28b/2019/pages/Pit28BPages.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Built;

Built build(int strona) {
    return testsupport::buildPage({pit28b::ZrobPit28B, pit28b::ZrobPit28B_2}, strona);
}

TEST(Pit28BPages, FieldsMatchTheRecordAndLieInTheirBoxes) {
    for (int strona = 1; strona <= 2; ++strona) {
        SCOPED_TRACE(strona);
        Built b = build(strona);
        EXPECT_EQ(b.page->ilPole, pit28b::kPolStrony[strona - 1]);
        testsupport::expectMatchesRecord(
            b, testsupport::recordBindings(pit28b::registerPit28B, QStringLiteral("PIT28B"), strona, 1, 1));
    }
}

// Page 1: part A's fields at 2150, the first block's fields from 1860 down and the second's
// ending on the grey panel's edge at 420. Page 2: the block from 2735 to 2335, D's one field
// inside its box from 600 to 1710.
TEST(Pit28BPages, PartsStandWhereThePaperFormHasThem) {
    Built p1 = build(1);
    ASSERT_EQ(p1.layout.fields.size(), 45u);
    EXPECT_DOUBLE_EQ(p1.layout.fields[2].text.top(), 2150); // surname, slot 3
    EXPECT_DOUBLE_EQ(p1.layout.fields[6].text.top(), 1860 - 40 - 75); // the first name of a partnership
    EXPECT_DOUBLE_EQ(p1.layout.fields[44].active.top(), 420 + 5); // last rate field of C.2, row 1
    const QStringList t1 = testsupport::drawnTexts(p1);
    for (const char* podpis : {"7. Nazwa pełna spółki", "16.", "35."})
        EXPECT_EQ(t1.count(QString::fromUtf8(podpis)), podpis[0] == '3' ? 1 : 2) << podpis;
    EXPECT_EQ(t1.count(QStringLiteral("36.")), 0) << "the second block restarts at 7";

    Built p2 = build(2);
    ASSERT_EQ(p2.layout.fields.size(), 32u);
    EXPECT_DOUBLE_EQ(p2.layout.fields[0].active.top(), 2735 - 75); // row 2 of the first table
    EXPECT_DOUBLE_EQ(p2.layout.fields[18].active.top(), 2335 + 5);
    EXPECT_DOUBLE_EQ(p2.layout.fields[31].active.top(), 1625);
    bool boxD = false;
    for (const QRectF& r : p2.layout.boxes)
        boxD |= r.left() == 235 && r.right() == 1930 && r.top() == 600 && r.bottom() == 1710;
    EXPECT_TRUE(boxD);
    const QStringList t2 = testsupport::drawnTexts(p2);
    for (int n = 17; n <= 48; ++n)
        EXPECT_EQ(t2.count(QStringLiteral("%1.").arg(n)), 1) << n;
    const QStringList sumy = {"Suma kwot z poz. 24",  "Suma kwot z poz. 25.", "Suma kwot z poz. 29.",
                              "Suma kwot z poz. 30",  "Suma kwot z poz. 35"};
    for (const QString& s : sumy)
        EXPECT_EQ(t2.count(s), 1) << s.toStdString();
    EXPECT_EQ(t2.count(QStringLiteral("Suma kwot z poz. 24.")), 0);
}

// Outside expert mode the year, the count, the computed amounts and C.3 take no typing.
TEST(Pit28BPages, OnlyTheTypedPositionsAreEditable) {
    const Built p1 = build(1), p2 = build(2);
    for (const auto& [b, pola] : {std::pair{&p1, 45}, std::pair{&p2, 32}})
        for (const auto& f : b->layout.fields) {
            const int p = f.recordPosition;
            const bool typed = p == 1 || (p >= 3 && p <= 5) || (p >= 7 && p <= 9) || (p >= 11 && p <= 22) || p == 48;
            EXPECT_EQ(b->page->pole(f.slot)->editable, typed) << pola << ": " << p << "/" << f.recordSub;
        }
}

} // namespace
