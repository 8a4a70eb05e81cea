// Each PIT-36 page against the PIT-36 record: the slots the page fills are exactly the page
// fields the record binds, to the same positions and sub-fields, every field lies in the box
// drawn for it, and the captions carry the numbers the record gives the fields.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "forms/engine/page/Formularz.h"
#include "returns/pit36/2019/Pit36Rok.h"
#include "returns/pit36/Pit36Record.h"
#include "returns/pit36/2019/pages/Pit36Pages.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Built;
using testsupport::drawnTexts;

Built build(int strona, pit36::UstawieniaStron u) {
    if (!u.edycja) u.edycja = &editions::edition2019();
    return testsupport::build(
        [&](engine::PageLayout* l) { return pit36::kBudowniczowie[strona - 1](nullptr, nullptr, u, l); });
}

class Pit36Page : public ::testing::TestWithParam<int> {};

TEST_P(Pit36Page, FieldsMatchTheRecordAndLieInTheirBoxes) {
    const int strona = GetParam();
    for (int nSklada : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "strona " << strona << ", składa " << nSklada);
        Built b = build(strona, {.wspolnie = nSklada == 2, .dodatkoweSumatory = true});
        EXPECT_EQ(b.page->ilPole, pit36::kPolStron[strona - 1]);
        testsupport::expectMatchesRecord(
            b, testsupport::recordBindings(pit36::registerPit36, QStringLiteral("PIT36"), strona, nSklada));
    }
}

// Every box a field of position p stands in is captioned "p." (or begins with it).
TEST_P(Pit36Page, EachFieldStandsInTheBoxCaptionedWithItsPosition) {
    const int strona = GetParam();
    Built b = build(strona, {});
    const QStringList texts = drawnTexts(b);
    for (const engine::PageLayout::Field& f : b.layout.fields) {
        if (f.recordPosition <= 2) continue; // the identifier boxes caption themselves through their fields
        const QString numer = QString::number(f.recordPosition) + QLatin1Char('.');
        const bool found =
            std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.startsWith(numer); });
        EXPECT_TRUE(found) << "strona " << strona << " pozycja " << f.recordPosition;
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("PIT-36"))) << "strona " << strona;
    EXPECT_TRUE(texts.contains(QStringLiteral("%1/8").arg(strona))) << "strona " << strona;
}

INSTANTIATE_TEST_SUITE_P(Pages, Pit36Page, ::testing::Range(1, 9));

// Pages 3 to 7 show their positions in order: field k is position offset + k (page 7's last
// two fields are both lines of 463).
TEST(Pit36PageOrder, FieldKShowsTheKthPositionOfThePage) {
    const struct {
        int strona, przesuniecie, pol;
    } strony[] = {{3, 110, 83}, {4, 193, 40}, {5, 233, 112}, {6, 345, 57}, {7, 402, 60}};
    for (const auto& s : strony) {
        const Built b = build(s.strona, {});
        for (const engine::PageLayout::Field& f : b.layout.fields) {
            if (f.slot > s.pol) continue;
            EXPECT_EQ(f.recordPosition, s.przesuniecie + f.slot) << s.strona << ":" << f.slot;
        }
    }
}

// The printed numbers of the income tables: page 3 continues E.1 at 111 and numbers E.2 from
// 120, and the notes name each table's own sub-row positions.
TEST(Pit36IncomeTable, NotesNameEachTablesOwnPositions) {
    Built b2 = build(2, {});
    const QStringList p2 = drawnTexts(b2);
    for (const char* t :
         {"W poz.68 należy wykazać przychody, do", "których w poz.69 podatnik stosuje 50%",
          "W poz. 89 należy wykazać przychody z umów", "w poz. 90 koszty uzyskania dotyczące tych",
          "których w poz. 102 podatnik stosuje 50% koszty", "Poz. 78 wypełniają podatnicy, którzy",
          "E.1. DOCHODY I STRATY PODATNIKA", "Rodzaj przychów"})
        EXPECT_TRUE(p2.contains(QString::fromUtf8(t))) << t;
    Built b3 = build(3, {});
    const QStringList p3 = drawnTexts(b3);
    for (const char* t :
         {"W poz.125 należy wykazać przychody, do", "których w poz.126 małżonek stosuje 50%",
          "których w poz. 159 podatnik stosuje 50% koszty", "Poz. 135 wypełniają podatnicy, którzy",
          "E.2. DOCHODY I STRATY MAŁŻONKA", "111.", "176.", "185. Straty z lat ubiegłych (wymienić źródła):"})
        EXPECT_TRUE(p3.contains(QString::fromUtf8(t))) << t;
    // Page 3 repeats neither E.1's title nor its column heads.
    EXPECT_FALSE(p3.contains(QStringLiteral("E.1. DOCHODY I STRATY PODATNIKA")));
    EXPECT_FALSE(p3.contains(QStringLiteral("Źródła przychodów")));
}

