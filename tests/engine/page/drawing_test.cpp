// Lines, boxes, texts, choice marks and combs as they reach the drawing target.
#include "PageTestSupport.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <gmock/gmock.h>

using engine::BoxMode;
using engine::Formularz;
using engine::RecordingTarget;
using Op = engine::RecordingTarget::Op;

namespace {

// Each test draws onto `rec` through a page built by `page()`; a test that points `oDruk` at a
// local recorder would otherwise leave the session holding a pointer to it after the test, so
// TearDown clears it.
class Drawing : public ::testing::Test {
  protected:
    void SetUp() override { pagetest::resetEngine(); }
    void TearDown() override { engine::pageSession().oDruk = nullptr; }

    // A page at `zoom` drawing onto the recorder, offsets 0.
    std::unique_ptr<Formularz> page(double zoom = 1.0) {
        // The zoom is set before the page is constructed because a page takes the zoom in force
        // when it is built. At zoom 1, page units of 2100 × 2950 map onto 800 × 1123 device units.
        engine::session().FormSkala = zoom;
        auto p = std::make_unique<Formularz>(0, 2100, 2950, 800, 1123, nullptr, nullptr);
        p->X = 0;
        p->Y = 0;
        // Routes every drawing call of the page to the recorder, so tests read back the operations
        // instead of pixels.
        p->oPSForm = &rec;
        return p;
    }
    // Converts a size in page units to device height by the vertical scale: 36 × 1123 / 2950 ≈
    // 13.7044 at zoom 1.
    double hOf(const Formularz& p, double size) const { return size * p.wY / p.pY; }

