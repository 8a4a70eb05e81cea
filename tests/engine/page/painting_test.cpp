// Painting a page: the whole page into the bitmap and onto the window or the printer, the
// changed fields only, one field onto the window, and fields drawn by their type.
#include "PageTestSupport.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Sumator.h"
#include "suite/Dialogs.h"
#include "suite/Edition.h"
#include "suite/Trace.h"

using engine::BoxMode;
using engine::CPole;
using engine::Formularz;
using engine::RecordingTarget;
using pagetest::FakeStrip;
using Op = engine::RecordingTarget::Op;

namespace {

QRectF rect(double x1, double y1, double x2, double y2) {
    return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

// Coordinates come from floating division, so each edge is compared within a tolerance rather than
// exactly.
void expectRect(const QRectF& actual, const QRectF& expected) {
    EXPECT_NEAR(actual.left(), expected.left(), 1e-9);
    EXPECT_NEAR(actual.top(), expected.top(), 1e-9);
    EXPECT_NEAR(actual.right(), expected.right(), 1e-9);
    EXPECT_NEAR(actual.bottom(), expected.bottom(), 1e-9);
}

// SetUp also creates the form bitmaps that Rysuj and RysujPole draw into. s is the scroll bar
// thickness used in the expected window rectangles.
class Painting : public ::testing::Test {
  protected:
    void SetUp() override {
        pagetest::resetEngine();
        engine::STWORZBITMAPYFORMULARZY();
        auto d = std::make_unique<suite::ScriptedDialogs>();
        dialogs = d.get();
        previous = suite::setDialogs(std::move(d));
        s = engine::SCROLLGRUBOSC();
    }
    void TearDown() override {
        // The Repaint fixture points oDruk at its own recorder, so it is cleared here before that
        // recorder is destroyed.
        engine::pageSession().oDruk = nullptr;
        suite::setDialogs(std::move(previous));
    }

    // Page 1 of the strip with a background rule and two amount fields.
    std::unique_ptr<Formularz> page(int fields = 2) {
        // Every page is page 1 on tab 1. Tlo counts its runs and draws a single rule from 165 to
        // 1930 at y 200. Field i stands at y 2800 - 100i with text i × 11.
        auto p = std::make_unique<Formularz>(fields, 2100, 2950, 800, 1123, &strip, strip.Zakladka(1));
        p->nr = 1;
        p->Tlo = [this](Formularz& f) {
            ++backgrounds;
            f.Linia({165, 200}, {1930, 200});
        };
        for (int i = 1; i <= fields; ++i)
            p->ustawPole(i, pagetest::textField({200, 2800 - 100.0 * i}, {300, 50}, QString::number(i * 11)));
        return p;
    }
    engine::ImageTarget& bitmap() { return *engine::formBitmaps().oForm(); }

    FakeStrip strip{QSize(1000, 900)};
    int backgrounds = 0;
    double s = 20;
    suite::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<suite::Dialogs> previous;
};

// At scale 1.1, wX is 880, narrower than the 1000-pixel area. The copy starts at the scroll
// offsets (5, 100). On the window, it keeps a 1-pixel border and leaves s for the scroll bars
// along the low y edge and the high x edge.
TEST_F(Painting, WindowShowsTheVisiblePartOfTheBitmapAtTheScrollPosition) {
    engine::session().FormSkala = 1.1;
    auto p = page();
    ASSERT_DOUBLE_EQ(p->wX, 880);
    p->X = 5;
    p->Y = 100;
    RecordingTarget window;
    EXPECT_TRUE(p->Rysuj(&bitmap(), &window, false, true, {0, 0}, {1000, 900}, false));
    const auto copies = window.of(Op::Copy);
    ASSERT_EQ(copies.size(), 1u);
    // The area is wider than the page: the copy is as wide as the page less one pixel.
    expectRect(copies[0].from, rect(5, 100, 5 + 901 - 2 - s, 100 + 900 - 2 - s));
    expectRect(copies[0].to, rect(1, 1 + s, 901 - 1 - s, 900 - 1));
}

// Besides the page copy, the window's surroundings come from the background bitmap at the same
// rectangle. One strip lies right of the page from x 881, and one is the s by s corner.
TEST_F(Painting, SurroundingsComeFromTheBackgroundBitmap) {
    engine::session().FormSkala = 1.1;
    auto p = page();
    engine::pageSession().oBitmapBackground = QImage(1000, 900, QImage::Format_RGB32);
    RecordingTarget window;
    p->Rysuj(&bitmap(), &window, false, true, {0, 0}, {1000, 900}, false);
    const auto copies = window.of(Op::Copy);
    ASSERT_EQ(copies.size(), 3u); // right of the page, the corner square, the page itself
    expectRect(copies[0].to, rect(881, 1 + s, 1000 - s - 1, 899));
    expectRect(copies[0].from, copies[0].to);
    expectRect(copies[1].to, rect(1000 - s, 0, 1000, s));
}

// Rysuj clears in the Tlo colour, fills the wX by wY page, runs Tlo once, then draws the fields.
// Field 1 shows its formatted "11.00". Focused field 2 shows its raw "22", with the caret at
// PoleKursor 3, after both digits.
TEST_F(Painting, FullRenderClearsDrawsTheFormThenTheFieldsWithTheFocusedOneEdited) {
    auto p = page();
    p->aktPole = 2;
    p->PoleKursor = 3;
    p->X = 12;
    p->Y = 300;
    RecordingTarget pageSpace;
    RecordingTarget window;
    window.setMapping({QSizeF(10, 10), QRectF(0, 0, 20, 20)});
    p->Rysuj(&pageSpace, &window, false, true, {0, 0}, {1000, 900}, true);

    ASSERT_GE(pageSpace.ops.size(), 3u);
    EXPECT_EQ(pageSpace.ops[0].foreground, engine::kolor::Tlo);
    EXPECT_EQ(pageSpace.ops[1].mode, BoxMode::Filled);
    EXPECT_EQ(pageSpace.ops[1].b, QPointF(p->wX, p->wY));
    EXPECT_EQ(backgrounds, 1);
    EXPECT_EQ(pageSpace.texts(), (QStringList{"11.00", "22|"}));
    // Field 1 right-aligned in its text area, field 2 (edited) from its left edge.
    const auto texts = pageSpace.of(Op::Text);
    // The right edge of field 1's text area, (200 + 300) page units, converted to device units
    // with the 2100-unit page width.
    const double right = (200 + 300) * p->wX / 2100;
    EXPECT_NEAR(texts[0].a.x() + pageSpace.measureText("11.00").width(), right, 1e-9);
    EXPECT_NEAR(texts[1].a.x(), 200 * p->wX / 2100, 1e-9);
    // Offsets and the window's mapping are as before.
    EXPECT_EQ(p->X, 12);
    EXPECT_EQ(p->Y, 300);
    EXPECT_EQ(window.mapping().pageSize, QSizeF(10, 10));
    EXPECT_EQ(p->oPSForm, &pageSpace);
}

// While printing is in progress, Rysuj returns false and only copies the existing bitmap to the
// window. Neither the background nor the changed field is drawn, and PrzerysujPola also returns
// false.
TEST_F(Painting, WindowPaintDuringPrintingOnlyCopiesTheBitmap) {
    auto p = page();
    p->Rysuj(&bitmap(), nullptr, false, true, {0, 0}, {1000, 900}, true);
    const QImage before = bitmap().bitmap().copy();
    engine::pageSession().WTrakcieDrukowania = true;
    p->pole(1)->tresc = "999";
    RecordingTarget window;
    EXPECT_FALSE(p->Rysuj(&bitmap(), &window, false, true, {0, 0}, {1000, 900}, true));
    EXPECT_EQ(window.of(Op::Copy).size(), 1u);
    EXPECT_EQ(backgrounds, 1);
    EXPECT_EQ(bitmap().bitmap(), before);
    EXPECT_FALSE(p->PrzerysujPola());
}

// Printing clears aktPole, so no focus reaches paper, and skips fields with lDrukuj off. It leaves
// wX and wY at their screen values afterwards.
TEST_F(Painting, PrintingScalesThePageToTheSheetAndCutsTheOuterMargin) {
    auto p = page();
    p->aktPole = 1;
    p->pole(2)->lDrukuj = false;
    RecordingTarget printer(true);
    const QSizeF sheet(4960, 7016);
    EXPECT_TRUE(p->Rysuj(&printer, &printer, true, false, {0, 0}, sheet, true));
    const auto lines = printer.of(Op::Line);
    ASSERT_EQ(lines.size(), 1u);
    // The form's body, 165 to 1930 across, fills the printable width.
    EXPECT_GT(lines[0].a.x(), 0);
    EXPECT_LT(lines[0].a.x(), 0.02 * sheet.width());
    EXPECT_LT(lines[0].b.x(), sheet.width());
    EXPECT_GT(lines[0].b.x(), 0.97 * sheet.width());
    EXPECT_EQ(printer.texts(), QStringList{"11.00"}); // no focus on paper; field 2 is not printed
    EXPECT_EQ(p->aktPole, 0);
    EXPECT_DOUBLE_EQ(p->wX, 800);
    EXPECT_DOUBLE_EQ(p->wY, 1123);
    EXPECT_EQ(p->oPSForm, &printer);

    // A landscape area keeps the page's proportions.
    printer.clear();
    p->Rysuj(&printer, &printer, true, false, {0, 0}, {7016, 4960}, true);
    const double width = printer.of(Op::Line)[0].b.x() - printer.of(Op::Line)[0].a.x();
    // Expected width: the rule's 1765 units, on a page fitted to the 4960 height in the 2100:2950
    // proportion, times the factor 2435/2100, divided by the 2100 page units.
    EXPECT_NEAR(width, 1765 * (4960 * 2100.0 / 2950) * (2435.0 / 2100) / 2100, 1e-6);
}

// With AktSum and FormSum set, the totals window runs its own Tlo. Its bitmap is pasted at XX, YY
// with size wXX by wYY, and XX is 300 page units converted at 800/2100.
TEST_F(Painting, OpenTotalsWindowIsRenderedIntoItsBitmapAndPasted) {
    auto p = page();
    engine::Sumator sum(1, 2100, 2950, 800, 1123, 300, 600, 1, 0, 1000, 500);
    sum.nrglowny = 1;
    sum.ustawPole(1, pagetest::textField({100, 100}, {300, 50}, "5"));
    int sumBackgrounds = 0;
    sum.Tlo = [&](Formularz&) { ++sumBackgrounds; };
    p->AktSum = true;
    p->FormSum = &sum;
    RecordingTarget pageSpace;
    p->Rysuj(&pageSpace, nullptr, false, true, {0, 0}, {1000, 900}, true);
    EXPECT_EQ(sumBackgrounds, 1);
    const auto copies = pageSpace.of(Op::Copy);
    ASSERT_EQ(copies.size(), 1u);
    expectRect(copies[0].to, rect(sum.XX, sum.YY, sum.XX + sum.wXX, sum.YY + sum.wYY));
    EXPECT_NEAR(sum.XX, 300 * 800.0 / 2100, 1e-9);

    // Without a full render only the totals window is rendered again.
    pageSpace.clear();
    p->Rysuj(&pageSpace, nullptr, false, false, {0, 0}, {1000, 900}, false);
    EXPECT_EQ(backgrounds, 1);
    EXPECT_EQ(sumBackgrounds, 2);
    EXPECT_EQ(pageSpace.of(Op::Copy).size(), 1u);
    EXPECT_TRUE(pageSpace.of(Op::Text).empty());
}

// Every primitive goes to oDruk, so the recorder sees field redraws directly.
class Repaint : public Painting {
  protected:
    void SetUp() override {
        Painting::SetUp();
        // Every primitive goes to a print object that draws by itself: here, the recorder.
        engine::pageSession().oDruk = &drawn;
    }
    RecordingTarget drawn;
};

// The second argument names a field drawn even when unchanged, so field 1 appears next to the
// changed field 3. Each drawn field adds two boxes, making four. A third call with nothing changed
// draws nothing.
TEST_F(Repaint, RendersOnlyFieldsWhoseShownTextChangedAndTheFieldAlways) {
    auto p = page(3);
    p->PrzerysujPola(); // first repaint: all fields were built with text
    EXPECT_EQ(drawn.texts(), (QStringList{"11.00", "22.00", "33.00"}));
    drawn.clear();
    p->pole(3)->tresc = "44";
    EXPECT_TRUE(p->PrzerysujPola(false, 1));
    EXPECT_EQ(drawn.texts(), (QStringList{"11.00", "44.00"}));
    EXPECT_TRUE(p->przerysuj);
    // Each over its own background, outlined in the background colour.
    EXPECT_EQ(drawn.of(Op::Box).size(), 4u);
    drawn.clear();
    p->PrzerysujPola();
    EXPECT_TRUE(drawn.ops.empty());
    EXPECT_EQ(p->X, 0); // FormEnd restored the offsets
}

// poptresc keeps the last shown text, capped at 100, and poptrescwpisana the last entry. The entry
// moves from 150 to 170, but the shown text stays "100", so nothing is drawn; the entry record
// still updates.
TEST_F(Repaint, AChangedEntryBehindAnUnchangedCapIsNotRendered) {
    auto p = page(1);
    p->pole(1)->tresc = "150";
    p->pole(1)->ograniczenie = "100";
    p->PrzerysujPola();
    drawn.clear();
    p->pole(1)->tresc = "170";
    p->PrzerysujPola();
    EXPECT_TRUE(drawn.ops.empty());
    EXPECT_EQ(p->pole(1)->poptrescwpisana, "170");
    EXPECT_EQ(p->pole(1)->poptresc, "100");
}

// PrzerysujPola(true) only marks the page. A page whose tab is not selected is skipped and left
// unmarked, unless the third argument forces the drawing.
TEST_F(Repaint, MarkOnlyAndPagesOnOtherTabs) {
    auto p = page();
    EXPECT_TRUE(p->PrzerysujPola(true));
    EXPECT_TRUE(p->przerysuj);
    EXPECT_TRUE(drawn.ops.empty());

    p->przerysuj = false;
    strip.selected = 2;
    EXPECT_TRUE(p->PrzerysujPola());
    EXPECT_FALSE(p->przerysuj);
    EXPECT_TRUE(drawn.ops.empty());
    p->PrzerysujPola(false, 0, true);
    EXPECT_TRUE(p->przerysuj);
    EXPECT_EQ(drawn.texts().size(), 2);
}

class FieldDrawing : public Repaint {
  protected:
    std::unique_ptr<Formularz> pageWith(std::unique_ptr<CPole> field) {
        auto p = std::make_unique<Formularz>(1, 2100, 2950, 800, 1123, nullptr, nullptr);
        p->ustawPole(1, std::move(field));
        return p;
    }
};

// Numbers outside 1 to the field count are ignored, and nothing is added to brakujacePola.
TEST_F(FieldDrawing, NumbersOutOfRangeDrawNothingAndReportNothing) {
    auto p = page();
    for (int n : {0, -1, 3})
        p->RysujPoleEx(n, false, true);
    EXPECT_TRUE(drawn.ops.empty());
    EXPECT_TRUE(engine::pageSession().brakujacePola.isEmpty());
}

// Each empty slot is traced while painting. One failure dialog appears after the event loop runs,
// listing each missing field once even though field 7 was drawn twice.
TEST_F(FieldDrawing, EmptySlotIsTracedAndReportedOnceAfterPainting) {
    suite::Trace::instance().setEnabled(true);
    suite::Trace::instance().setKeepLines(true);
    suite::Trace::instance().takeLines();
    Formularz p(7, 2100, 2950, 800, 1123, nullptr, nullptr);
    p.Rysuj(&drawn, nullptr, false, true, {0, 0}, {1000, 900}, true);
    p.RysujPoleEx(7, false, true);
    EXPECT_TRUE(dialogs->shown.empty()); // nothing pops up while painting
    EXPECT_TRUE(suite::Trace::instance().takeLines().join('\n').contains("Brak pola 7"));
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].kind, suite::ScriptedDialogs::Shown::Failure);
    EXPECT_EQ(dialogs->shown[0].text, "Brak pola 1, 2, 3, 4, 5, 6, 7");
    suite::Trace::instance().setKeepLines(false);
    suite::Trace::instance().setEnabled(false);
}

