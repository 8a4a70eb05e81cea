// Each PIT-28 page against the PIT-28 record: the slots the page fills are exactly the page
// fields the record binds, every field lies in the box drawn for it, and the position boxes
// are numbered without gap.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pit28/2019/Pit28Rok.h"
#include "returns/pit28/2019/pages/Pit28Pages.h"

#include <gtest/gtest.h>

namespace {

using Builder = std::unique_ptr<engine::Formularz> (*)(engine::TXGrupaZakladek*, engine::ZakladkaStrony*,
                                                       pit28::UstawieniaStron, engine::PageLayout*);

struct PageCase {
    int strona;
    Builder zrob;
    int pola;
    int pierwsza, ostatnia; // positions captioned on the page
};

const PageCase kStrony[] = {{1, pit28::ZROBPIT28, 74, 1, 71},
                            {2, pit28::ZROBPIT28_2, 26, 72, 97},
                            {3, pit28::ZROBPIT28_3, 27, 98, 124},
                            {4, pit28::ZROBPIT28_4, 34, 125, 155},
                            {5, pit28::ZROBPIT28_5, 1, 156, 157}};

using testsupport::Built;
using testsupport::drawnTexts;

Built build(const PageCase& c) {
    return testsupport::build([&](engine::PageLayout* l) { return c.zrob(nullptr, nullptr, {}, l); });
}

class Pit28Page : public ::testing::TestWithParam<PageCase> {};

TEST_P(Pit28Page, FieldsMatchTheRecordAndLieInTheirBoxes) {
    const PageCase& c = GetParam();
    for (int nSklada : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "strona " << c.strona << ", składa " << nSklada);
        Built b = build(c);
        EXPECT_EQ(b.page->ilPole, c.pola);
        testsupport::expectMatchesRecord(
            b, testsupport::recordBindings(pit28::registerPit28, QStringLiteral("PIT28"), c.strona, nSklada));
    }
}

TEST_P(Pit28Page, CaptionsEveryPositionOnceWithItsPageNumber) {
    const PageCase& c = GetParam();
    Built b = build(c);
    const QStringList texts = drawnTexts(b);
    // The identifier box's caption is its field's text, not drawn. Every position box is
    // captioned, and none past the page's last position.
    const auto podpisana = [&](int n) {
        const QString numer = QStringLiteral("%1.").arg(n);
        return std::any_of(texts.begin(), texts.end(),
                           [&](const QString& t) { return t == numer || t.startsWith(numer + QLatin1Char(' ')); });
    };
    for (int n = std::max(c.pierwsza, 2); n <= c.ostatnia; ++n)
        EXPECT_TRUE(podpisana(n)) << "strona " << c.strona << ", pozycja " << n;
    EXPECT_FALSE(podpisana(c.ostatnia + 1)) << "strona " << c.strona;
    EXPECT_TRUE(texts.contains(QStringLiteral("%1/5").arg(c.strona))) << "strona " << c.strona;
}

INSTANTIATE_TEST_SUITE_P(Pages, Pit28Page, ::testing::ValuesIn(kStrony));

// Who may type a field as the builder leaves it, and which zeros it shows. Page 1's rate cells
// start locked: the change hook opens them.
struct PoleCase {
    int strona, pole;
    bool editable, zerowpis;
    const char* tresc;
};

const PoleCase kPola[] = {
    {1, 22, false, false, ""}, // row 1 rate cell, until the hook opens it
    {1, 28, false, false, ""}, // row 1 total
    {1, 58, false, false, ""}, // row 6 total
    {1, 59, false, true, ""},  // row 7 share
    {1, 74, false, true, ""},  // row 8 share
    {2, 1, true, false, ""},   // 72
    {2, 3, true, false, ""},   // 74
    {2, 4, false, false, ""},  // 75
    {2, 26, false, false, ""}, // 97
    {3, 12, false, false, ""}, // 109
    {3, 13, true, false, ""},  // 110
    {3, 14, true, false, ""},  // 111
    {3, 15, false, true, ""},  // 112
    {3, 16, true, false, ""},  // 113
    {3, 17, true, false, ""},  // 114
    {3, 18, false, false, ""}, // 115
    {3, 21, false, true, ""},  // 118
    {3, 22, true, false, ""},  // 119
    {3, 24, true, false, ""},  // 121
    {3, 25, true, false, ""},  // 122
    {3, 26, false, true, ""},  // 123
    {3, 27, false, true, ""},  // 124
    {4, 11, true, false, ""},  // 135
    {4, 12, false, false, ""}, // 136, the total
    {4, 13, true, false, ""},  // 137
    {4, 23, true, false, "-1"},
    {4, 24, true, false, "-1"},
    {5, 1, true, false, ""},
};

class Pit28PageField : public ::testing::TestWithParam<PoleCase> {};

TEST_P(Pit28PageField, StartsAsThePaperFormHasIt) {
    const PoleCase& c = GetParam();
    Built b = build(kStrony[c.strona - 1]);
    const engine::CPole* f = b.page->pole(c.pole);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->editable, c.editable);
    EXPECT_EQ(f->zerowpis, c.zerowpis);
    EXPECT_EQ(f->tresc, QString::fromUtf8(c.tresc));
}

INSTANTIATE_TEST_SUITE_P(Fields, Pit28PageField, ::testing::ValuesIn(kPola));

// Only 72 to 74 are typed on page 2.
TEST(Pit28Page2, OnlyTheFirstThreeFieldsAreTyped) {
    Built b = build(kStrony[1]);
    for (int n = 1; n <= 26; ++n)
        EXPECT_EQ(b.page->pole(n)->editable, n <= 3) << n;
}

// The "100%" of part C stands once, in the total column between rows 7 and 8.
TEST(Pit28Page1, HundredPercentStandsBetweenTheShareRows) {
    Built b = build(kStrony[0]);
    int ile = 0;
    for (const auto& op : testsupport::drawnTextOps(b))
        if (op.text == QStringLiteral("100%")) ++ile;
    EXPECT_EQ(ile, 1);
}

} // namespace