    RecordingTarget rec;
};

void expectPoint(QPointF actual, QPointF expected, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}

class BoxAtZoom : public Drawing, public ::testing::WithParamInterface<double> {};

TEST_P(BoxAtZoom, PageUnitsLandOnTheDeviceRectangle) {
    const double zoom = GetParam();
    auto p = page(zoom);
    p->Prost({210, 295}, {1050, 2950});
    const auto boxes = rec.of(Op::Box);
    ASSERT_EQ(boxes.size(), 1u);
    // Worked at zoom 1: 210 × 800 / 2100 = 80 and 295 × 1123 / 2950 = 112.3; both corners scale
    // linearly with the zoom.
    expectPoint(boxes[0].a, {80 * zoom, 112.3 * zoom}, 1e-9);
    expectPoint(boxes[0].b, {400 * zoom, 1123 * zoom}, 1e-9);
    EXPECT_EQ(boxes[0].mode, BoxMode::Outline);
}

INSTANTIATE_TEST_SUITE_P(Zooms, BoxAtZoom, ::testing::Values(1.0, 1.5, 3.0));

// With wX = 1050 the horizontal scale is 0.5: x = 100 × 0.5 − 10 = 40, while y = 200 × 1475 / 2950
// = 100. A width of 210 gives 105 with no offset, and the converted rectangle's right edge is 2100
// × 0.5 − 10 = 1040.
TEST_F(Drawing, OffsetsAreSubtractedAfterScalingAndLengthsTakeNone) {
    auto p = page();
    p->wX = 1050;
    p->X = 10;
    p->wY = 1475;
    p->Y = 0;
    p->Linia({100, 200}, {300, 200});
    const auto lines = rec.of(Op::Line);
    ASSERT_EQ(lines.size(), 1u);
    expectPoint(lines[0].a, {40, 100});
    expectPoint(lines[0].b, {140, 100});
    EXPECT_DOUBLE_EQ(p->szerokoscUrzadzenia(210), 105);
    const auto r = p->PoliczProst({0, 0, 2100, 2950});
    EXPECT_DOUBLE_EQ(r[0], -10);
    EXPECT_DOUBLE_EQ(r[2], 1040);
    EXPECT_DOUBLE_EQ(r[3], 1475);
}

TEST_F(Drawing, ShadedBoxIsFilledThenOutlinedInInk) {
    auto p = page();
    // A missing colour means no shading at all: no colour change and no box reach the target.
    p->ProstR({0, 0}, {2100, 2950}, std::nullopt);
    EXPECT_TRUE(rec.ops.empty());
    const long grey = engine::kolorRGB(220, 220, 220);
    p->ProstR({0, 0}, {2100, 2950}, grey);
    // A fill takes four operations in order: colours set to the shade, a filled box, colours put
    // back to blue ink on white, then an outline over the same rectangle.
    ASSERT_EQ(rec.ops.size(), 4u);
    EXPECT_EQ(rec.ops[0].foreground, grey);
    EXPECT_EQ(rec.ops[0].background, grey);
    EXPECT_EQ(rec.ops[1].mode, BoxMode::Filled);
    EXPECT_EQ(rec.ops[2].foreground, engine::kolor::Niebieski);
    EXPECT_EQ(rec.ops[2].background, engine::kolor::Bialy);
    EXPECT_EQ(rec.ops[3].mode, BoxMode::Outline);
    expectPoint(rec.ops[3].b, {800, 1123});
}

// The frame is four filled strips; the second starts at x 799 and the fourth at y 1122, one unit
// inside the 800 × 1123 device edges.
TEST_F(Drawing, FrameStripsAreOneDeviceUnitWide) {
    auto p = page();
    p->ProstG({0, 0}, {2100, 2950});
    const auto boxes = rec.of(Op::Box);
    ASSERT_EQ(boxes.size(), 4u);
    for (const Op& b : boxes) {
        EXPECT_EQ(b.mode, BoxMode::Filled);
        EXPECT_TRUE(std::abs(b.b.x() - b.a.x()) == 1 || std::abs(b.b.y() - b.a.y()) == 1);
    }
    expectPoint(boxes[1].a, {799, 0});
    expectPoint(boxes[3].a, {0, 1122});
}

TEST_F(Drawing, ColourValues) {
    // The value packs red + 256 × green + 65536 × blue plus a flag of 16777216; components are
    // clamped, so 300 becomes 255 and −5 becomes 0.
    EXPECT_EQ(engine::kolorRGB(1, 2, 3), 1 + 256 * 2 + 65536 * 3 + 16777216);
    EXPECT_EQ(engine::kolorRGB(300, -5, 255), 255 + 65536 * 255 + 16777216);
    EXPECT_EQ(engine::kolorQt(engine::kolorRGB(10, 20, 30)), QColor(10, 20, 30));
    // The background constant has no colour of its own and resolves to the fallback passed in.
    EXPECT_EQ(engine::kolorQt(engine::kolor::Tlo, Qt::yellow), QColor(Qt::yellow));
    EXPECT_EQ(engine::kolorQt(engine::kolor::Niebieski), QColor(0, 0, 255));
}

TEST_F(Drawing, PrintObjectThatIsNoPrinterDrawsByItself) {
    auto p = page();
    RecordingTarget preview(false, false);
    engine::pageSession().oDruk = &preview;
    // With the print object built as (false, false), the page draws onto it and the page's own
    // recorder stays empty.
    p->Prost({0, 0}, {100, 100});
    p->Tekst({0, 0}, 0, 36, "a");
    EXPECT_TRUE(rec.ops.empty());
    EXPECT_EQ(preview.texts(), QStringList{"a"});

    RecordingTarget printer(true, false);
    engine::pageSession().oDruk = &printer;
    // With (true, false), the print object gets nothing and drawing falls back to the page's own
    // target.
    p->Prost({0, 0}, {100, 100});
    EXPECT_TRUE(printer.ops.empty());
    EXPECT_EQ(rec.of(Op::Box).size(), 1u);
}

// Pages are measured and set in their own family; were the machine without it, fontconfig
// would stand another in and every narrowing of a caption would be worked out in that.
TEST(PageFont, IsOnTheMachineAndResolvesToItself) {
    // Without the family, the rest of the measurements in these tests would be taken in a
    // substitute font.
    EXPECT_TRUE(QFontDatabase::hasFamily(engine::fontFamily())) << engine::fontFamily().toStdString();
    EXPECT_EQ(QFontInfo(engine::referenceFont()).family().toStdString(), engine::fontFamily().toStdString());
}

TEST_F(Drawing, TextFontAndBaselineFollowTheSize) {
    auto p = page();
    double end = 0;
    // The last argument receives where the text ends, in page units.
    p->Tekst({100, 1000}, 0, 36, "Rok", false, false, &end);
    const double h = hOf(*p, 36);
    EXPECT_NEAR(h, 13.7044, 1e-4);
    const auto texts = rec.of(Op::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].font.familyName, "Arial");
    // The recorded font is 0.9 of the device height tall with a character width of a third of it,
    // and the baseline sits h / 5 below the converted point.
    EXPECT_DOUBLE_EQ(texts[0].font.height, 0.9 * h);
    EXPECT_DOUBLE_EQ(texts[0].font.width, h / 3);
    EXPECT_EQ(texts[0].font.codePage, 238);
    expectPoint(texts[0].a, {100 * 800.0 / 2100, 1000 * 1123.0 / 2950 + h / 5});
    const double tw = engine::measureWith(texts[0].font, "Rok").width();
    EXPECT_GT(tw, 0);
    // The end is the start plus the measured device width converted back to page units (× 2100 /
    // 800).
    EXPECT_NEAR(end, 100 + tw * 2100 / 800, 1e-9);
}

