// The PIT-28/A page against its record as the 2018 program declares it: the slots the page
// fills are the page fields the record binds, every field in its box and every text fitting;
// the B.2 grid's fields where the rate columns put them; who may type; the texts as printed.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "editions/2018/Edition2018.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pit28a/Pit28ARecord.h"
#include "returns/pit28a/pages/Pit28APage.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Built;

Built build() {
    return testsupport::buildPage({pit28a::ZrobPit28A}, 1, editions::edition2018());
}

TEST(Pit28APage, FieldsMatchTheRecordAndLieInTheirBoxes) {
    Built b = build();
    EXPECT_EQ(b.page->ilPole, pit28a::kPolStrony);
    testsupport::expectMatchesRecord(b, testsupport::recordBindings(pit28a::registerPit28A, QStringLiteral("PIT28A"),
                                                                    1, 1, 1, std::nullopt, editions::edition2018()));
    testsupport::expectCaptionsNumber(b, 1, 24);
}

// Columns 1410 / 8 = 176.25 wide from x = 520, rows 130 high from 1345: a field lies 10 in from
// its column and 75 below its row's top, its active area 5 in and 125 below.
TEST(Pit28APage, GridFieldsStandInTheirRateColumns) {
    struct Case {
        int slot, position;
        QRectF text, active;
    };
    const Case cases[] = {
        // Row 1 at 3,0% (column 2): x 696.25, top 1345.
        {16, 8, {706.25, 1270, 156.25, 50}, {701.25, 1220, 166.25, 100}},
        // Row 2 at 12,5% (column 6): x 1401.25, top 1215.
        {23, 15, {1411.25, 1140, 156.25, 50}, {1406.25, 1090, 166.25, 100}},
        // Row 3 at 2,0% (column 1): x 520, top 1085.
        {24, 16, {530, 1010, 156.25, 50}, {525, 960, 166.25, 100}},
        // Row 4 at 20% (column 8): x 1753.75, top 955.
        {32, 24, {1763.75, 880, 156.25, 50}, {1758.75, 830, 166.25, 100}},
    };
    Built b = build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        const engine::PageLayout::Field& f = testsupport::noted(b, c.slot);
        EXPECT_EQ(f.recordPosition, c.position);
        EXPECT_EQ(f.text, c.text);
        EXPECT_EQ(f.active, c.active);
    }
    // Position 14 (rental at 8,5%) is field 22; the last column's box ends on the frame.
    EXPECT_EQ(testsupport::noted(b, 22).recordPosition, 14);
    const engine::PageLayout::Field& ostatnie = testsupport::noted(b, 32);
    ASSERT_GE(ostatnie.box, 0);
    EXPECT_DOUBLE_EQ(b.layout.boxes[std::size_t(ostatnie.box)].right(), 1930);
}

TEST(Pit28APage, OnlyTheYearTakesNoTyping) {
    Built b = build();
    for (int slot = 1; slot <= pit28a::kPolStrony; ++slot)
        EXPECT_EQ(b.page->pole(slot)->editable, slot != 4) << slot;
}

TEST(Pit28APage, TextsAsPrinted) {
    Built b = build();
    const QStringList t = testsupport::drawnTexts(b);
    for (const char* tekst : {"Przetworzonych", "ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych .",
                              "2,0% 2)", "20% 2)", "według stawki", "PIT-28/A", "(18)", "1/1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(tekst))) << tekst;
    EXPECT_EQ(t.count(QStringLiteral("zł,  gr")), 8);
}

} // namespace
