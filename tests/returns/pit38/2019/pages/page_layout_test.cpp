// Each PIT-38 page against the PIT-38 record: the slots the page fills are exactly the page
// fields the record binds, every field lies in the box drawn for it, and the captions number
// the positions as the paper form does.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pit38/2019/Pit38Record.h"
#include "returns/pit38/2019/pages/Pit38Pages.h"

#include <gtest/gtest.h>

namespace {

using Builder = std::unique_ptr<engine::Formularz> (*)(engine::TXGrupaZakladek*, engine::ZakladkaStrony*,
                                                       pit38::UstawieniaStron, engine::PageLayout*);

struct PageCase {
    int strona;
    Builder zrob;
    int pola;
    int pierwszyNumer, ostatniNumer; // the position numbers the page's captions run through
};

const PageCase kStrony[] = {{1, pit38::ZrobPit38, 35, 2, 33}, {2, pit38::ZrobPit38_2, 33, 34, 66}, {3, pit38::ZrobPit38_3, 3, 67, 69}};

const PageCase& strona(int n) {
    return *std::find_if(std::begin(kStrony), std::end(kStrony), [n](const PageCase& c) { return c.strona == n; });
}

using testsupport::Built;
using testsupport::drawnTexts;

Built build(const PageCase& c) {
    return testsupport::build([&](engine::PageLayout* l) { return c.zrob(nullptr, nullptr, {}, l); });
}

class Pit38Page : public ::testing::TestWithParam<PageCase> {};

TEST_P(Pit38Page, FieldsMatchTheRecordAndLieInTheirBoxes) {
    const PageCase& c = GetParam();
    testsupport::expectPageMatchesRecordInEveryMode(c.zrob, pit38::registerPit38, QStringLiteral("PIT38"),
                                                    c.strona, c.pola);
}

// Every position of the page is captioned, in order, and none of the next page's.
TEST_P(Pit38Page, CaptionsNumberThePositionsWithoutGaps) {
    const PageCase& c = GetParam();
    Built b = build(c);
    testsupport::expectCaptionsNumber(b, c.pierwszyNumer, c.ostatniNumer);
    EXPECT_TRUE(drawnTexts(b).contains(QStringLiteral("%1/3").arg(c.strona)));
}

// No PIT-38 field opens the foreign-income worksheet or a side calculator.
TEST_P(Pit38Page, NoFieldOpensACalculator) {
    Built b = build(GetParam());
    for (int n = 1; n <= b.page->ilPole; ++n)
        EXPECT_TRUE(b.page->pole(n)->sumator == 0 || b.page->pole(n)->sumator == 2) << n;
}

INSTANTIATE_TEST_SUITE_P(Pages, Pit38Page, ::testing::ValuesIn(kStrony));

// A field of the page as the builder leaves it.
struct FieldCase {
    int strona, pole;
    int typ;
    bool editable, zerowpis;
    int sumator;
};

const FieldCase kPola[] = {
    {1, 4, -1, false, false, 0}, // document number, hidden
    {1, 5, 1, false, false, 0},  // the year
    {1, 22, 3, true, false, 0},  // PIT-8C revenue
    {1, 23, 3, true, false, 0},
    {1, 24, 3, true, false, 2}, // other revenue and costs: totals window 2
    {1, 25, 3, true, false, 2},
    {1, 26, 3, false, false, 0},
    {1, 29, 3, false, false, 0},
    {1, 30, 3, true, false, 0},  // past losses
    {1, 31, 3, false, false, 0}, // tax base
    {1, 32, 1, true, false, 0},  // rate in percent
    {1, 33, 3, false, false, 0},
    {1, 34, 3, true, false, 0}, // tax paid abroad: typed, no window
    {1, 35, 1, false, true, 0}, // tax due
    {2, 4, 3, false, false, 0},  // 37, computed
    {2, 7, 1, true, false, 0},   // 40, rate
    {2, 10, 1, false, true, 0},  // 43, tax due
    {2, 11, 3, true, false, 0},  // 44, typed, no calculator
    {2, 12, 3, true, false, 0},  // 45, typed, no calculator
    {2, 14, 3, false, true, 0},  // 47
    {2, 15, 3, false, true, 0},  // 48
    {2, 16, 3, true, false, 0},  // 49, January
    {3, 1, 1, false, false, 0}, // PIT/ZG count, computed
    {3, 2, 1, true, false, 0},  // signature
    {3, 3, 0, true, false, 0},  // proxy
};

class Pit38Field : public ::testing::TestWithParam<FieldCase> {};

TEST_P(Pit38Field, AsThePaperFormHasIt) {
    const FieldCase& c = GetParam();
    Built b = build(strona(c.strona));
    const engine::CPole* f = b.page->pole(c.pole);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->typ, c.typ);
    EXPECT_EQ(f->editable, c.editable);
    EXPECT_EQ(f->zerowpis, c.zerowpis);
    EXPECT_EQ(f->sumator, c.sumator);
}

INSTANTIATE_TEST_SUITE_P(Fields, Pit38Field, ::testing::ValuesIn(kPola));

TEST(Pit38Page1, YearShowsOneDigitPerBox) {
    Built b = build(strona(1));
    const engine::CPole* rok = b.page->pole(5);
    EXPECT_TRUE(rok->pola);
    EXPECT_EQ(rok->dl, 4);
}

// Where a field of parts C and D sits, and the box it belongs to.
struct PlacementCase {
    int pole;
    QRectF tekst, ramka;
};

const PlacementCase kUlozenie[] = {
    {22, QRectF(750, 1055, 260, 50), QRectF(730, 1050, 300, 80)},
    {35, QRectF(1450, 425, 460, 50), QRectF(1430, 420, 500, 80)},
    {32, QRectF(550, 587, 180, 50), QRectF(530, 580, 250, 80)},
};

TEST(Pit38Page1, AmountFieldsSitInTheirCaptionBoxes) {
    Built b = build(strona(1));
    for (const PlacementCase& c : kUlozenie) {
        SCOPED_TRACE(c.pole);
        const auto it = std::find_if(b.layout.fields.begin(), b.layout.fields.end(),
                                     [&](const engine::PageLayout::Field& f) { return f.slot == c.pole; });
        ASSERT_NE(it, b.layout.fields.end());
        EXPECT_EQ(it->text, c.tekst);
        ASSERT_GE(it->box, 0);
        EXPECT_EQ(b.layout.boxes.at(it->box), c.ramka);
    }
}

// The grey bands: page 2's ends under part K; page 3's under the signatures, the footnotes and
// instructions lying on white below it.
TEST(Pit38Page3, GreyBandEndsUnderTheSignatures) {
    Built b = build(strona(3));
    const auto& boxes = b.layout.boxes;
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), QRectF(165, 2420, 1765, 315)), boxes.end());
    Built b2 = build(strona(2)); // page 2's band ends under part K
    EXPECT_NE(std::find(b2.layout.boxes.begin(), b2.layout.boxes.end(), QRectF(165, 460, 1765, 2275)),
              b2.layout.boxes.end());
    const QStringList t = drawnTexts(b);
    for (const char* s : {"67. PIT/ZG", "68. Podpis podatnika", "69. Imię i nazwisko oraz podpis pełnomocnika",
                          "Pouczenia", "5)"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
}

} // namespace