TEST_F(Drawing, EmptyTextIsOneSpace) {
    auto p = page();
    double end = 0;
    p->Tekst({100, 1000}, 0, 36, "", false, false, &end);
    // An empty string is drawn and measured as a single space, so the returned end still moves
    // forward.
    EXPECT_EQ(rec.texts(), QStringList{" "});
    EXPECT_NEAR(end - 100, p->TekstWielkosc(" ", 36), 1e-9);
}

TEST_F(Drawing, AlignmentWithinTheWidthAndAroundAPoint) {
    auto p = page();
    const double x = 500 * 800.0 / 2100;
    double end = 0;
    // Right alignment with no width ends the text at the point: it starts at x − tw, and the
    // returned end is that start, not the right edge.
    p->Tekst({500, 1000}, 0, 36, "Kwota", true, false, &end);
    const double tw = rec.measureText("Kwota").width();
    EXPECT_NEAR(rec.of(Op::Text)[0].a.x(), x - tw, 1e-9);
    EXPECT_NEAR(end, (x - tw) * 2100 / 800, 1e-9);

    rec.clear();
    // Centring with width 0 centres on the point; with width 400 the text is centred inside that
    // width.
    p->Tekst({500, 1000}, 0, 36, "Kwota", false, true);
    EXPECT_NEAR(rec.of(Op::Text)[0].a.x(), x - tw / 2, 1e-9);

    rec.clear();
    p->Tekst({500, 1000}, 400, 36, "Kwota", false, true);
    EXPECT_NEAR(rec.of(Op::Text)[0].a.x(), x + (400 * 800.0 / 2100 - tw) / 2, 1e-9);
}

TEST_F(Drawing, LongTextIsNarrowedStepByStepUntilItFits) {
    // At zoom 3, 120 W characters are far wider than 1745 units, so the character width is lowered
    // from h / 3 one unit at a time. The width used is the first that fits, since one unit more no
    // longer fits, and the height is never changed.
    auto p = page(3.0);
    const QString text = QString(120, u'W');
    p->Tekst({0, 1000}, 1745, 36, text);
    const auto texts = rec.of(Op::Text);
    ASSERT_EQ(texts.size(), 1u);
    const double h = hOf(*p, 36);
    const double w = 1745 * p->wX / 2100;
    const double c = texts[0].font.width;
    EXPECT_LT(c, h / 3);
    EXPECT_DOUBLE_EQ(h / 3 - c, std::round(h / 3 - c)); // whole steps of one
    EXPECT_LE(engine::measureWith(texts[0].font, text).width(), w);
    engine::FontSpec wider = texts[0].font;
    wider.width += 1;
    EXPECT_GT(engine::measureWith(wider, text).width(), w);
    EXPECT_DOUBLE_EQ(texts[0].font.height, 0.9 * h);
}

