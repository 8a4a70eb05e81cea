// The two 2018 PIT/MIT pages against the record the 2018 program declares: fields and bindings,
// each field in its box and all text fitting; the asset blocks' ends; captions restarting at 9
// in every block; the footers of page 1 and page 2.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pitmit/2018/pages/PitMITPage.h"

#include <gtest/gtest.h>

namespace {

using engine::Align;
using engine::PageWriter;
using testsupport::Binding;
using testsupport::Built;

Built buildMit(int strona) {
    return testsupport::buildPage({pitmit::rok2018::ZrobPitMIT, pitmit::rok2018::ZrobPitMIT_2}, strona,
                                  editions::edition2018());
}

std::map<int, Binding> rekordMit(int strona) {
    return testsupport::recordBindings(editions::registerForms2018, QStringLiteral("PITMIT"), strona, 1, 1,
                                       QStringLiteral("PIT36"), editions::edition2018());
}

TEST(PitMIT2018Page, FieldsMatchTheRecordAndLieInTheirBoxes) {
    std::map<int, Binding> strona1{{1, {1, 1}}, {2, {1, 2}}, {3, {1, 3}}, {4, {2, 1}}};
    for (int f = 5; f <= 9; ++f)
        strona1[f] = {f - 1, 1};
    for (int f = 10; f <= 25; ++f)
        strona1[f] = {f - 1, 1};
    for (int f = 26; f <= 41; ++f)
        strona1[f] = {f - 17, 2};
    std::map<int, Binding> strona2;
    for (int f = 1; f <= 16; ++f)
        strona2[f] = {f + 8, 3};
    for (int f = 17; f <= 32; ++f)
        strona2[f] = {f - 8, 4};
    const struct {
        int strona, pol;
        const std::map<int, Binding>& oczekiwane;
    } cases[] = {{1, 41, strona1}, {2, 32, strona2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strona);
        Built b = buildMit(c.strona);
        EXPECT_EQ(b.page->ilPole, c.pol);
        const auto rekord = rekordMit(c.strona);
        EXPECT_EQ(rekord, c.oczekiwane);
        testsupport::expectMatchesRecord(b, rekord);
    }
}

// Each block ends 645 below its top: block 2 at the grey's lower edge 855, block 4 at 1445;
// the mark is a 20 by 20 square; the document number is hidden and not typed.
TEST(PitMIT2018Page, BlocksAndTheirFields) {
    const struct {
        int strona, ostatniePole;
        double dol;
    } konce[] = {{1, 25, 1500}, {1, 41, 855}, {2, 16, 2090}, {2, 32, 1445}};
    for (const auto& c : konce) {
        SCOPED_TRACE(testing::Message() << c.strona << "/" << c.ostatniePole);
        const Built b = buildMit(c.strona);
        const engine::PageLayout::Field& f = testsupport::noted(b, c.ostatniePole);
        ASSERT_GE(f.box, 0);
        EXPECT_EQ(b.layout.boxes[std::size_t(f.box)].normalized().top(), c.dol);
    }
    const Built b2 = buildMit(2);
    const engine::CPole* znak = b2.page->pole(19);
    EXPECT_EQ(znak->typ, 22);
    EXPECT_EQ(QRectF(znak->pos, znak->size), QRectF(QPointF(1700, 1812), QSizeF(20, 20)));
    const Built b1 = buildMit(1);
    EXPECT_EQ(b1.page->pole(4)->typ, -1);
    EXPECT_FALSE(b1.page->pole(4)->editable);
    for (int pole : {10, 11, 13, 14, 25, 26, 41})
        EXPECT_TRUE(b1.page->pole(pole)->editable) << pole;
}

// Captions 9 to 24 in every block, the note naming "poz 11." and the footers: "1/2" at the
// right of page 1, "2/2" at the left of page 2, both "PIT/MIT" "(1)".
TEST(PitMIT2018Page, CaptionsAndFooters) {
    const struct {
        int strona;
        const char* bloki[2];
        double x;
        const char* numer;
    } cases[] = {{1, {"1", "2"}, 1580, "1/2"}, {2, {"3", "4"}, 165, "2/2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strona);
        Built b = buildMit(c.strona);
        const QStringList t = testsupport::drawnTexts(b);
        for (int poz = 10; poz <= 24; ++poz)
            EXPECT_EQ(t.count(QString::number(poz) + u'.'), 2) << poz;
        EXPECT_EQ(t.count(QStringLiteral("W przypadku zaznaczenia kwadratu w poz 11. należy podać zmienioną wartość "
                                         "początkową.")),
                  2);
        for (const char* n : c.bloki)
            EXPECT_EQ(t.count(QStringLiteral("B.%1. NAZWA I WARTOŚĆ ŚRODKA TRWAŁEGO (%1)").arg(QLatin1String(n))), 1);
        const auto ops = testsupport::drawnOps(b);
        const double x = c.x;
        EXPECT_TRUE(testsupport::drewAsAlone(ops, [x](PageWriter& w) { w.box({x, 200}, {x + 350, 240}); }));
        EXPECT_TRUE(testsupport::drewAsAlone(ops, [x](PageWriter& w) {
            w.text({x + 70, 195}, 90, 50, QStringLiteral("PIT/MIT"), Align::Right);
        }));
        EXPECT_TRUE(testsupport::drewAsAlone(ops, [x](PageWriter& w) { w.text({x + 170, 200}, 0, 30, "(1)"); }));
        EXPECT_TRUE(testsupport::drewAsAlone(
            ops, [x, &c](PageWriter& w) { w.text({x + 270, 195}, 0, 50, QString::fromLatin1(c.numer)); }));
    }
}

} // namespace
