// The two pages of the 2018 PIT-39 on the 2018 page style, against the 2018 record: the slots
// each page fills are exactly the page fields the record binds (page 1's document number last),
// every field lies in the box drawn for it, the captions number the positions as the 2018 paper
// form does, and the fields are of the kinds and at the places it has.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "editions/2018/Edition2018.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pit39/2018/Pit39Record.h"
#include "returns/pit39/2018/pages/Pit39Pages.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Built;
using testsupport::drawnTexts;

struct PageCase {
    int strona;
    int pola;
    int pierwszyNumer, ostatniNumer; // the position numbers the page's captions run through
    const char* numerStrony;
    QRectF tlo; // the page's grey body
};

const PageCase kStrony[] = {{1, 30, 2, 29, "1/2", QRectF(165, 795, 1765, 1505)},
                            {2, 25, 30, 55, "2/2", QRectF(165, 975, 1765, 1760)}};

Built build(int strona) {
    return testsupport::buildPage({pit39::rok2018::ZrobPit39, pit39::rok2018::ZrobPit39_2}, strona,
                                  editions::edition2018());
}

class Pit39Page2018 : public ::testing::TestWithParam<PageCase> {};

// In every settlement mode, as the record is declared in each.
TEST_P(Pit39Page2018, FieldsMatchTheRecordAndLieInTheirBoxes) {
    const PageCase& c = GetParam();
    for (int nSklada : {1, 2, 3}) {
        SCOPED_TRACE(nSklada);
        Built b = build(c.strona);
        EXPECT_EQ(b.page->ilPole, c.pola);
        testsupport::expectMatchesRecord(
            b, testsupport::recordBindings(pit39::rok2018::registerPit39_2018, QStringLiteral("PIT39"), c.strona, nSklada,
                                           std::nullopt, std::nullopt, editions::edition2018()));
    }
}

// Every position of the page is captioned, in order, and none of the next page's; the page box
// names the form, its variant and the page; the grey body ends where the paper form's does.
TEST_P(Pit39Page2018, CaptionsNumberThePositionsAndThePageBoxNamesIt) {
    const PageCase& c = GetParam();
    Built b = build(c.strona);
    testsupport::expectCaptionsNumber(b, c.pierwszyNumer, c.ostatniNumer);
    const QStringList t = drawnTexts(b);
    for (const char* s : {"PIT-39", "(8)", c.numerStrony})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    const auto& boxes = b.layout.boxes;
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), c.tlo), boxes.end());
}

INSTANTIATE_TEST_SUITE_P(Pages, Pit39Page2018, ::testing::ValuesIn(kStrony));

// A field of the page as the builder leaves it.
struct FieldCase {
    int strona, pole;
    int typ;
    bool editable, zerowpis;
    int sumator;
};

const FieldCase kPola[] = {
    {1, 30, -1, false, false, 0}, // 2: document number, the last field
    {1, 4, 1, false, false, 0},   // 4: the year
    {1, 6, 20, true, false, 0},   // 6: purpose of filing
    {1, 19, 0, true, false, 0},   // 19: post office
    {1, 20, 3, true, false, 2},   // 20 and 21: totals window 2
    {1, 21, 3, true, false, 2},
    {1, 22, 3, true, false, 0},   // 22: depreciation
    {1, 23, 3, false, false, 0},  // 23: income
    {1, 24, 3, false, false, 0},  // 24: loss
    {1, 25, 3, true, false, 0},   // 25: exempt income
    {1, 26, 1, false, false, 0},  // 26: tax base, whole złoty
    {1, 27, 3, false, false, 0},  // 27: tax
    {1, 28, 3, true, false, 1},   // 28: tax paid abroad, the worksheet
    {1, 29, 1, false, true, 0},   // 29: tax due, zero shown
    {2, 1, 3, true, false, 97},   // 30: PIT/X1
    {2, 2, 3, true, false, 99},   // 31: PIT/X2
    {2, 3, 3, true, false, 99},   // 32
    {2, 4, 3, false, true, 0},    // 33
    {2, 5, 3, false, true, 0},    // 34: amount to pay
    {2, 6, 3, true, false, 0},    // 35: January
    {2, 20, 3, true, false, 0},   // 49: the 1%
    {2, 22, 22, true, false, 0},  // 51: consent
    {2, 24, 1, false, false, 0},  // 53: PIT/ZG count, computed
    {2, 25, 0, true, false, 0},   // 55: the proxy
};