// Who may type a field and which window it opens, by settlement and the additional-totals switch.
using testsupport::FieldCase;

const FieldCase kPola[] = {
    {1, 9, false, false, false, 0}, // way of taxation
    {1, 9, true, false, true, 0},
    {1, 11, false, false, false, 0}, // spouse's art. 29 ust. 4
    {1, 28, false, false, true, 0},  // spouse's identification: always typed
    {2, 2, false, false, false, 0},  // spouse's part C tick
    {2, 2, true, false, true, 0},
    {2, 23, true, false, false, 0},  // position 58: opened by the computation only
    {2, 26, false, false, false, 0}, // spouse's exempt revenue
    {2, 29, false, true, true, 10},  // 63: revenue, window 10 with the switch on
    {2, 29, false, false, true, 0},
    {2, 31, false, true, false, 0}, // 65: income, computed
    {2, 43, false, true, true, 13}, // 77: business advance
    {2, 40, false, true, false, 0}, // 74: business costs come from the annexes
    {3, 2, false, true, true, 22},  // 112: row 10 costs, window 22 even alone on page 3
    {3, 10, false, true, false, 0}, // 120: spouse not joint
    {3, 10, true, true, true, 50},
    {3, 75, false, false, true, 7},  // 185: sources of losses
    {3, 78, false, false, true, 3},  // 188
    {3, 79, false, false, false, 0}, // 189 not joint
    {3, 79, true, false, true, 3},
    {3, 81, true, false, true, 5},   // 191
    {3, 82, true, false, false, 0},  // 192 computed
    {4, 2, true, false, false, 0},   // 195 computed in every mode
    {4, 6, false, false, false, 0},  // 199 spouse not joint
    {4, 29, false, false, true, 2},  // 222
    {4, 30, false, false, false, 0}, // 223 not joint
    {4, 30, true, false, true, 2},
    {4, 34, false, false, true, 1},  // 227
    {4, 37, false, false, true, 4},  // 230
    {4, 40, true, false, true, 6},   // 233
    {5, 9, false, false, true, 0},   // 242: January advance
    {5, 39, true, false, false, 0},  // 272: the year's total
    {5, 61, false, false, false, 0}, // 294: spouse's January, not joint
    {5, 61, true, false, true, 0},
    {6, 2, false, false, false, 0},  // 347
    {6, 9, false, false, false, 97}, // 354 keeps the flat-rate calculator
    {6, 11, false, false, false, 0}, // 356
    {6, 11, true, false, true, 99},
    {6, 6, false, false, true, 0},   // 351
    {7, 1, false, false, false, 0},  // 403: spouse's interest
    {7, 13, false, false, true, 0},  // 415
    {7, 43, false, false, false, 0}, // 445: counted
    {7, 59, false, false, false, 0}, // 461: the computation's
    {8, 2, false, false, true, 0},   // spouse's account tick in every mode
};

class Pit36PageField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(Pit36PageField, EditableAndTotalsWindowFollowTheSettlement) {
    const FieldCase& c = GetParam();
    testsupport::expectField(build(c.strona, {.wspolnie = c.wspolnie, .dodatkoweSumatory = c.sumatory}), c);
}

INSTANTIATE_TEST_SUITE_P(Fields, Pit36PageField, ::testing::ValuesIn(kPola));

// The heads of the taxpayer's and spouse's amount columns and their units, side by side on one
// line, as often as each page has them.
TEST(Pit36ColumnHeads, StandSideBySide) {
    const struct {
        int strona, glowki, jednostki;
    } strony[] = {{2, 2, 7}, {3, 1, 1}, {4, 0, 4}, {6, 1, 1}};
    for (const auto& s : strony) {
        SCOPED_TRACE(s.strona);
        Built b = build(s.strona, {});
        testsupport::expectColumnHeads(b, s.glowki, s.jednostki);
    }
}

} // namespace
