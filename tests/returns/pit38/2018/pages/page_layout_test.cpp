// The two pages of the 2018 PIT-38 on the 2018 page style, against the 2018 record: the slots
// each page fills are exactly the page fields the record binds, every field lies in the box
// drawn for it, the captions number the positions as the 2018 paper form does, and the fields
// are of the kinds it has.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "editions/2018/Edition2018.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pit38/2018/Pit38Record.h"
#include "returns/pit38/2018/pages/Pit38Pages.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Built;
using testsupport::drawnTexts;

struct PageCase {
    int strona;
    int pola;
    int pierwszyNumer, ostatniNumer; // the position numbers the page's captions run through
    const char* numerStrony;
};

const PageCase kStrony[] = {{1, 33, 2, 32, "1/2"}, {2, 25, 33, 58, "2/2"}};

Built build(int strona) {
    return testsupport::buildPage({pit38::rok2018::ZrobPit38, pit38::rok2018::ZrobPit38_2}, strona,
                                  editions::edition2018());
}

class Pit38Page2018 : public ::testing::TestWithParam<PageCase> {};

// In every settlement mode, as the record is declared in each.
TEST_P(Pit38Page2018, FieldsMatchTheRecordAndLieInTheirBoxes) {
    const PageCase& c = GetParam();
    for (int nSklada : {1, 2, 3}) {
        SCOPED_TRACE(nSklada);
        Built b = build(c.strona);
        EXPECT_EQ(b.page->ilPole, c.pola);
        testsupport::expectMatchesRecord(
            b, testsupport::recordBindings(pit38::rok2018::registerPit38_2018, QStringLiteral("PIT38"), c.strona, nSklada,
                                           std::nullopt, std::nullopt, editions::edition2018()));
    }
}

// Every position of the page is captioned, in order, and none of the next page's; the page box
// names the form, its variant and the page.
TEST_P(Pit38Page2018, CaptionsNumberThePositionsAndThePageBoxNamesIt) {
    const PageCase& c = GetParam();
    Built b = build(c.strona);
    testsupport::expectCaptionsNumber(b, c.pierwszyNumer, c.ostatniNumer);
    const QStringList t = drawnTexts(b);
    for (const char* s : {"PIT-38", "(13)", c.numerStrony})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
}

INSTANTIATE_TEST_SUITE_P(Pages, Pit38Page2018, ::testing::ValuesIn(kStrony));

// A field of the page as the builder leaves it.
struct FieldCase {
    int strona, pole;
    int typ;
    bool editable, zerowpis;
    int sumator;
};

const FieldCase kPola[] = {
    {1, 4, -1, false, false, 0}, // 2: document number
    {1, 5, 1, false, false, 0},  // 4: the year
    {1, 7, 20, true, false, 0},  // 6: purpose of filing
    {1, 20, 3, true, false, 0},  // 19: PIT-8C revenue
    {1, 22, 3, true, false, 2},  // 21 and 22: totals window 2
    {1, 23, 3, true, false, 2},
    {1, 24, 3, false, false, 0}, // 23: total revenue
    {1, 27, 3, false, false, 0}, // 26: loss
    {1, 28, 3, true, false, 0},  // 27: losses of earlier years
    {1, 29, 3, false, false, 0}, // 28: tax base
    {1, 30, 1, true, false, 0},  // 29: rate
    {1, 31, 3, false, false, 0}, // 30: tax
    {1, 32, 3, true, false, 1},  // 31: tax paid abroad, the worksheet
    {1, 33, 1, false, true, 0},  // 32: tax due, zero shown
    {2, 1, 3, true, false, 97},  // 33: PIT/X1
    {2, 2, 3, true, false, 99},  // 34: PIT/X2
    {2, 3, 3, true, false, 99},  // 35
    {2, 4, 3, false, true, 0},   // 36
    {2, 5, 3, false, true, 0},   // 37
    {2, 6, 3, true, false, 0},   // 38: January
    {2, 20, 3, true, false, 0},  // 52: the 1%
    {2, 22, 22, true, false, 0}, // 54: consent
    {2, 24, 1, false, false, 0}, // 56: PIT/ZG count, computed
    {2, 25, 0, true, false, 0},  // 58: the proxy
};