TEST_F(Drawing, TextThatNeverFitsKeepsTheLastWidthTried) {
    auto p = page();
    // A width of 10 cannot be met by any character width, and the narrowing stops with a width of
    // at least 1 and below 2.
    p->Tekst({0, 1000}, 10, 36, "Bardzo długi tekst, który nie zmieści się nigdy");
    const double c = rec.of(Op::Text)[0].font.width;
    EXPECT_GE(c, 1);
    EXPECT_LT(c, 2);
}

TEST_F(Drawing, PositionBoxAndCaption) {
    auto p = page();
    // Draws two boxes, the first in the background colour, and a caption 10 units in and 50 up
    // from the box corner.
    p->FPole({1200, 2000}, {400, 80}, QStringLiteral("4. Rok"));
    const auto boxes = rec.of(Op::Box);
    ASSERT_EQ(boxes.size(), 2u);
    expectPoint(boxes[0].a, p->doUrzadzenia({1200, 2000}));
    expectPoint(boxes[0].b, p->doUrzadzenia({1600, 2080}));
    EXPECT_EQ(rec.ops[0].foreground, engine::kolor::Tlo);
    const auto texts = rec.of(Op::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "4. Rok");
    expectPoint(texts[0].a, p->doUrzadzenia({1210, 2050}) + QPointF(0, hOf(*p, 36) / 5));

    rec.clear();
    p->FPole({1200, 2000}, {400, 80});
    EXPECT_TRUE(rec.of(Op::Text).empty());
}

// Boxes of a choice row: filled ones and outlined ones, in order.
struct Marks {
    std::vector<QPointF> filledCentres;
    int outlined = 0;
};

// Tracks the foreground of the latest colour change, so a filled box counts as a mark only when
// blue ink is in force; every outlined box counts as an empty choice.
Marks marks(const RecordingTarget& rec) {
    Marks m;
    long fg = 0;
    for (const Op& op : rec.ops) {
        if (op.kind == Op::Colors) fg = op.foreground;
        if (op.kind != Op::Box) continue;
        if (op.mode == BoxMode::Outline)
            ++m.outlined;
        else if (fg == engine::kolor::Niebieski)
            m.filledCentres.push_back((op.a + op.b) / 2);
    }
    return m;
}

TEST_F(Drawing, ChoiceRowMarksTheChosenBox) {
    auto p = page();
    const QPointF d = p->doUrzadzenia({300, 1000});
    const double w = p->szerokoscUrzadzenia(600);
    const double h = hOf(*p, 40);
    // Box centres are spread evenly from the left edge to the right edge of the width: with 3
    // options at 0, w/2 and w, so "2" lands in the middle. With 2 options "2" is at the right
    // edge.
    p->Wybor({300, 1000}, {600, 40}, "2", 3);
    Marks m = marks(rec);
    ASSERT_EQ(m.filledCentres.size(), 1u);
    expectPoint(m.filledCentres[0], {d.x() + w / 2, d.y() + h / 2});
    // The marked box is not outlined, so one mark leaves two outlines, and an unmatched value
    // leaves all three.
    EXPECT_EQ(m.outlined, 2);

    for (const char* none : {"-1", "", "4", "0"}) {
        rec.clear();
        p->Wybor({300, 1000}, {600, 40}, none, 3);
        m = marks(rec);
        EXPECT_TRUE(m.filledCentres.empty()) << none;
        EXPECT_EQ(m.outlined, 3) << none;
    }
    rec.clear();
    p->Wybor({300, 1000}, {600, 40}, "2", 2);
    m = marks(rec);
    ASSERT_EQ(m.filledCentres.size(), 1u);
    expectPoint(m.filledCentres[0], {d.x() + w, d.y() + h / 2});
}

