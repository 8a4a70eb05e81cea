// The PIT/MIT page against the PIT/MIT record: 31 fields bound as the record declares them and
// lying in their boxes; every asset row captioned 9 and 10; the month grid 11 to 22, January in
// field 20 and December in field 31.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pitmit/2019/PitMITRecord.h"
#include "returns/pitmit/2019/pages/PitMITPage.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Binding;
using testsupport::Built;

// Builds the single PIT/MIT page for the 2019 edition, with both pointer arguments null, through
// the layout pointer that testsupport::build hands in, so the drawn boxes and texts can be checked
// afterwards.
Built buildMit() {
    return testsupport::build([](engine::PageLayout* l) {
        return pitmit::ZrobPitMIT(nullptr, nullptr, {.edycja = &editions::edition2019()}, l);
    });
}

TEST(PitMITPage, FieldsMatchTheRecordAndLieInTheirBoxes) {
    Built b = buildMit();
    EXPECT_EQ(b.page->ilPole, 31);
    // The page's bindings must equal the ones the "PITMIT" record registers for page 1 when
    // attached to PIT36, and every field must lie inside its box.
    testsupport::expectMatchesRecord(
        b, testsupport::recordBindings(pitmit::registerPitMIT, QStringLiteral("PITMIT"), 1, 1, 1, QStringLiteral("PIT36")));
    // Maps each page field number to the Binding(position, sub-field) it fills; at() fails the
    // test outright if a field is unbound.
    const std::map<int, Binding> bound = testsupport::builtBindings(b);
    EXPECT_EQ(bound.at(4), Binding(2, 1)) << "the hidden document number";
    EXPECT_EQ(bound.at(20), Binding(11, 1)) << "January";
    EXPECT_EQ(bound.at(31), Binding(22, 1)) << "December";
    // Asset row k puts position 9 into field 8 + 2k and position 10 into field 9 + 2k, both with
    // sub-field k: k = 1 gives fields 10 and 11, and k = 5 gives fields 18 and 19, so the month
    // fields start at 20.
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(bound.at(8 + 2 * k), Binding(9, k));
        EXPECT_EQ(bound.at(9 + 2 * k), Binding(10, k));
    }
}

TEST(PitMITPage, AssetRowsAndMonthsStandWhereTheFormHasThem) {
    const Built b = buildMit();
    // Row y values step down by 135 per row (2015, 1880, ..., 1475), and both fields of a row
    // share the same y.
    const double wiersze[] = {2015, 1880, 1745, 1610, 1475};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(b.page->pole(8 + 2 * k)->pos.y(), wiersze[k - 1]) << k;
        EXPECT_EQ(b.page->pole(9 + 2 * k)->pos.y(), wiersze[k - 1]) << k;
    }
    for (int m = 1; m <= 12; ++m) {
        const engine::CPole* f = b.page->pole(19 + m);
        // The months fill two rows of six columns: m = 1 gives column 0 and field 20 at (570,
        // 1295), m = 7 wraps to column 0 at y 1185 as field 26, and m = 12 gives column 5 and
        // field 31 at (1720, 1185).
        const int c = (m - 1) % 6;
        EXPECT_EQ(f->pos, QPointF(570 + 230 * c, m <= 6 ? 1295 : 1185)) << m;
        EXPECT_EQ(f->typ, 1);
    }
    const engine::CPole* nr = b.page->pole(4);
    EXPECT_EQ(nr->typ, -1);
    EXPECT_FALSE(nr->editable);
    EXPECT_FALSE(b.page->pole(5)->editable) << "the year is the set's";
    EXPECT_FALSE(b.page->pole(6)->editable) << "the number of copies is counted";
    EXPECT_EQ(b.page->pole(6)->dl, 2);
    EXPECT_EQ(b.page->pole(10)->dl, 400);
}

TEST(PitMITPage, EveryAssetRowIsCaptionedNineAndTen) {
    Built b = buildMit();
    const QStringList texts = testsupport::drawnTexts(b);
    // Each of the five asset rows repeats captions 9 and 10, so each count is 5, while each block
    // heading carries its own number and appears once.
    EXPECT_EQ(texts.count(QStringLiteral("9. Nazwa środka trwałego / środków trwałych")), 5);
    EXPECT_EQ(texts.count(QStringLiteral("10. Liczba")), 5);
    for (int k = 1; k <= 5; ++k) {
        const QString n = QString::number(k);
        EXPECT_EQ(texts.count(QStringLiteral("B.") + n + QStringLiteral(". OKREŚLENIE ŚRODKA TRWAŁEGO / ŚRODKÓW TRWAŁYCH (") + n + u')'), 1);
    }
    for (int p = 11; p <= 22; ++p)
        EXPECT_EQ(texts.count(QString::number(p) + u'.'), 1) << p;
    EXPECT_EQ(texts.count(QStringLiteral("I")), 1);
    EXPECT_EQ(texts.count(QStringLiteral("XII")), 1);
    EXPECT_EQ(texts.count(QStringLiteral("2. Nr dokumentu")), 1);
    EXPECT_EQ(texts.count(QStringLiteral("3. Status")), 1);
    EXPECT_EQ(texts.count(QStringLiteral("1/1")), 1);
}

} // namespace
