// The two 2018 PIT/B pages against the 2018 record: each slot filled once with the position the
// record binds, each field in its box and every text fitting; who may type; zeros and answers
// shown; the blocks' extent and the page furniture of the 2018 style.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pitb/2018/pages/PitBPages.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

using testsupport::Binding;
using testsupport::Built;

Built build(int page) {
    return testsupport::buildPage({pitb::ZrobPitB2018, pitb::ZrobPitB2018_2}, page, editions::edition2018());
}

TEST(PitB2018Pages, FieldsMatchTheRecordAndLieInTheirBoxes) {
    const struct {
        int page, fields, first, last; // positions first to last on slots 1 up
    } cases[] = {{1, 29, 1, 29}, {2, 28, 30, 57}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Built b = build(c.page);
        EXPECT_EQ(b.page->ilPole, c.fields);
        testsupport::expectMatchesRecord(
            b, testsupport::recordBindings(editions::registerForms2018, QStringLiteral("PITB"), c.page, 1, 1,
                                           QStringLiteral("PIT36"), editions::edition2018()));
        std::map<int, Binding> bindings;
        for (int p = c.first; p <= c.last; ++p)
            bindings[p - c.first + 1] = {p, 1};
        EXPECT_EQ(testsupport::builtBindings(b), bindings);
        testsupport::expectCaptionsNumber(b, c.first, c.last);
    }
}

// What the computation always writes takes no typing: the year, the count, each income or
// loss and part D; the taxpayer's parts of a partnership stay open.
TEST(PitB2018Pages, WhoMayTypeAndWhatShows) {
    const struct {
        int page;
        std::set<int> readOnly; // positions
    } cases[] = {{1, {2, 3, 12, 18, 28, 29}}, {2, {39, 40, 50, 51, 52, 53, 54, 55}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        const Built b = build(c.page);
        const int first = c.page == 1 ? 1 : 30;
        for (int slot = 1; slot <= b.page->ilPole; ++slot) {
            const engine::CPole* f = b.page->pole(slot);
            ASSERT_NE(f, nullptr);
            const int position = first + slot - 1;
            EXPECT_EQ(f->editable, !c.readOnly.contains(position)) << position;
            EXPECT_EQ(f->zerowpis, position >= 52 && position <= 55) << position;
            EXPECT_EQ(f->tresc, position >= 56 ? QStringLiteral("2") : QString()) << position;
        }
    }
}

// Block C.1 ends where page 1's grey body does; on page 2 blocks C.2 and C.3 leave 1225 for
// part D, whose boxes stand on 865 and part E's on 670, the bottom of the grey body.
TEST(PitB2018Pages, TheBlocksAndPartsStandWhereTheFormHasThem) {
    const struct {
        int page, slot;
        QRectF box;
    } cases[] = {
        {1, 7, {QPointF(235, 1790), QPointF(1235, 1870)}},   // B.1 kind of activity
        {1, 15, {QPointF(235, 1320), QPointF(1930, 1400)}},  // B.2 place
        {1, 19, {QPointF(235, 785), QPointF(1335, 915)}},    // C.1 name
        {1, 23, {QPointF(235, 545), QPointF(1930, 705)}},    // C.1 place
        {1, 29, {QPointF(1650, 280), QPointF(1930, 360)}},   // C.1 last amount
        {2, 11, {QPointF(1650, 1980), QPointF(1930, 2060)}}, // C.2 last amount
        {2, 22, {QPointF(1650, 1225), QPointF(1930, 1305)}}, // C.3 last amount
        {2, 26, {QPointF(1507, 865), QPointF(1930, 1055)}},  // 55
        {2, 27, {QPointF(235, 670), QPointF(1085, 800)}},    // 56
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << "/" << c.slot);
        const Built b = build(c.page);
        const engine::PageLayout::Field& f = testsupport::noted(b, c.slot);
        ASSERT_GE(f.box, 0);
        EXPECT_EQ(b.layout.boxes[std::size_t(f.box)].normalized(), c.box.normalized());
    }
    const struct {
        int page;
        QRectF body;
    } bodies[] = {{1, {QPointF(165, 280), QPointF(1930, 2295)}}, {2, {QPointF(165, 670), QPointF(1930, 2735)}}};
    for (const auto& c : bodies) {
        const Built b = build(c.page);
        EXPECT_TRUE(std::any_of(b.layout.boxes.begin(), b.layout.boxes.end(),
                                [&](const QRectF& r) { return r.normalized() == c.body.normalized(); }))
            << c.page;
    }
}

TEST(PitB2018Pages, HeadingsAndFooters) {
    const struct {
        int page;
        std::vector<const char*> texts;
    } cases[] = {
        {1,
         {"PIT/B", "(16)", "1/2", "B.2. DANE DOTYCZĄCE DZIAŁALNOŚCI GOSPODARCZEJ",
          "C.1. DANE DOTYCZĄCE DOCHODÓW/STRAT PODATNIKA Z UDZIAŁU W SPÓŁCE", "DALEJ ''DZIAŁALNOŚCIĄ GOSPODARCZĄ'' 1)"}},
        {2,
         {"PIT/B", "(16)", "2/2", "C.2.1. DANE DOTYCZĄCE SPÓŁKI", "C.3.1. DANE DOTYCZĄCE SPÓŁKI",
          "E. INFORMACJE DODATKOWE", "4)", "52.", "55."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Built b = build(c.page);
        const QStringList texts = testsupport::drawnTexts(b);
        for (const char* t : c.texts)
            EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                [](const QString& t) { return t.startsWith(QStringLiteral("DRUKOWANYMI LITERAMI")); }))
            << "the 2018 banner's second line";
    }
}

} // namespace
