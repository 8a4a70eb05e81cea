// The page writer on the demonstration page: one function builds the fields and draws the
// form, and the builder's notes prove every field sits in the box drawn for it.
#include "DemoPage.h"
#include "PageTestSupport.h"

using engine::Formularz;
using engine::PageCursor;
using engine::PageWriter;
using engine::RecordingTarget;
using Op = engine::RecordingTarget::Op;

namespace {

// EngineAtStart prepares the engine state, and the page has exactly as many slots as the demo
// layout fills.
class PageWriterTest : public ::testing::Test {
  protected:
    pagetest::EngineAtStart start;
    Formularz page{demo::kFields, 2100, 2950, 800, 1123, nullptr, nullptr};
};

TEST_F(PageWriterTest, DemoPageFieldsLieInsideTheirBoxesAndFillEverySlot) {
    // buildPage runs the writer in build mode and returns the notes on each box and field.
    // checkLayout turns those notes into problem strings, and an empty list means no problems.
    const engine::PageLayout layout = engine::buildPage(page, demo::page);
    EXPECT_TRUE(engine::checkLayout(layout, page).isEmpty())
        << engine::checkLayout(layout, page).join("\n").toStdString();
    ASSERT_EQ(int(layout.fields.size()), demo::kFields);
    // Each field shows the position its box is captioned with.
    for (const auto& f : layout.fields)
        EXPECT_EQ(f.recordPosition, f.slot);
    EXPECT_EQ(page.pole(1)->typ, 2);
    EXPECT_EQ(page.pole(1)->dl, 13);
    EXPECT_EQ(page.pole(5)->typ, 20);
    EXPECT_FALSE(page.pole(12)->editable);
    EXPECT_EQ(page.pole(6)->pos, QPointF(540, page.pole(6)->pos.y()));
}

TEST_F(PageWriterTest, DrawerDrawsWhatTheBuilderNotedAndMakesNoFields) {
    engine::buildPage(page, demo::page);
    const engine::CPole* first = page.pole(1);
    RecordingTarget target;
    page.oPSForm = &target;
    page.X = page.Y = 0;
    // Tlo runs the same writer in draw mode; the unchanged pole(1) pointer shows drawing does not
    // rebuild fields.
    page.Tlo(page);
    EXPECT_EQ(page.pole(1), first);
    const QStringList texts = target.texts();
    for (const char* caption :
         {"1. Identyfikator podatkowy NIP", "2. Rok", "3. Nazwisko", "5. Sposób rozliczenia", "6.", "11.",
          "12. Suma", "DEMO-1", "Należna zaliczka"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(caption))) << caption;
    // The caption of position 2 stands in the top left corner of its box.
    const auto all = target.of(Op::Text);
    const auto rok = std::find_if(all.begin(), all.end(), [](const Op& op) { return op.text == "2. Rok"; });
    ASSERT_NE(rok, all.end());
    const QPointF box = page.doUrzadzenia({165, demo::kTop - 130 - 60 - 80});
    // The caption sits 10 page units right of its box's left edge, converted to device units.
    EXPECT_NEAR(rok->a.x(), box.x() + page.szerokoscUrzadzenia(10), 1e-9);
}

// A paragraph is set in one glyph width, the one its longest line needs to fit; lines that
// fit already keep the natural width.
TEST_F(PageWriterTest, ParagraphSetsAllItsLinesInOneGlyphWidth) {
    const QString longLine = QStringLiteral("Należy wpisać kwotę składek zapłaconych w roku podatkowym i podlegających");
    const QString shortLine = QStringLiteral("odliczeniu.");
    const struct {
        double width;
        bool narrowed;
    } cases[] = {{600, true}, {1500, false}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        RecordingTarget target;
        page.oPSForm = &target;
        page.X = page.Y = 0;
        PageWriter w(page, PageWriter::Mode::Draw);
        w.paragraph({{{200, 600}, longLine}, {{200, 570}, shortLine}}, c.width, 36);
        const auto texts = target.of(Op::Text);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].font.width, texts[1].font.width);
        // The glyph width counts as narrowed when it falls below a third of the 36-unit size in
        // device units.
        EXPECT_EQ(texts[0].font.width < page.wysokoscUrzadzenia(36) / 3, c.narrowed); // a third of the size
        if (c.width > 0) {
            // With a limit set, the longest line measured in the chosen font fits the limit.
            EXPECT_LE(engine::measureWith(texts[0].font, longLine).width(), page.szerokoscUrzadzenia(c.width));
        }
    }
}

