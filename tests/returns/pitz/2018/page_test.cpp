// The two 2018 PIT/Z pages against the 2018 record: each slot filled once with the position the
// record binds, each field in its box and every text fitting; who may type and where a zero
// shows; B.4's split third column; the texts and furniture of the 2018 form.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pitz/2018/pages/PitZPages.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using testsupport::Binding;
using testsupport::Built;

Built build(int page) {
    return testsupport::buildPage({pitz::ZrobPitZ2018, pitz::ZrobPitZ2018_2}, page, editions::edition2018());
}

TEST(PitZ2018Pages, FieldsMatchTheRecordAndLieInTheirBoxes) {
    const struct {
        int page, fields, first, last; // positions first to last on slots 1 up
    } cases[] = {{1, 22, 1, 22}, {2, 13, 23, 35}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Built b = build(c.page);
        EXPECT_EQ(b.page->ilPole, c.fields);
        std::map<int, Binding> bindings;
        for (int p = c.first; p <= c.last; ++p)
            bindings[p - c.first + 1] = {p, 1};
        const auto record = testsupport::recordBindings(editions::registerForms2018, QStringLiteral("PITZ"), c.page, 1,
                                                        std::nullopt, QStringLiteral("PIT36"), editions::edition2018());
        EXPECT_EQ(record, bindings);
        testsupport::expectMatchesRecord(b, record);
        testsupport::expectCaptionsNumber(b, c.first, c.last);
    }
}

// Typed: the NIP, the names and date, B.2 and B.3, the year and the 20 %, C.3; a zero shows
// only in 29 and 30.
TEST(PitZ2018Pages, WhoMayTypeAndWhereAZeroShows) {
    const std::set<int> typed{1, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 27, 28, 32, 33, 34, 35};
    const std::set<int> zero{29, 30};
    for (int page = 1; page <= 2; ++page) {
        const Built b = build(page);
        for (int slot = 1; slot <= b.page->ilPole; ++slot) {
            const int position = page == 1 ? slot : 22 + slot;
            SCOPED_TRACE(position);
            const engine::CPole* f = b.page->pole(slot);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->editable, typed.contains(position));
            EXPECT_EQ(f->zerowpis, zero.contains(position));
        }
    }
}

// Field boxes where the paper form has them: the year, B.1's first, B.4's income over its
// exempt income with the loss beside them, the year of the exemption and C.3's last.
TEST(PitZ2018Pages, BoxesStandWhereThePaperFormHasThem) {
    const struct {
        int page, slot;
        QRectF box;
    } cases[] = {
        {1, 2, {QPointF(1230, 2200), QSizeF(380, 50)}},
        {1, 6, {QPointF(250, 1565), QSizeF(403, 130)}},
        {1, 20, {QPointF(1092, 795), QSizeF(404, 50)}},
        {1, 21, {QPointF(1516, 715), QSizeF(404, 130)}},
        {1, 22, {QPointF(1092, 715), QSizeF(404, 50)}},
        {2, 5, {QPointF(1440, 2250), QSizeF(230, 50)}},
        {2, 7, {QPointF(1480, 2191), QSizeF(440, 50)}},
        {2, 13, {QPointF(1516, 1715), QSizeF(404, 130)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << "/" << c.slot);
        const Built b = build(c.page);
        const engine::CPole* f = b.page->pole(c.slot);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(QRectF(f->_pos, f->_size), c.box);
    }
}

TEST(PitZ2018Pages, TextsAndFooters) {
    const struct {
        int page;
        std::vector<const char*> texts;
    } cases[] = {
        {1,
         {"PIT/Z", "(7)", "1/2", "''DZIAŁALNOŚCIĄ GOSPODARCZĄ'' 1)", "20. Dochód", "21. Strata",
          "22. Dochód objęty zwolnieniem", "a w poz. 21 sumę kwot z poz. 13 i 17."}},
        {2,
         {"PIT/Z", "(7)", "2/2", "C. DANE DOTYCZĄCE DOLICZENIA NA PODSTAWIE ART. 44 UST. 7F USTAWY", "27. Rok 3)",
          "Dochód z działalności gospodarczje po doliczeniu na podstawie art. 44 ust. 7f ustawy", "zł,       gr"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Built b = build(c.page);
        const QStringList texts = testsupport::drawnTexts(b);
        for (const char* t : c.texts)
            EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
        EXPECT_FALSE(texts.contains(QStringLiteral("Objaśnienia")));
    }
}

} // namespace