TEST_F(FieldDrawing, BackgroundRuleByType) {
    struct Case {
        int typ;
        int filled;
        QPointF firstFillCorner;
    };
    // Types 3 and -1 fill from the field's corner and type 23 from the outer frame; -2, 21 and 20
    // fill nothing. The exact fill count is checked only for -2, 21 and 3.
    for (const Case& c : {Case{3, 1, {200, 1000}}, Case{-1, 1, {200, 1000}}, Case{-2, 0, {}}, Case{21, 0, {}},
                          Case{23, 1, {190, 990}}, Case{20, 0, {}}}) {
        auto p = pageWith(pagetest::textField({200, 1000}, {300, 50}, "", c.typ, 3));
        drawn.clear();
        p->RysujPoleEx(1, false, true);
        std::vector<Op> fills, outlines;
        for (const Op& op : drawn.of(Op::Box))
            (op.mode == BoxMode::Filled ? fills : outlines).push_back(op);
        ASSERT_GE(int(fills.size()), c.filled) << c.typ;
        if (c.filled) {
            EXPECT_EQ(fills[0].a, p->doUrzadzenia(c.firstFillCorner)) << c.typ;
        }
        if (c.typ == -2 || c.typ == 21 || c.typ == 3) {
            EXPECT_EQ(int(fills.size()), c.filled) << c.typ;
        }
        // The outer outline in the background colour wipes an old focus frame.
        ASSERT_FALSE(outlines.empty()) << c.typ;
        EXPECT_EQ(outlines[0].a, p->doUrzadzenia({190, 990})) << c.typ;
        // The outer frame runs 10 units beyond the field on each side; 509 and 1059 are the last
        // pixels inside 510 and 1060.
        EXPECT_EQ(outlines[0].b, p->doUrzadzenia({509, 1059})) << c.typ;
        if (c.typ == -2) {
            EXPECT_TRUE(drawn.of(Op::Text).empty());
        }
    }
}

