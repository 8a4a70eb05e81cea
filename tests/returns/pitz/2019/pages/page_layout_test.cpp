// Both PIT/Z pages against the PIT/Z record: field n of page 1 shows position n, field j of
// page 2 position 26 + j; every field lies in its box and every text fits; who may type and
// which amounts show a zero; the places and texts the paper form fixes.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pitz/2019/PitZRecord.h"
#include "returns/pitz/2019/pages/PitZPages.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Binding;
using testsupport::Built;

Built build(int strona) {
    return testsupport::buildPage({pitz::ZrobPitZ, pitz::ZrobPitZ_2}, strona);
}

TEST(PitZPages, FieldsMatchTheRecordAndLieInTheirBoxes) {
    for (int strona = 1; strona <= 2; ++strona) {
        SCOPED_TRACE(strona);
        Built b = build(strona);
        EXPECT_EQ(b.page->ilPole, pitz::kPolStrony[strona - 1]);
        std::map<int, Binding> oczekiwane;
        for (int n = 1; n <= pitz::kPolStrony[strona - 1]; ++n)
            oczekiwane[n] = {strona == 1 ? n : 26 + n, 1};
        const auto rekord = testsupport::recordBindings(pitz::registerPitZ, QStringLiteral("PITZ"), strona, 1,
                                                        std::nullopt, QStringLiteral("PIT36"));
        EXPECT_EQ(rekord, oczekiwane);
        testsupport::expectMatchesRecord(b, rekord);
    }
}

// Input only on the NIP, the names and date, revenue and costs of each part, the intellectual
// property amount, the year and the 20%; a zero shows in 18 to 21, 33 and 34, never in 35.
TEST(PitZPages, WhoMayTypeAndWhereAZeroShows) {
    const std::set<int> wpisywane{1, 3, 4, 5, 6, 7, 10, 11, 14, 15, 18, 27, 28, 31, 32};
    const std::set<int> zero{18, 19, 20, 21, 33, 34};
    for (int strona = 1; strona <= 2; ++strona) {
        const Built b = build(strona);
        for (int pole = 1; pole <= pitz::kPolStrony[strona - 1]; ++pole) {
            const int poz = strona == 1 ? pole : 26 + pole;
            SCOPED_TRACE(poz);
            const engine::CPole* f = b.page->pole(pole);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->editable, wpisywane.count(poz) == 1);
            EXPECT_EQ(f->zerowpis, zero.count(poz) == 1);
            EXPECT_EQ(f->sumator, 0);
        }
    }
}

// Places the paper form fixes: boxes and fields of the year, position 18, B.5, position 33 and
// C.3; the labels.
TEST(PitZPages, BoxesAndFieldsStandWhereThePaperFormHasThem) {
    const struct {
        int strona, pole;
        QRectF box;
        QPointF tekst;
    } cases[] = {
        {1, 2, {QPointF(1220, 2255), QPointF(1620, 2335)}, {1340, 2260}},
        {1, 18, {QPointF(1480, 920), QPointF(1930, 1000)}, {1507, 925}},
        {1, 22, {QPointF(235, 390), QPointF(574, 470)}, {255, 395}},
        {1, 26, {QPointF(1591, 390), QPointF(1930, 470)}, {1611, 395}},
        {2, 7, {QPointF(1430, 2185), QPointF(1930, 2265)}, {1490, 2211}},
        {2, 10, {QPointF(235, 1750), QPointF(658.75, 1830)}, {255, 1760}},
        {2, 13, {QPointF(1506.25, 1750), QPointF(1930, 1830)}, {1526.25, 1760}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.strona << "/" << c.pole);
        const Built b = build(c.strona);
        const engine::PageLayout::Field& f = testsupport::noted(b, c.pole);
        ASSERT_GE(f.box, 0);
        const QRectF box = b.layout.boxes[std::size_t(f.box)].normalized();
        EXPECT_NEAR(box.left(), c.box.left(), 0.01);
        EXPECT_NEAR(box.right(), c.box.right(), 0.01);
        EXPECT_NEAR(box.top(), c.box.top(), 0.01);
        EXPECT_NEAR(box.bottom(), c.box.bottom(), 0.01);
        EXPECT_NEAR(std::min(f.text.top(), f.text.bottom()), c.tekst.y(), 0.01);
        EXPECT_NEAR(f.text.left(), c.tekst.x(), 0.01);
    }
}

TEST(PitZPages, TextsAsTheFormHasThemAndPageLabels) {
    const struct {
        int strona;
        QStringList teksty;
    } cases[] = {
        {1,
         {QStringLiteral("INFORMACJA O WYSOKOŚCI DOCHODU (STRATY) Z POZAROLNICZEJ"),
          QStringLiteral("B.4. KWOTY ZWIĘKSZAJĄCE DOCHÓD / ZMNIEJSZAJĄCE STRATĘ Z POZARLONICZEJ"),
          QStringLiteral("DZIAŁALNOŚCI GOSPODARCZEJ  OBJĘTEJ ZWOLNIENIEM NA PODSTAWIE ART. 44"),
          QStringLiteral("\"DZIAŁALNOŚCIĄ GOSPODARCZĄ\" 1)"), QStringLiteral("Dochód objęty zwolnieniem"),
          QStringLiteral("1/2")}},
        {2,
         {QStringLiteral("zł,       gr"), QStringLiteral("31. Rok 3)"), QStringLiteral("Objaśnienia"),
          QStringLiteral("4)"), QStringLiteral("2/2")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strona);
        Built b = build(c.strona);
        const QStringList texts = testsupport::drawnTexts(b);
        for (const QString& t : c.teksty)
            EXPECT_TRUE(texts.contains(t)) << t.toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("PIT/Z")));
        EXPECT_TRUE(texts.contains(QStringLiteral("(8)"))) << "the form's version";
    }
    Built b = build(2);
    EXPECT_EQ(testsupport::drawnTexts(b).count(QStringLiteral("zł,       gr")), 4)
        << "position 32 and 33 to 35";
}

} // namespace