TEST_F(Drawing, SingleBoxIsMarkedOnlyForOne) {
    auto p = page();
    // Only the text "1" marks the single box; "0", an empty text and "2" each leave one outline.
    p->WyborO({300, 1000}, {0, 40}, "1");
    EXPECT_EQ(marks(rec).filledCentres.size(), 1u);
    for (const char* text : {"0", "", "2"}) {
        rec.clear();
        p->WyborO({300, 1000}, {0, 40}, text);
        EXPECT_TRUE(marks(rec).filledCentres.empty()) << text;
        EXPECT_EQ(marks(rec).outlined, 1) << text;
    }
}

TEST_F(Drawing, StruckWordHasALineAQuarterHeightAboveTheBaseline) {
    auto p = page();
    // The strike-out runs h / 4 from the text's y and is exactly as long as the word; the last
    // argument 0 draws the word without a line.
    p->WyborS({300, 1000}, 500, 40, "nie", 1);
    const auto texts = rec.of(Op::Text);
    const auto lines = rec.of(Op::Line);
    ASSERT_EQ(texts.size(), 1u);
    ASSERT_EQ(lines.size(), 1u);
    const double h = hOf(*p, 40);
    EXPECT_NEAR(lines[0].a.y(), texts[0].a.y() + h / 4, 1e-9);
    EXPECT_NEAR(lines[0].b.x() - lines[0].a.x(), rec.measureText("nie").width(), 1e-9);

    rec.clear();
    p->WyborS({300, 1000}, 500, 40, "nie", 0);
    EXPECT_TRUE(rec.of(Op::Line).empty());
}

TEST_F(Drawing, AlternativesStrikeEveryOptionThatDoesNotApply) {
    auto p = page();
    const QStringList list{"1. ", "PESEL", " / ", "NIP", " (niepotrzebne skreślić)"};
    // A line is taken to strike a text when it starts at the same x as that text.
    auto struck = [&](const QString& text, bool editable) {
        rec.clear();
        p->WyborNP({300, 1000}, 0, 40, text, list, editable);
        EXPECT_EQ(rec.texts(), list);
        QStringList r;
        const auto texts = rec.of(Op::Text);
        for (const Op& line : rec.of(Op::Line))
            for (const Op& t : texts)
                if (std::abs(t.a.x() - line.a.x()) < 1e-9) r << t.text;
        return r;
    };
    // The value picks the alternative kept: "0" and an empty text strike the fourth part, "1" the
    // second, and any other value strikes both. A field that cannot be edited strikes nothing, and
    // an empty list draws nothing.
    EXPECT_EQ(struck("0", true), QStringList{"NIP"});
    EXPECT_EQ(struck("1", true), QStringList{"PESEL"});
    EXPECT_EQ(struck("", true), QStringList{"NIP"});
    EXPECT_EQ(struck("7", true), (QStringList{"PESEL", "NIP"}));
    EXPECT_TRUE(struck("0", false).isEmpty());
    rec.clear();
    p->WyborNP({300, 1000}, 0, 40, "0", {}, true);
    EXPECT_TRUE(rec.ops.empty());
}