// A date drawn in cells gives 8 single-character texts and 24 lines. Choice field 20 with value
// "2" draws no text and 5 boxes. A cell field being edited puts the caret before the second cell's
// digit.
TEST_F(FieldDrawing, TypeSelectsTheDrawing) {
    auto date = pagetest::textField({200, 1000}, {450, 50}, "01032019", 4, 1);
    date->pola = true;
    auto p = pageWith(std::move(date));
    p->RysujPoleEx(1, false, false);
    EXPECT_EQ(drawn.texts().size(), 8);
    EXPECT_EQ(drawn.of(Op::Line).size(), 24u);

    drawn.clear();
    p = pageWith(pagetest::textField({200, 1000}, {300, 40}, "2", 20, 3));
    p->RysujPoleEx(1, false, false);
    EXPECT_TRUE(drawn.of(Op::Text).empty());
    EXPECT_EQ(drawn.of(Op::Box).size(), 5u); // one marked, two cleared and outlined

    drawn.clear();
    auto comb = pagetest::textField({200, 1000}, {330, 50}, "12", 1, 3);
    comb->pola = true;
    p = pageWith(std::move(comb));
    p->PoleKursor = 2;
    p->RysujPoleEx(1, true, false);
    EXPECT_EQ(drawn.texts(), (QStringList{"1", "|2"}));
}

