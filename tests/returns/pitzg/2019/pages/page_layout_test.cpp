// Both PIT/ZG pages against the PIT/ZG record: the slots a page fills are exactly the page
// fields the record binds, to the same positions and sub-fields; every field lies in its box
// and every text fits; who may type and which fields open the foreign-income calculator; the
// places the paper form fixes.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pitzg/2019/PitZGRecord.h"
#include "returns/pitzg/2019/pages/PitZGPages.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Binding;
using testsupport::Built;

Built build(int strona) {
    return testsupport::buildPage({pitzg::ZrobPitZG, pitzg::ZrobPitZG_2}, strona);
}

bool hasBox(const Built& b, QRectF r) {
    for (const QRectF& box : b.layout.boxes)
        if (box.normalized() == r.normalized()) return true;
    return false;
}

TEST(PitZGPages, FieldsMatchTheRecordAndLieInTheirBoxes) {
    for (int strona = 1; strona <= 2; ++strona) {
        SCOPED_TRACE(strona);
        Built b = build(strona);
        EXPECT_EQ(b.page->ilPole, pitzg::kPolStrony[strona - 1]);
        testsupport::expectMatchesRecord(
            b, testsupport::recordBindings(pitzg::registerPitZG, QStringLiteral("PITZG"), strona, 1, 1));
    }
}

// Page 1: the identifier's three sub-fields on fields 1 to 3, then position k on field k + 2;
// page 2: positions 36 and 37.
TEST(PitZGPages, EachFieldShowsItsPosition) {
    std::map<int, Binding> strona1{{1, {1, 1}}, {2, {1, 2}}, {3, {1, 3}}};
    for (int k = 2; k <= 35; ++k)
        strona1[k + 2] = {k, 1};
    EXPECT_EQ(testsupport::builtBindings(build(1)), strona1);
    EXPECT_EQ(testsupport::builtBindings(build(2)), (std::map<int, Binding>{{1, {36, 1}}, {2, {37, 1}}}));
}

// As built, the year, the country code and the C.1 sums take no input; every other field does,
// and the incomes of C.2 to C.4 open the foreign-income calculator.
TEST(PitZGPages, WhoMayTypeAndWhereTheCalculatorOpens) {
    for (int strona = 1; strona <= 2; ++strona) {
        const Built b = build(strona);
        for (int pole = 1; pole <= pitzg::kPolStrony[strona - 1]; ++pole) {
            SCOPED_TRACE(testing::Message() << strona << "/" << pole);
            const engine::CPole* f = b.page->pole(pole);
            ASSERT_NE(f, nullptr);
            const bool zablokowane = strona == 1 && (pole == 4 || pole == 9 || (pole >= 29 && pole <= 31));
            EXPECT_EQ(f->editable, !zablokowane);
            const bool kalkulator = strona == 1 ? (pole == 32 || pole == 34 || pole == 36) : pole == 1;
            EXPECT_EQ(f->sumator, kalkulator ? pitzg::kOknoDochoduZagranicznego : 0);
        }
    }
}

// The C.1 grid: column b holds a box only in row 2; rows 1 and 3 to 7 show an empty cell there.
TEST(PitZGPages, TheIncomeTableHasRevenueOnlyForBusiness) {
    const Built b = build(1);
    const struct {
        int pole;
        QRectF box;
    } cases[] = {
        {10, {QPointF(1150, 1555), QPointF(1410, 1660)}}, // row 1, column c: position 8
        {13, {QPointF(890, 1475), QPointF(1150, 1555)}},  // row 2, column b: position 11
        {16, {QPointF(1670, 1475), QPointF(1930, 1555)}}, // row 2, column e: position 14
        {31, {QPointF(1670, 1075), QPointF(1930, 1155)}}, // row 7, column e: position 29
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pole);
        const auto f = std::find_if(b.layout.fields.begin(), b.layout.fields.end(),
                                    [&](const engine::PageLayout::Field& x) { return x.slot == c.pole; });
        ASSERT_NE(f, b.layout.fields.end());
        ASSERT_GE(f->box, 0);
        EXPECT_EQ(b.layout.boxes[std::size_t(f->box)].normalized(), c.box.normalized());
    }
    // Every field of column b but position 11 would stand in x 890..1150.
    int kolumnaB = 0;
    for (const engine::PageLayout::Field& f : b.layout.fields)
        kolumnaB += f.text.left() > 890 && f.text.right() < 1150;
    EXPECT_EQ(kolumnaB, 1);
    for (double gora : {1660.0, 1475.0, 1395.0, 1315.0, 1235.0, 1155.0})
        EXPECT_TRUE(hasBox(b, {QPointF(890, gora - (gora == 1660 ? 105 : 80)), QPointF(1150, gora)})) << gora;
}

// The shading ends where the paper form has it, and each page carries its label.
TEST(PitZGPages, ShadingAndPageLabels) {
    const struct {
        int strona;
        QRectF cien;
        QString numer;
    } cases[] = {
        {1, {QPointF(165, 495), QPointF(1930, 2355)}, QStringLiteral("1/2")},
        {2, {QPointF(165, 2525), QPointF(1930, 2735)}, QStringLiteral("2/2")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strona);
        Built b = build(c.strona);
        EXPECT_TRUE(hasBox(b, c.cien));
        const QStringList texts = testsupport::drawnTexts(b);
        EXPECT_TRUE(texts.contains(c.numer));
        EXPECT_TRUE(texts.contains(QStringLiteral("PIT/ZG")));
        EXPECT_TRUE(texts.contains(QStringLiteral("(7)"))) << "the form's version";
    }
    Built b = build(2);
    const QStringList texts = testsupport::drawnTexts(b);
    EXPECT_TRUE(texts.contains(QStringLiteral("36."))) << "captions go on from page 1";
    EXPECT_TRUE(texts.contains(QStringLiteral("art. 30e ust. 8 i 9 ustawy.")));
}

} // namespace