// The row of alternatives keeps to the field's width: narrowed when wider, as drawn when it
// fits or when no width is given.
TEST_F(Drawing, AlternativesNarrowToTheFieldsWidth) {
    auto p = page(8); // at a printer's resolution, where narrowing is fine-grained
    const QStringList list{"1. ", "Identyfikator podatkowy NIP", " / ", "numer PESEL", " (niepotrz.skreślić) podatnika"};
    // Device width of the drawn row, from the first text's start to the last one's end.
    const auto row = [&](double width) {
        rec.clear();
        p->WyborNP({300, 1000}, width, 36, "0", list, true);
        const auto texts = rec.of(Op::Text);
        EXPECT_EQ(texts.size(), std::size_t(list.size()));
        return texts.back().a.x() + engine::measureWith(texts.back().font, texts.back().text).width() -
               texts.front().a.x();
    };
    // Width 0 gives the row's natural width, and a width wider than needed changes nothing.
    const double natural = row(0);
    EXPECT_DOUBLE_EQ(row(2000), natural);
    const double half = natural / 2 * p->pX / p->wX;
    // Half the natural width, in page units, must be met without narrowing below 80 % of it.
    const double narrowed = row(half);
    EXPECT_LE(narrowed, p->szerokoscUrzadzenia(half) + 1e-9);
    EXPECT_GT(narrowed, p->szerokoscUrzadzenia(half) * 0.8) << "narrowed no more than needed";
    // The strike-out still runs under the alternative it strikes.
    const auto lines = rec.of(Op::Line);
    ASSERT_EQ(lines.size(), 1u);
    // With "0" the fourth part is struck, as in the test before.
    const Op pesel = rec.of(Op::Text)[3];
    EXPECT_NEAR(lines[0].a.x(), pesel.a.x(), 1e-9);
}

// x of the centre of each drawn character, in cell units of `unit` from the comb's left edge.
std::vector<double> centres(const RecordingTarget& rec, double left, double unit) {
    std::vector<double> r;
    for (const Op& t : rec.of(Op::Text)) {
        const double w = engine::measureWith(t.font, t.text).width();
        // Centre of the character less the comb's left edge, divided by the cell width.
        r.push_back((t.a.x() + w / 2 - left) / unit);
    }
    return r;
}

TEST_F(Drawing, CombCellsAndLines) {
    auto p = page();
    const QPointF d = p->doUrzadzenia({300, 1000});
    const double h = hOf(*p, 50);
    const double u = p->szerokoscUrzadzenia(330) / 3;
    // Three cells of 110 page units each. Every cell has three lines: a base at h / 10 under the
    // text's y, and ticks ending at h / 5, which gives 9 lines. Spaces are drawn as characters, so
    // "7" is centred in the third cell at 2.5.
    p->TekstPola({300, 1000}, 330, 50, "  7", 3, 0);
    const auto lines = rec.of(Op::Line);
    ASSERT_EQ(lines.size(), 9u);
    expectPoint(lines[0].a, {d.x(), d.y() + h / 10});
    expectPoint(lines[0].b, {d.x() + u, d.y() + h / 10});
    expectPoint(lines[2].b, {d.x() + u, d.y() + h / 5});
    const auto texts = rec.of(Op::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2].text, "7");
    EXPECT_NEAR(centres(rec, d.x(), u)[2], 2.5, 1e-9);
    EXPECT_NEAR(texts[2].a.y(), d.y() + h / 5, 1e-9);

    rec.clear();
    p->TekstPola({300, 1000}, 400, 50, "123456", 4, 0);
    // Text longer than the comb is cut to the number of cells.
    EXPECT_EQ(rec.texts(), (QStringList{"1", "2", "3", "4"}));
    rec.clear();
    // The last flag drops the comb lines but keeps the characters; a comb of 0 cells draws nothing
    // at all.
    p->TekstPola({300, 1000}, 400, 50, "123", 3, 0, true);
    EXPECT_TRUE(rec.of(Op::Line).empty());
    EXPECT_EQ(rec.texts().size(), 3);
    rec.clear();
    p->TekstPola({300, 1000}, 400, 50, "123", 0, 0);
    EXPECT_TRUE(rec.of(Op::Line).empty());
    EXPECT_TRUE(rec.of(Op::Text).empty());
}