class Pit38Field2018 : public ::testing::TestWithParam<FieldCase> {};

TEST_P(Pit38Field2018, AsThePaperFormHasIt) {
    const FieldCase& c = GetParam();
    Built b = build(c.strona);
    const engine::CPole* f = b.page->pole(c.pole);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->typ, c.typ);
    EXPECT_EQ(f->editable, c.editable);
    EXPECT_EQ(f->zerowpis, c.zerowpis);
    EXPECT_EQ(f->sumator, c.sumator);
}

INSTANTIATE_TEST_SUITE_P(Fields, Pit38Field2018, ::testing::ValuesIn(kPola));

// Where fields of the 2018 form sit (text area) and the caption box each belongs to.
struct PlacementCase {
    int strona, pole;
    QRectF tekst, ramka;
};

const PlacementCase kUlozenie[] = {
    {1, 6, QRectF(255, 1905, 1655, 50), QRectF(235, 1900, 1695, 80)},  // 5: the office
    {1, 8, QRectF(255, 1675, 560, 50), QRectF(235, 1670, 600, 80)},    // 7: surname
    {1, 20, QRectF(750, 1125, 260, 50), QRectF(730, 1120, 300, 80)},   // 19
    {1, 27, QRectF(1650, 965, 260, 50), QRectF(1630, 960, 300, 80)},   // 26
    {1, 30, QRectF(550, 657, 180, 50), QRectF(530, 650, 250, 80)},     // 29
    {1, 32, QRectF(1450, 575, 460, 50), QRectF(1430, 570, 500, 80)},   // 31
    {1, 33, QRectF(1450, 495, 460, 50), QRectF(1430, 490, 500, 80)},   // 32
    {2, 1, QRectF(1450, 2600, 460, 50), QRectF(1430, 2595, 500, 80)},  // 33
    {2, 3, QRectF(1450, 2442, 460, 50), QRectF(1430, 2435, 500, 80)},  // 35
    {2, 6, QRectF(540, 2050, 195, 50), QRectF(520, 2045, 235, 80)},    // 38
    {2, 17, QRectF(1715, 1940, 195, 50), QRectF(1695, 1935, 235, 80)}, // 49
    {2, 24, QRectF(255, 1152, 810, 50), QRectF(235, 1145, 1695, 80)},  // 56
    {2, 25, QRectF(855, 1012, 1055, 50), QRectF(835, 1005, 1095, 80)}, // 58
};

TEST(Pit38Pages2018, FieldsSitWhereTheFormHasThem) {
    for (const PlacementCase& c : kUlozenie) {
        SCOPED_TRACE(testing::Message() << "page " << c.strona << " field " << c.pole);
        Built b = build(c.strona);
        const engine::PageLayout::Field& f = testsupport::noted(b, c.pole);
        EXPECT_EQ(f.text, c.tekst);
        ASSERT_GE(f.box, 0);
        EXPECT_EQ(b.layout.boxes.at(f.box), c.ramka);
    }
}

// Page 2's grey band ends under part K; the footnotes and instructions lie on white below it.
TEST(Pit38Pages2018, PageTwoEndsWithFootnotesAndInstructions) {
    Built b = build(2);
    const auto& boxes = b.layout.boxes;
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), QRectF(165, 1005, 1765, 1730)), boxes.end());
    const QStringList t = drawnTexts(b);
    for (const char* s : {"56. PIT/ZG", "57. Podpis podatnika", "58. Imię i nazwisko oraz podpis pełnomocnika",
                          "Pouczenia", "1)", "5)", "E. KWOTA DO ZAPŁATY", "J. INFORMACJE O ZAŁĄCZNIKACH"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
}

} // namespace