class Pit39Field2018 : public ::testing::TestWithParam<FieldCase> {};

TEST_P(Pit39Field2018, AsThePaperFormHasIt) {
    const FieldCase& c = GetParam();
    Built b = build(c.strona);
    const engine::CPole* f = b.page->pole(c.pole);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->typ, c.typ);
    EXPECT_EQ(f->editable, c.editable);
    EXPECT_EQ(f->zerowpis, c.zerowpis);
    EXPECT_EQ(f->sumator, c.sumator);
}

INSTANTIATE_TEST_SUITE_P(Fields, Pit39Field2018, ::testing::ValuesIn(kPola));

// Where fields of the 2018 form sit (text area) and the caption box each belongs to.
struct PlacementCase {
    int strona, pole;
    QRectF tekst, ramka;
};

const PlacementCase kUlozenie[] = {
    {1, 30, QRectF(1275, 2660, 415, 50), QRectF(1265, 2655, 665, 80)}, // 2: in the office-use area
    {1, 5, QRectF(255, 2077, 1655, 50), QRectF(235, 2070, 1695, 80)},  // 5: the office
    {1, 7, QRectF(255, 1845, 560, 50), QRectF(235, 1840, 600, 80)},    // 7: surname
    {1, 19, QRectF(1370, 1605, 540, 50), QRectF(1350, 1600, 580, 80)}, // 19: post office
    {1, 20, QRectF(700, 1295, 210, 50), QRectF(680, 1265, 250, 105)},  // 20
    {1, 24, QRectF(1700, 1295, 210, 50), QRectF(1680, 1265, 250, 105)}, // 24
    {1, 25, QRectF(1450, 1120, 460, 50), QRectF(1430, 1115, 500, 80)}, // 25
    {1, 29, QRectF(1450, 800, 460, 50), QRectF(1430, 795, 500, 80)},   // 29
    {2, 1, QRectF(1450, 2600, 460, 50), QRectF(1430, 2595, 500, 80)},  // 30
    {2, 3, QRectF(1450, 2442, 460, 50), QRectF(1430, 2435, 500, 80)},  // 32
    {2, 5, QRectF(1450, 2280, 460, 50), QRectF(1430, 2275, 500, 80)},  // 34
    {2, 24, QRectF(255, 1127, 1655, 50), QRectF(235, 1120, 1695, 80)}, // 53
    {2, 25, QRectF(855, 982, 1055, 50), QRectF(835, 975, 1095, 80)},   // 55
};

TEST(Pit39Pages2018, FieldsSitWhereTheFormHasThem) {
    for (const PlacementCase& c : kUlozenie) {
        SCOPED_TRACE(testing::Message() << "page " << c.strona << " field " << c.pole);
        Built b = build(c.strona);
        const engine::PageLayout::Field& f = testsupport::noted(b, c.pole);
        EXPECT_EQ(f.text, c.tekst);
        ASSERT_GE(f.box, 0);
        EXPECT_EQ(b.layout.boxes.at(f.box), c.ramka);
    }
}

// Page 1 of 2018 carries the instructions and the office wizard on 5; page 2 ends with the
// footnotes 1) to 3) and no instructions; the signature (54) is a box without a field.
TEST(Pit39Pages2018, InstructionsOnPageOneFootnotesOnPageTwo) {
    Built p1 = build(1);
    const QStringList t1 = drawnTexts(p1);
    for (const char* s : {"Pouczenia", "A. MIEJSCE I CEL SKŁADANIA ZEZNANIA", "19. Poczta", "C. DOCHÓD / STRATA",
                          "Do dnia 30 kwietnia roku następującego po roku podatkowym."})
        EXPECT_TRUE(t1.contains(QString::fromUtf8(s))) << s;
    EXPECT_TRUE(bool(p1.page->pole(5)->bWykonaj));
    Built p2 = build(2);
    const QStringList t2 = drawnTexts(p2);
    for (const char* s : {"1)", "3)", "53. PIT/ZG", "54. Podpis podatnika", "E. KWOTA DO ZAPŁATY",
                          "(po zaokrągleniu do pełnych złotych 3))"})
        EXPECT_TRUE(t2.contains(QString::fromUtf8(s))) << s;
    for (const char* s : {"Pouczenia", "4)"})
        EXPECT_FALSE(t2.contains(QString::fromUtf8(s))) << s;
    for (const engine::PageLayout::Field& f : p2.layout.fields)
        EXPECT_NE(f.recordPosition, 54) << f.slot;
}

} // namespace
