// Both PIT/D pages against the PIT/D record: the slots a page fills are exactly the page fields
// the record binds; which slots may be typed by the spouse flag; the interest field alone opens
// the worksheet; the shaded panel ends with the last row; the page number's corner.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pitd/PitDRecord.h"
#include "returns/pitd/pages/PitDPages.h"
#include "returns/pitd/2019/PitDRok.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using testsupport::Built;

Built buildPitD(int strona, bool malzonek) {
    return testsupport::build([&](engine::PageLayout* l) {
        const pitd::UstawieniaStron u{.malzonek = malzonek, .edycja = &editions::edition2019()};
        return strona == 1 ? pitd::ZROBPITD(nullptr, nullptr, u, l) : pitd::ZROBPITD_2(nullptr, nullptr, u, l);
    });
}

TEST(PitDPages, FieldsMatchTheRecordAndLieInTheirBoxes) {
    for (int strona : {1, 2})
        for (bool malzonek : {false, true}) {
            SCOPED_TRACE(testing::Message() << "strona " << strona << ", małżonek " << malzonek);
            Built b = buildPitD(strona, malzonek);
            EXPECT_EQ(b.page->ilPole, strona == 1 ? pitd::kPolStrony1 : pitd::kPolStrony2);
            testsupport::expectMatchesRecord(
                b, testsupport::recordBindings(pitd::registerPitD, QStringLiteral("PITD"), strona, 1));
        }
    // Page 2's slot n shows position 22 + n.
    const Built b = buildPitD(2, true);
    for (const auto& [slot, binding] : testsupport::builtBindings(b))
        EXPECT_EQ(binding, (testsupport::Binding{22 + slot, 1})) << slot;
}

// The computed totals and the year are never typed; the spouse's identifier and identification
// only with a spouse in the set; everything else is open until the window decides.
TEST(PitDPages, ReadOnlySlotsFollowTheSpouseFlag) {
    struct Case {
        int strona;
        bool malzonek;
        std::set<int> tylkoDoOdczytu;
    };
    const Case cases[] = {
        {1, true, {7, 25}},
        {1, false, {4, 5, 6, 7, 11, 12, 13, 25}},
        {2, true, {7}},
        {2, false, {7}},
    };
    for (const Case& c : cases) {
        const Built b = buildPitD(c.strona, c.malzonek);
        for (int n = 1; n <= b.page->ilPole; ++n)
            EXPECT_EQ(b.page->pole(n)->editable, !c.tylkoDoOdczytu.contains(n))
                << "strona " << c.strona << ", małżonek " << c.malzonek << ", pole " << n;
    }
}

TEST(PitDPages, OnlyTheInterestFieldOpensTheWorksheet) {
    for (int strona : {1, 2}) {
        const Built b = buildPitD(strona, true);
        for (int n = 1; n <= b.page->ilPole; ++n)
            EXPECT_EQ(b.page->pole(n)->sumator, strona == 1 && n == pitd::kPoleOdsetek ? pitd::kOknoOdsetek : 0)
                << strona << "/" << n;
    }
}

// The last row closes the shaded panel; the page number stands right on the odd page and left
// on the even one; the captions keep the paper form's spelling.
TEST(PitDPages, PanelEndsWithTheLastRowAndThePageNumberTakesItsCorner) {
    const struct {
        int strona;
        double dolPanelu, gornyPanelu, lewaNumeru;
        const char* naglowek;
    } strony[] = {
        {1, 455, 2300, 1530, "     ZACIĄGNIETEGO NA CELE MIESZKANIOWE"},
        {2, 1455, 2735, 165, "C.2. KWOTA PRZYPADAJACA DO ODLICZENIA OD PODATKU W ROKU PODATKOWYM"},
    };
    for (const auto& s : strony) {
        SCOPED_TRACE(s.strona);
        Built b = buildPitD(s.strona, false);
        const engine::PageLayout::Field& ostatnie = b.layout.fields.back();
        ASSERT_GE(ostatnie.box, 0);
        EXPECT_EQ(b.layout.boxes[std::size_t(ostatnie.box)].normalized().top(), s.dolPanelu);
        const QRectF panel(QPointF(165, s.dolPanelu), QPointF(1930, s.gornyPanelu));
        EXPECT_NE(std::find(b.layout.boxes.begin(), b.layout.boxes.end(), panel), b.layout.boxes.end());

        bool numer = false;
        for (const auto& op : testsupport::drawnOps(b))
            numer = numer || (op.kind == engine::RecordingTarget::Op::Box &&
                              op.a.x() == s.lewaNumeru * b.page->wX / 2100 && op.a.y() == 200 * b.page->wY / 2950);
        EXPECT_TRUE(numer);
        const QStringList teksty = testsupport::drawnTexts(b);
        EXPECT_TRUE(teksty.contains(QStringLiteral("%1/2").arg(s.strona)));
        EXPECT_TRUE(teksty.contains(QString::fromUtf8(s.naglowek)));
    }
}

} // namespace
