// The partnership block walked over a bare page: which parts a range draws and builds, how far
// the cursor, captions and slots move, and every field inside the box drawn for it.
#include "tests/sections/page/SectionPage.h"

#include "returns/pit28b/pages/Pit28BBlock.h"

namespace pit28b_block_test {

using engine::PageCursor;

// The first part of the block covers positions 7–16 (10 fields, 520 down) and the second covers
// 17–35 (19 fields, 400 down). A part is drawn whole when its first position lies in the range. So
// 7–20 draws both parts, with 7 and 17 in range, while 8–16 draws nothing.
TEST(Pit28BBlock, RangeChoosesWholeParts) {
    struct Case {
        const char* what;
        int od, doPoz;
        int startPosition;
        double drop;
        int fields;
        int firstPosition; // record position of the first field built
        bool heading;
    };
    const Case cases[] = {
        {"no range given", 0, 0, 7, 920, 29, 7, true},
        {"7 to 35", 7, 35, 7, 920, 29, 7, true},
        {"7 to 16", 7, 16, 7, 520, 10, 7, true},
        {"17 to 35", 17, 35, 17, 400, 19, 17, false},
        {"8 to 16", 8, 16, 7, 0, 0, 0, false},
        {"7 to 20", 7, 20, 7, 920, 29, 7, true},
    };
    for (const Case& c : cases) {
        // The cursor starts at y 2000, at the case's next record position, and at field slot 1.
        const PageCursor start{2000, c.startPosition, 1};
        sectiontest::SectionPage page(29, start, [&](engine::PageWriter& w, PageCursor& k) {
            if (c.od == 0)
                pit28b::RYSUJPIT28BSPOLKA(w, k, 2);
            else
                pit28b::RYSUJPIT28BSPOLKA(w, k, 2, c.od, c.doPoz);
        });
        EXPECT_EQ(page.built.y, 2000 - c.drop) << c.what;
        // The drawing pass and the building pass must end at the same y.
        EXPECT_EQ(page.drawn.y, page.built.y) << c.what;
        EXPECT_EQ(page.built.field, 1 + c.fields) << c.what;
        // The field slot and the record position each advance by one for every field built.
        EXPECT_EQ(page.drawn.position, c.startPosition + c.fields) << c.what;
        ASSERT_EQ(int(page.layout.fields.size()), c.fields) << c.what;
        if (c.fields) {
            EXPECT_EQ(page.layout.fields.front().recordPosition, c.firstPosition) << c.what;
            EXPECT_EQ(page.layout.fields.front().recordSub, 2) << c.what;
            // The last field is 16 when only the first part is built, and 35 otherwise.
            EXPECT_EQ(page.layout.fields.back().recordPosition, c.fields == 10 ? 16 : 35) << c.what;
        }
        const bool heading =
            page.texts().contains(QStringLiteral("C.2. DANE DOTYCZĄCE SPÓŁKI I DANE DOTYCZĄCE PRZYCHODÓW SPÓŁKI (2)"));
        EXPECT_EQ(heading, c.heading) << c.what;
        // The page's problems are checked only when the whole block of 29 fields is drawn.
        if (c.fields < 29) continue;
        EXPECT_EQ(page.problems(), QStringList{}) << c.what;
    }
}

TEST(Pit28BBlock, ComputedFieldsTakeNoTyping) {
    sectiontest::SectionPage page(29, PageCursor{2000, 7, 1},
                                  [](engine::PageWriter& w, PageCursor& k) { pit28b::RYSUJPIT28BSPOLKA(w, k, 1); });
    ASSERT_EQ(page.layout.fields.size(), 29u);
    for (const auto& f : page.layout.fields) {
        // Position 10 and positions 23–35 are computed, so their slots must not be editable.
        const bool computed = f.recordPosition == 10 || f.recordPosition >= 23;
        EXPECT_EQ(page.page->pole(f.slot)->editable, !computed) << f.recordPosition;
    }
}

} // namespace pit28b_block_test