TEST_F(PageWriterTest, BuilderAndDrawerWalkTheSameCursor) {
    PageCursor built, drawn;
    auto walk = [](PageCursor& out) {
        return [&out](PageWriter& w) {
            // The cursor holds y, the next position and the next field slot.
            PageCursor k{2850, 1, 1};
            demo::header(w, k, "X");
            w.positionRow(k, demo::months(), 80, {});
            out = k;
        };
    };
    // Seven slots match the seven fields the walk creates, from slot 1 up to the cursor's final 8.
    Formularz p(7, 2100, 2950, 800, 1123, nullptr, nullptr);
    engine::buildPage(p, walk(built));
    RecordingTarget target;
    p.oPSForm = &target;
    p.Tlo = [&](Formularz& f) {
        PageWriter d(f, PageWriter::Mode::Draw);
        walk(drawn)(d);
    };
    p.Tlo(p);
    EXPECT_EQ(built.y, drawn.y);
    EXPECT_EQ(built.position, drawn.position);
    EXPECT_EQ(built.field, drawn.field);
    EXPECT_EQ(built.field, 8);
    // y falls 130 for the header and 80 for the row of months.
    EXPECT_EQ(built.y, 2850 - 130 - 80);
}

// Expected problems: a field placed before any box; a field and its clickable area sticking out of
// the box on the left; slot 3 set twice; slot 4 never set. That makes exactly five. The zero-sized
// area is not reported.
TEST_F(PageWriterTest, CheckFindsFieldsOutsideTheirBoxesAndBadSlots) {
    Formularz p(4, 2100, 2950, 800, 1123, nullptr, nullptr);
    const engine::PageLayout layout = engine::buildPage(p, [](PageWriter& w) {
        PageCursor k{2000, 1, 1};
        w.field(k, engine::fieldInBox({165, 1800}, {300, 80}), {}); // before any box
        w.positionBox({165, 1900}, {300, 80}, QStringLiteral("1."));
        w.field(k, engine::fieldInBox({165, 1900}, {300, 80}), {});
        w.field(k, {{150, 1920}, {100, 50}, {160, 1910}, {120, 60}}, {}); // sticks out left
        k.field = 3;
        w.field(k, {{180, 1920}, {100, 50}, {170, 1910}, {0, 0}}, {}); // slot 3 again; not clickable
    });
    const QStringList problems = engine::checkLayout(layout, p);
    EXPECT_TRUE(problems.contains("pole 1 bez ramki"));
    EXPECT_TRUE(problems.contains("pole 3 wychodzi poza ramkę"));
    EXPECT_TRUE(problems.contains("obszar pola 3 wychodzi poza ramkę"));
    EXPECT_TRUE(problems.contains("pole 3 ustawione 2 razy"));
    EXPECT_TRUE(problems.contains("pole 4 puste"));
    EXPECT_FALSE(problems.contains("pole 2 wychodzi poza ramkę"));
    EXPECT_EQ(problems.size(), 5);
}

// For type 20, the choice boxes reach half a box past each end of the field. So a field whose own
// rectangle fits its box is still reported as sticking out.
TEST_F(PageWriterTest, ChoiceBoxesReachHalfABoxBeyondTheFieldsEnds) {
    Formularz p(1, 2100, 2950, 800, 1123, nullptr, nullptr);
    const auto layout = engine::buildPage(p, [](PageWriter& w) {
        PageCursor k{2000, 1, 1};
        w.positionBox({100, 1900}, {400, 100}, std::nullopt);
        w.field(k, {{110, 1920}, {300, 40}, {110, 1920}, {300, 40}}, {.typ = 20, .dl = 2});
    });
    EXPECT_EQ(engine::checkLayout(layout, p), QStringList{"pole 1 wychodzi poza ramkę"});
}

// caption() writes the current position in front of the suffix and advances it: 5 becomes 6, then
// 7.
TEST(PageCursorTest, CaptionsCountPositions) {
    PageCursor k{0, 5, 1};
    EXPECT_EQ(k.caption(". Rok"), "5. Rok");
    EXPECT_EQ(k.caption(), "6.");
    EXPECT_EQ(k.position, 7);
}

} // namespace
