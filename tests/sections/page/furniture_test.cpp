// Banner, page-number box and separator as the page draws them.
#include "SectionPage.h"

using namespace sectiontest;
using namespace sections;
using Op = engine::RecordingTarget::Op;

namespace {

// Where one page's number box should land: x is the box's left edge, and pageText is the expected
// "page/pages" text.
struct PageNumberCase {
    int page;
    int pages;
    const char* code;
    double x;
    const char* pageText;
};

// Odd pages put the 400-by-40 box at x 1530 and even ones at 165. Within the box the rule stands
// at +290, the variant at +220 and the number at +320. The padded " PIT/M " is looked up trimmed,
// so the code is expected to be drawn without its spaces.
TEST(PageNumber, OddPagesRightEvenPagesLeft) {
    const PageNumberCase cases[] = {
        {1, 4, "PIT-37", 1530, "1/4"}, {2, 4, "PIT-37", 165, "2/4"}, {1, 1, " PIT/M ", 1530, "1/1"},
        {8, 8, "PIT-36", 165, "8/8"},
    };
    for (const PageNumberCase& c : cases) {
        SectionPage p(0, {}, [&](PageWriter& w, PageCursor&) {
            NUMERSTRONY(w, editions::edition2019().pageStyle, c.code, 26, c.page, c.pages);
        });
        SCOPED_TRACE(c.pageText);
        EXPECT_TRUE(hasBox(p.target, {c.x, 200}, {c.x + 400, 240}));
        EXPECT_TRUE(hasLine(p.target, {c.x + 290, 200}, {c.x + 290, 240}));
        const Op* code = textOp(p.target, QString::fromLatin1(c.code).trimmed());
        ASSERT_NE(code, nullptr);
        const Op* variant = textOp(p.target, "(26)");
        ASSERT_NE(variant, nullptr);
        EXPECT_DOUBLE_EQ(variant->a.x(), c.x + 220);
        const Op* number = textOp(p.target, QString::fromLatin1(c.pageText));
        ASSERT_NE(number, nullptr);
        EXPECT_DOUBLE_EQ(number->a.x(), c.x + 320);
    }
}

// Whatever its length, the form code is expected to be no wider than about 200 and right-aligned
// to 1750, where an odd page's variant text begins.
TEST(PageNumber, FormCodeEndsWhereTheVariantBegins) {
    for (const char* code : {"PIT-37", "PIT-28/B", "AVERYLONGFORMCODE-PIT-36L-XYZ"}) {
        SCOPED_TRACE(code);
        SectionPage p(0, {}, [&](PageWriter& w, PageCursor&) {
            NUMERSTRONY(w, editions::edition2019().pageStyle, code, 16, 1, 2);
        });
        // Measure the code in the font it was drawn in.
        engine::RecordingTarget measure;
        const Op* drawn = nullptr;
        for (const Op& op : p.target.ops) {
            // Replays every font change up to the code, so the width is measured in the font the
            // code was drawn in.
            if (op.kind == Op::Font) measure.selectFont(op.font);
            if (op.kind == Op::Text && op.text == code) {
                drawn = &op;
                break;
            }
        }
        ASSERT_NE(drawn, nullptr);
        const double width = measure.measureText(code).width();
        EXPECT_LE(width, 200.5);
        EXPECT_NEAR(drawn->a.x() + width, 1750, 1.0);
    }
}

TEST(Banner, RuleVizoruAndInstruction) {
    SectionPage p(0, {}, [](PageWriter& w, PageCursor&) { VIZORU(w, editions::edition2019().pageStyle); });
    EXPECT_TRUE(hasLine(p.target, {165, 2740}, {1930, 2740}));
    ASSERT_NE(textOp(p.target, "VIZORU"), nullptr);
    EXPECT_NE(textOp(p.target, "POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD. WYPEŁNIĆ, DUŻYMI "
                               "DRUKOWANYMI LITERAMI, CZARNYM LUB NIEBIESKIM KOLOREM."),
              nullptr);
}

// Each separator draws a rule at the cursor and one 10 lower, and leaves the cursor on the lower
// one. Two calls from 1000 therefore give rules at 1000, 990, 990 and 980 and end at 980 in both
// walks.
TEST(Separator, TwoRulesTenApart) {
    SectionPage p(0, {1000, 1, 1}, [](PageWriter& w, PageCursor& k) {
        FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
        FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    });
    EXPECT_EQ(p.built.y, 980);
    EXPECT_EQ(p.drawn.y, 980);
    std::vector<double> ys;
    for (const Op& op : p.target.of(Op::Line)) {
        EXPECT_EQ(op.a.x(), 165);
        EXPECT_EQ(op.b.x(), 1930);
        ys.push_back(op.a.y());
    }
    EXPECT_EQ(ys, (std::vector<double>{1000, 990, 990, 980}));
}

TEST(LayoutAid, WritesTheHeightItNames) {
    SectionPage p(0, {}, [](PageWriter& w, PageCursor&) { FORMULARZWYSWIETLPRZ(w, 1605); });
    EXPECT_NE(textOp(p.target, "1605"), nullptr);
}

} // namespace
