// Each PIT-37 page against the PIT-37 record: the slots the page fills are exactly the page
// fields the record binds, to the same positions and sub-fields, and every field lies in the
// box drawn for it.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "forms/engine/page/Formularz.h"
#include "returns/pit37/2019/Pit37Rok.h"
#include "returns/pit37/Pit37Record.h"
#include "returns/pit37/2019/pages/Pit37Pages.h"

#include <gtest/gtest.h>

namespace {

using Builder = std::unique_ptr<engine::Formularz> (*)(engine::TXGrupaZakladek*, engine::ZakladkaStrony*,
                                                       pit37::UstawieniaStron, engine::PageLayout*);

struct PageCase {
    int strona;
    Builder zrob;
    int pola;
};

const PageCase kStrony[] = {{1, pit37::ZROBPIT37, 39},
                            {2, pit37::ZROBPIT37_2, 70},
                            {3, pit37::ZROBPIT37_3, 26},
                            {4, pit37::ZROBPIT37_4, 22}};

using testsupport::Built;
using testsupport::drawnTexts;

Built build(const PageCase& c, pit37::UstawieniaStron u) {
    if (!u.edycja) u.edycja = &editions::edition2019();
    return testsupport::build([&](engine::PageLayout* l) { return c.zrob(nullptr, nullptr, u, l); });
}

class Pit37Page : public ::testing::TestWithParam<PageCase> {};

TEST_P(Pit37Page, FieldsMatchTheRecordAndLieInTheirBoxes) {
    const PageCase& c = GetParam();
    for (int nSklada : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "strona " << c.strona << ", składa " << nSklada);
        Built b = build(c, {.wspolnie = nSklada == 2, .dodatkoweSumatory = true});
        EXPECT_EQ(b.page->ilPole, c.pola);
        testsupport::expectMatchesRecord(
            b, testsupport::recordBindings(pit37::registerPit37, QStringLiteral("PIT37"), c.strona, nSklada));
    }
}

TEST_P(Pit37Page, DrawsThePaperFormWithItsPageNumber) {
    const PageCase& c = GetParam();
    Built b = build(c, {});
    const QStringList texts = drawnTexts(b);
    EXPECT_TRUE(texts.contains(QStringLiteral("PIT-37"))) << "strona " << c.strona;
    EXPECT_TRUE(texts.contains(QStringLiteral("%1/4").arg(c.strona))) << "strona " << c.strona;
}

TEST(Pit37Page2, NotesNameEachPersonsOwnLowerPositions) {
    Built b = build(kStrony[1], {});
    const QStringList texts = drawnTexts(b);
    for (const char* t : {"W poz.45 należy wykazać przychody, do", "których w poz.46 podatnik stosuje 50%",
                          "w art. 13 pkt 8 ustawy, w poz. 56 koszty", "których w poz.96 małżonek stosuje 50%",
                          "W poz.88 należy wykazać przychody, z"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
}

// Footnote 3) is one paragraph: its short last line is set as narrow as the lines above it.
TEST(Pit37Page3, FootnoteLinesShareOneGlyphWidth) {
    Built b = build(kStrony[2], {});
    std::vector<double> widths;
    for (const auto& op : testsupport::drawnTextOps(b))
        if (op.text.startsWith(QString::fromUtf8("Należy wpisać kwotę składek")) ||
            op.text.startsWith(QString::fromUtf8("który zawarł związek małżeński")))
            widths.push_back(op.font.width);
    ASSERT_EQ(widths.size(), 2u);
    EXPECT_EQ(widths[0], widths[1]);
}

// What the settlement mode and the additional-totals switch decide: who may type a field and
// which totals window it opens. Page 2's windows follow the record's numbering (positions 57
// to 63 open windows 14 and 15; the lower boxes of row 3 open none).
using testsupport::FieldCase;

const FieldCase kPola[] = {
    {1, 9, false, false, false, 0},  // way of taxation: the computation writes it
    {1, 9, true, false, true, 0},
    {1, 11, false, false, false, 0}, // spouse's art. 29 ust. 4
    {1, 28, false, false, false, 0}, // spouse's identification
    {1, 28, true, false, true, 0},
    {2, 5, false, true, true, 10},   // 40
    {2, 10, false, true, true, 11},  // 45
    {2, 20, false, true, true, 0},   // 55
    {2, 22, false, true, true, 14},  // 57
    {2, 26, false, true, true, 14},  // 61
    {2, 27, false, true, true, 15},  // 62
    {2, 29, false, true, true, 16},  // 64
    {2, 5, false, false, true, 0},   // switch off: no window
    {2, 7, false, true, false, 0},   // 42 is computed
    {2, 38, false, true, false, 0},  // 73, spouse not joint
    {2, 38, true, true, true, 20},
    {2, 55, true, true, true, 24},   // 90
    {2, 2, false, true, false, 0},   // 37
    {3, 1, false, false, true, 1},   // 106
    {3, 2, false, false, false, 0},  // 107
    {3, 2, true, false, true, 1},
    {3, 12, true, false, true, 2},   // 117
    {3, 14, false, false, true, 0},  // 119 is typed in every mode
    {3, 23, true, false, false, 0},  // 128 is computed
    {4, 2, false, false, true, 0},   // 1% amount
};

class Pit37PageField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(Pit37PageField, EditableAndTotalsWindowFollowTheSettlement) {
    const FieldCase& c = GetParam();
    testsupport::expectField(build(kStrony[c.strona - 1], {.wspolnie = c.wspolnie, .dodatkoweSumatory = c.sumatory}), c);
}

INSTANTIATE_TEST_SUITE_P(Fields, Pit37PageField, ::testing::ValuesIn(kPola));

INSTANTIATE_TEST_SUITE_P(Pages, Pit37Page, ::testing::ValuesIn(kStrony));

// The heads of the taxpayer's and spouse's amount columns and their units, side by side on one
// line, as often as each page has them.
TEST(Pit37ColumnHeads, StandSideBySide) {
    const struct {
        int strona, glowki, jednostki;
    } strony[] = {{2, 1, 7}, {3, 3, 3}};
    for (const auto& s : strony) {
        SCOPED_TRACE(s.strona);
        Built b = build(kStrony[s.strona - 1], {});
        testsupport::expectColumnHeads(b, s.glowki, s.jednostki);
    }
}

} // namespace