TEST_F(Drawing, CombCaret) {
    auto p = page();
    const QPointF d = p->doUrzadzenia({300, 1000});
    const double u = p->szerokoscUrzadzenia(330) / 3;
    // The caret position p puts "|" before the p-th character: 1 before "1", and 4, one past the
    // end, after "3". Past the text, the caret stands alone in its own cell.
    p->TekstPola({300, 1000}, 330, 50, "123", 3, 1);
    auto texts = rec.of(Op::Text);
    EXPECT_EQ(texts[0].text, "|1");
    // The start is worked out for the character alone.
    EXPECT_NEAR(texts[0].a.x(), d.x() + u / 2 - rec.measureText("1").width() / 2, 1e-9);
    rec.clear();
    p->TekstPola({300, 1000}, 330, 50, "123", 3, 4);
    EXPECT_EQ(rec.texts(), (QStringList{"1", "2", "3|"}));
    rec.clear();
    p->TekstPola({300, 1000}, 550, 50, "12", 5, 3);
    EXPECT_EQ(rec.texts(), (QStringList{"1", "2", "|"}));
    EXPECT_NEAR(rec.of(Op::Text)[2].a.x(), d.x() + 2.5 * p->szerokoscUrzadzenia(550) / 5, 1e-9);
}

TEST_F(Drawing, DateCombsLeaveHalfCellGapsBetweenGroups) {
    auto p = page();
    const QPointF d = p->doUrzadzenia({300, 1000});
    const double u = p->szerokoscUrzadzenia(450) / 9;
    // Eight digits fill 9 cell widths: two half-cell gaps separate day, month and year, so the
    // centres run 0.5, 1.5, then 3, 4, then 5.5 to 8.5.
    p->TekstData({300, 1000}, 450, 50, "01032019", 0);
    const auto c = centres(rec, d.x(), u);
    const std::vector<double> expected{0.5, 1.5, 3, 4, 5.5, 6.5, 7.5, 8.5};
    ASSERT_EQ(c.size(), expected.size());
    for (std::size_t i = 0; i < c.size(); ++i)
        EXPECT_NEAR(c[i], expected[i], 1e-9);
    // Base segments: 0-1, 1-2, 2.5-3.5, 3.5-4.5, 5-6 ...: none over the gaps.
    std::vector<std::pair<double, double>> base;
    const auto lines = rec.of(Op::Line);
    // Each digit draws three lines, and the first of each three is its base segment.
    for (std::size_t i = 0; i < lines.size(); i += 3)
        base.emplace_back((lines[i].a.x() - d.x()) / u, (lines[i].b.x() - d.x()) / u);
    ASSERT_EQ(base.size(), 8u);
    EXPECT_NEAR(base[1].second, 2, 1e-9);
    EXPECT_NEAR(base[2].first, 2.5, 1e-9);
    EXPECT_NEAR(base[3].second, 4.5, 1e-9);
    EXPECT_NEAR(base[4].first, 5, 1e-9);

    rec.clear();
    p->TekstData({300, 1000}, 450, 50, "01032019", 9);
    EXPECT_EQ(rec.texts().last(), "9|");
    rec.clear();
    // A short date still draws all eight cells' lines (8 × 3 = 24) but only its own digits.
    p->TekstData({300, 1000}, 450, 50, "0103", 0);
    EXPECT_EQ(rec.texts().size(), 4);
    EXPECT_EQ(rec.of(Op::Line).size(), 24u);

    rec.clear();
    const double um = p->szerokoscUrzadzenia(325) / 6.5;
    // A month and year comb has 6 digits in 6.5 cells, with a single half-cell gap after the
    // month.
    p->TekstDataM({300, 1000}, 325, 50, "032019", 0);
    const auto cm = centres(rec, d.x(), um);
    const std::vector<double> expectedM{0.5, 1.5, 3, 4, 5, 6};
    ASSERT_EQ(cm.size(), expectedM.size());
    for (std::size_t i = 0; i < cm.size(); ++i)
        EXPECT_NEAR(cm[i], expectedM[i], 1e-9);
    rec.clear();
    p->TekstDataM({300, 1000}, 325, 50, "032019", 7);
    EXPECT_EQ(rec.texts().last(), "9|");
}

} // namespace