TEST_F(FieldDrawing, FocusFrameColourAndCopyToTheWindow) {
    struct Case {
        bool action;
        bool editable;
        int sumator;
        bool blocked;
        long colour;
    };
    // The frame colour is green whenever an action is set. An editable field with an unblocked
    // sumator is red; one with a blocked or no sumator is cyan; a read-only field is pink.
    for (const Case& c : {Case{true, false, 0, false, engine::kolor::Zielony},
                          Case{true, true, 97, false, engine::kolor::Zielony},
                          Case{false, true, 97, false, engine::kolor::Czerwony},
                          Case{false, true, 97, true, engine::kolor::Cyjan},
                          Case{false, true, 0, false, engine::kolor::Cyjan},
                          Case{false, false, 0, false, engine::kolor::Rozowy}}) {
        auto field = pagetest::textField({200, 1000}, {300, 50}, "5", 3, -1, c.editable);
        if (c.action) field->bWykonaj = [] {};
        field->sumator = c.sumator;
        field->blokujSumator = c.blocked;
        auto p = pageWith(std::move(field));
        drawn.clear();
        p->RysujPole(&bitmap(), nullptr, {0, 0}, {1000, 900}, 1, true);
        // -100 marks "no frame found yet", so the first outline takes the foreground of the
        // colours set before it.
        long frame = -100;
        long fg = 0;
        for (const Op& op : drawn.ops) {
            if (op.kind == Op::Colors) fg = op.foreground;
            if (op.kind == Op::Box && op.mode == BoxMode::Outline && frame == -100) frame = fg;
        }
        EXPECT_EQ(frame, c.colour) << c.action << c.editable << c.sumator << c.blocked;
    }
}

