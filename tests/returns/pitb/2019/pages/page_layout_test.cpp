// Both PIT/B pages against the PIT/B record: the slots a page fills are exactly the page fields
// the record binds, to the same positions and sub-fields; every field lies in its box; the
// partnership block twice with its own sub-field; who may type; the page number's place.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pitb/2019/PitBRecord.h"
#include "returns/pitb/2019/pages/PitBPages.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Binding;
using testsupport::Built;

Built build(int strona) {
    return testsupport::buildPage({pitb::ZrobPitB, pitb::ZrobPitB_2}, strona);
}

TEST(PitBPages, FieldsMatchTheRecordAndLieInTheirBoxes) {
    for (int strona = 1; strona <= 2; ++strona) {
        SCOPED_TRACE(strona);
        Built b = build(strona);
        EXPECT_EQ(b.page->ilPole, pitb::kPolStrony[strona - 1]);
        testsupport::expectMatchesRecord(
            b, testsupport::recordBindings(pitb::registerPitB, QStringLiteral("PITB"), strona, 1, 1, QStringLiteral("PIT36")));
    }
}

// Page 1 binds 1-10 straight, then each block its own sub-field of 11-21; page 2 field k shows
// position 21 + k.
TEST(PitBPages, EachPartnershipBlockShowsItsOwnSubField) {
    std::map<int, Binding> strona1, strona2;
    for (int p = 1; p <= 10; ++p)
        strona1[p] = {p, 1};
    for (int blok = 1; blok <= 2; ++blok)
        for (int p = 11; p <= 21; ++p)
            strona1[p + 11 * (blok - 1)] = {p, blok};
    for (int k = 1; k <= 13; ++k)
        strona2[k] = {21 + k, 1};
    EXPECT_EQ(testsupport::builtBindings(build(1)), strona1);
    EXPECT_EQ(testsupport::builtBindings(build(2)), strona2);
}

TEST(PitBPages, BothBlocksAreCaptionedElevenToTwentyOne) {
    Built b = build(1);
    const QStringList texts = testsupport::drawnTexts(b);
    for (const QString& naglowek : {QStringLiteral("C.1. DANE DOTYCZĄCE SPÓŁKI (1)"),
                                    QStringLiteral("C.2. DANE DOTYCZĄCE SPÓŁKI (2)")})
        EXPECT_EQ(texts.count(naglowek), 1) << naglowek.toStdString();
    EXPECT_EQ(texts.count(QStringLiteral("%")), 2);
    // Captions are drawn as texts of the caption boxes.
    for (const QString& podpis :
         {QStringLiteral("11. Nazwa spółki"), QStringLiteral("12. Udział podatnika"),
          QStringLiteral("13. Identyfikator podatkowy NIP"), QStringLiteral("14."), QStringLiteral("21.")})
        EXPECT_EQ(texts.count(podpis), 2) << podpis.toStdString();
    EXPECT_EQ(texts.count(QStringLiteral("22.")), 0) << "block 2 does not go on numbering";
}

// The block walk alone: whatever position the cursor brings, the captions start at 11; two
// blocks lower the cursor by 940 and leave the next field at 33.
TEST(PitBPages, TwoBlocksTakeTheirHeightAndTwentyTwoFields) {
    engine::FORMULARZEINIT();
    engine::Formularz page(32, 2100, 2950, 800, 1123, nullptr, nullptr);
    engine::PageWriter w(page, engine::PageWriter::Mode::Build);
    engine::PageCursor k{1665, 7, 11};
    pitb::RYSUJPITBSPOLKA(w, k, 1);
    EXPECT_EQ(k.position, 22);
    pitb::RYSUJPITBSPOLKA(w, k, 2);
    EXPECT_DOUBLE_EQ(k.y, 1665 - 940);
    EXPECT_EQ(k.field, 33);
    EXPECT_EQ(k.position, 22);
    ASSERT_EQ(w.layout().fields.size(), 22u);
    EXPECT_EQ(w.layout().fields.front().slot, 11);
    EXPECT_EQ(w.layout().fields.back().slot, 32);
    // Block 2's amounts stand one block lower than block 1's.
    EXPECT_DOUBLE_EQ(w.layout().fields[3].active.bottom() - w.layout().fields[14].active.bottom(), 470);
}

// Who may type: on page 1 the year, the number of copies, part B's and the blocks' income and
// loss are computed; on page 2 only position 26 and the description take typing. Page 2's
// amounts show a zero.
TEST(PitBPages, OnlyTheTypedPositionsAreEditable) {
    struct Case {
        int strona, pole;
        bool editable, zero;
    };
    const Case cases[] = {
        {1, 1, true, false},  {1, 2, false, false}, {1, 3, false, false}, {1, 4, true, false},
        {1, 7, true, false},  {1, 8, true, false},  {1, 9, false, false}, {1, 10, false, false},
        {1, 11, true, false}, {1, 12, true, false}, {1, 13, true, false}, {1, 17, true, false},
        {1, 18, false, false}, {1, 21, false, false}, {1, 28, true, false}, {1, 29, false, false},
        {1, 32, false, false},
    };
    for (const Case& c : cases) {
        const Built b = build(c.strona);
        const engine::CPole* f = b.page->pole(c.pole);
        ASSERT_NE(f, nullptr) << c.strona << "/" << c.pole;
        EXPECT_EQ(f->editable, c.editable) << c.strona << "/" << c.pole;
        EXPECT_EQ(f->zerowpis, c.zero) << c.strona << "/" << c.pole;
    }
    const Built b = build(2);
    for (int pole = 1; pole <= 13; ++pole) {
        EXPECT_EQ(b.page->pole(pole)->editable, pole == 5 || pole == 13) << pole;
        EXPECT_EQ(b.page->pole(pole)->zerowpis, pole != 13) << pole;
    }
}

// The page-number box: at the right on page 1, at the left on page 2.
TEST(PitBPages, PageNumberBoxStandsByThePageParity) {
    const struct {
        int strona;
        double x0, x1;
        QString numer;
    } cases[] = {{1, 1530, 1930, QStringLiteral("1/2")}, {2, 165, 565, QStringLiteral("2/2")}};
    for (const auto& c : cases) {
        Built b = build(c.strona);
        bool box = false;
        for (const QRectF& r : b.layout.boxes)
            box |= r.left() == c.x0 && r.right() == c.x1 && r.top() == 200 && r.bottom() == 240;
        EXPECT_TRUE(box) << "strona " << c.strona;
        const QStringList texts = testsupport::drawnTexts(b);
        EXPECT_TRUE(texts.contains(c.numer));
        EXPECT_TRUE(texts.contains(QStringLiteral("PIT/B")));
    }
}

} // namespace