// The one-field redraw clears the content area of every type but the marks, unlike the
// clearing step of the field drawing; hidden fields get their area and frame, no contents.
TEST_F(FieldDrawing, OneFieldRedrawClearsEveryTypeButTheMarks) {
    const struct {
        int typ;
        bool cleared; // a filled box over the content area
        bool contents;
    } cases[] = {{21, true, true}, {-2, true, false}, {-5, true, false}, {3, true, true},
                 {20, false, true}, {22, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typ);
        auto p = pageWith(pagetest::textField({200, 1000}, {300, 50}, "1", c.typ, 3));
        // The offsets are zero so that doUrzadzenia gives the bitmap coordinates the redraw uses.
        p->X = 0; // as the redraw draws on the bitmap
        p->Y = 0;
        drawn.clear();
        p->RysujPole(&bitmap(), nullptr, {0, 0}, {1000, 900}, 1, true);
        bool cleared = false;
        for (const Op& op : drawn.of(Op::Box))
            cleared |= op.mode == BoxMode::Filled && op.a == p->doUrzadzenia({200, 1000}) &&
                       op.b == p->doUrzadzenia({499, 1049});
        EXPECT_EQ(cleared, c.cleared);
        const auto outlines = std::count_if(drawn.ops.begin(), drawn.ops.end(), [&](const Op& op) {
            return op.kind == Op::Box && op.mode == BoxMode::Outline && op.a == p->doUrzadzenia({190, 990});
        });
        EXPECT_GE(outlines, 1); // the focus frame
        if (!c.contents) {
            EXPECT_TRUE(drawn.of(Op::Text).empty());
            // A hidden type draws exactly the cleared area and the frame.
            EXPECT_EQ(drawn.of(Op::Box).size(), 2u);
        }
    }
}

// A choice or mark field drawn in cells is drawn as the same choice or mark.
TEST_F(FieldDrawing, ChoicesAndMarksIgnoreCells) {
    // Each operation is turned into a line of text, so two drawings can be compared as lists.
    const auto opis = [this] {
        QStringList o;
        for (const Op& op : drawn.ops)
            o << QStringLiteral("%1 %2,%3 %4,%5 %6 %7")
                     .arg(op.kind)
                     .arg(op.a.x())
                     .arg(op.a.y())
                     .arg(op.b.x())
                     .arg(op.b.y())
                     .arg(int(op.mode))
                     .arg(op.text);
        return o;
    };
    for (int typ : {20, 21, 22, 23}) {
        SCOPED_TRACE(typ);
        QStringList bez;
        for (bool pola : {false, true}) {
            auto field = pagetest::textField({200, 1000}, {300, 50}, "2", typ, typ == 20 ? 3 : 1);
            field->pola = pola;
            field->aNiepotrzebneSkreslic = QStringList{"tak", "nie"};
            auto p = pageWith(std::move(field));
            drawn.clear();
            p->RysujPoleEx(1, false, false);
            if (!pola) {
                bez = opis();
                ASSERT_FALSE(bez.isEmpty());
            } else {
                EXPECT_EQ(opis(), bez);
            }
        }
    }
}

TEST_F(FieldDrawing, ExpertModeShowsTheCaretInAReadOnlyFieldButKeepsItsFrame) {
    // Static, so both outlive the set that the session holds until the reset at the end.
    static const suite::Edition edition;
    static const engine::FormRegistry registry;
    // A read-only field is drawn without its caret outside expert mode, even with PoleKursor set.
    auto field = pagetest::textField({200, 1000}, {300, 50}, "5", 0, 10, false);
    auto p = pageWith(std::move(field));
    p->PoleKursor = 2;
    p->RysujPoleEx(1, true, false);
    EXPECT_EQ(drawn.texts(), QStringList{"5"});

    auto set = std::make_shared<engine::FormularzZestawienie>(edition, registry);
    set->lTrybEksperta = true;
    engine::session().oAktywneZestawienie = set;
    drawn.clear();
    p->RysujPole(&bitmap(), nullptr, {0, 0}, {1000, 900}, 1, true);
    EXPECT_EQ(drawn.texts(), QStringList{"5|"});
    // The second colours operation sets the pink frame kept for a read-only field.
    EXPECT_EQ(drawn.of(Op::Colors)[1].foreground, engine::kolor::Rozowy);
    engine::session().oAktywneZestawienie.reset();
}

TEST_F(FieldDrawing, OneFieldIsCopiedToTheWindowClippedToTheVisibleArea) {
    // With no print object, the field is drawn into the bitmap and then copied to the window.
    engine::pageSession().oDruk = nullptr;
    RecordingTarget window;
    window.setMapping({QSizeF(5, 5), QRectF(0, 0, 5, 5)});
    auto field = std::make_unique<CPole>(QPointF(10, 10), QSizeF(100, 50), QPointF(0, 0), QSizeF(210, 59),
                                         "5", 3, -1, false, true, 0);
    auto p = pageWith(std::move(field));
    p->X = 0;
    p->Y = 0;
    const QPointF origPos = p->pole(1)->_pos;
    p->RysujPole(&bitmap(), &window, {0, 0}, {1000, 900}, 1, true);
    auto copies = window.of(Op::Copy);
    ASSERT_EQ(copies.size(), 1u);
    const QPointF u = p->doUrzadzenia({210, 59});
    // The copy covers the field's clickable area, (0, 0) to (210, 59) in device units plus its
    // last pixel. It is shifted by the 1-pixel border and the scroll bar s; neither the window
    // mapping nor _pos changes.
    expectRect(copies[0].to, rect(1, 1 + s, u.x() + 2, u.y() + 2 + s));
    expectRect(copies[0].from, rect(0, 0, u.x() + 1, u.y() + 1));
    EXPECT_EQ(window.mapping().pageSize, QSizeF(5, 5));
    EXPECT_EQ(p->pole(1)->_pos, origPos);

    // Scrolled: the copy ends at the visible edge; scrolled away: nothing is copied.
    window.clear();
    // At X = -900 the copy is clipped at the visible right edge. At X = 500 the field lies outside
    // the view and nothing is copied; X itself is never changed.
    p->X = -900;
    p->RysujPole(&bitmap(), &window, {0, 0}, {1000, 900}, 1, true);
    copies = window.of(Op::Copy);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NEAR(copies[0].to.right(), (1000 - 2 - s - 1) + 1 + 1, 1e-9);
    EXPECT_EQ(p->X, -900);
    window.clear();
    p->X = 500;
    p->RysujPole(&bitmap(), &window, {0, 0}, {1000, 900}, 1, true);
    EXPECT_TRUE(window.of(Op::Copy).empty());
}

TEST_F(FieldDrawing, TotalsWindowCopiesItsWholeBitmap) {
    engine::pageSession().oDruk = nullptr;
    engine::Sumator sum(1, 2100, 2950, 800, 1123, 300, 600, 1, 0, 1000, 500);
    sum.ustawPole(1, pagetest::textField({100, 100}, {300, 50}, "5"));
    RecordingTarget pageSpace;
    sum.X = 7;
    sum.RysujPole(engine::formBitmaps().oFormSum(), &pageSpace, {sum.XX, sum.YY}, {sum.wXX, sum.wYY}, 1,
                  true, true);
    const auto copies = pageSpace.of(Op::Copy);
    ASSERT_EQ(copies.size(), 1u);
    expectRect(copies[0].from, rect(0, 0, sum.wXX, sum.wYY));
    expectRect(copies[0].to, rect(sum.XX, sum.YY, sum.XX + sum.wXX, sum.YY + sum.wYY));
    // After drawing, the totals window's X is 0.
    EXPECT_EQ(sum.X, 0);
}

} // namespace
