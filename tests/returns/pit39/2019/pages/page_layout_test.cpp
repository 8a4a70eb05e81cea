// Each PIT-39 page against the PIT-39 record: the slots the page fills are exactly the page
// fields the record binds, every field lies in the box drawn for it, and the captions number
// the positions as the paper form does.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pit39/2019/Pit39Record.h"
#include "returns/pit39/2019/pages/Pit39Pages.h"

#include <gtest/gtest.h>

namespace {

using Builder = std::unique_ptr<engine::Formularz> (*)(engine::TXGrupaZakladek*, engine::ZakladkaStrony*,
                                                       pit39::UstawieniaStron, engine::PageLayout*);

struct PageCase {
    int strona;
    Builder zrob;
    int pola;
    int pierwszyNumer, ostatniNumer; // the position numbers the page's captions run through
    QRectF tlo;                      // the page's light body
};

const PageCase kStrony[] = {{1, pit39::ZrobPit39, 31, 2, 29, QRectF(165, 695, 1765, 1605)},
                            {2, pit39::ZrobPit39_2, 25, 30, 55, QRectF(165, 975, 1765, 1760)}};

using testsupport::Built;
using testsupport::drawnTexts;

Built build(const PageCase& c) {
    return testsupport::build([&](engine::PageLayout* l) { return c.zrob(nullptr, nullptr, {}, l); });
}

class Pit39Page : public ::testing::TestWithParam<PageCase> {};

TEST_P(Pit39Page, FieldsMatchTheRecordAndLieInTheirBoxes) {
    const PageCase& c = GetParam();
    testsupport::expectPageMatchesRecordInEveryMode(c.zrob, pit39::registerPit39, QStringLiteral("PIT39"),
                                                    c.strona, c.pola);
}

// Every position of the page is captioned, in order, and none of the next page's; the body's
// shade ends where the paper form's does.
TEST_P(Pit39Page, CaptionsNumberThePositionsAndTheBodyEnds) {
    const PageCase& c = GetParam();
    Built b = build(c);
    testsupport::expectCaptionsNumber(b, c.pierwszyNumer, c.ostatniNumer);
    EXPECT_TRUE(drawnTexts(b).contains(QStringLiteral("%1/2").arg(c.strona)));
    const auto& boxes = b.layout.boxes;
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), c.tlo), boxes.end());
}

// Only revenue and costs open a window (2); no field carries the worksheet or a calculator.
TEST_P(Pit39Page, OnlyRevenueAndCostsOpenAWindow) {
    Built b = build(GetParam());
    for (int n = 1; n <= b.page->ilPole; ++n) {
        const bool przychodLubKoszty = GetParam().strona == 1 && (n == 22 || n == 23);
        EXPECT_EQ(b.page->pole(n)->sumator, przychodLubKoszty ? 2 : 0) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, Pit39Page, ::testing::ValuesIn(kStrony));

// A field of the page as the builder leaves it.
struct FieldCase {
    int strona, pole;
    int typ;
    bool editable, zerowpis;
};

const FieldCase kPola[] = {
    {1, 4, -1, false, false}, // document number, hidden
    {1, 5, 1, false, false},  // the year
    {1, 22, 3, true, false},  // revenue
    {1, 24, 3, true, false},  // depreciation
    {1, 25, 3, false, false}, // income
    {1, 26, 3, false, false}, // loss
    {1, 27, 3, true, false},  // exempt income
    {1, 28, 1, false, false}, // tax base, whole złoty
    {1, 29, 3, false, false}, // tax
    {1, 30, 3, true, false},  // tax paid abroad: typed
    {1, 31, 1, false, true},  // tax due, whole złoty, zero shown
    {2, 1, 3, true, false},   // 30, typed
    {2, 3, 3, true, false},   // 32
    {2, 4, 3, false, true},   // 33
    {2, 5, 3, false, true},   // 34, amount to pay
    {2, 6, 3, true, false},   // 35, January
    {2, 20, 3, true, false},  // 49, the 1% amount
    {2, 24, 1, false, false}, // 53, PIT/ZG count, computed
    {2, 25, 0, true, false},  // 55, proxy
};

class Pit39Field : public ::testing::TestWithParam<FieldCase> {};

TEST_P(Pit39Field, AsThePaperFormHasIt) {
    const FieldCase& c = GetParam();
    Built b = build(kStrony[c.strona - 1]);
    const engine::CPole* f = b.page->pole(c.pole);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->typ, c.typ);
    EXPECT_EQ(f->editable, c.editable);
    EXPECT_EQ(f->zerowpis, c.zerowpis);
}

INSTANTIATE_TEST_SUITE_P(Fields, Pit39Field, ::testing::ValuesIn(kPola));

// Where a field sits, and the box it belongs to.
struct PlacementCase {
    int strona, pole;
    QRectF tekst, ramka;
};

const PlacementCase kUlozenie[] = {
    {1, 22, QRectF(700, 1195, 210, 50), QRectF(680, 1165, 250, 105)},
    {1, 26, QRectF(1700, 1195, 210, 50), QRectF(1680, 1165, 250, 105)},
    {1, 31, QRectF(1450, 700, 460, 50), QRectF(1430, 695, 500, 80)},
    {2, 1, QRectF(1450, 2600, 460, 50), QRectF(1430, 2595, 500, 80)},
    {2, 24, QRectF(255, 1127, 1655, 50), QRectF(235, 1120, 1695, 80)},
    {2, 25, QRectF(855, 982, 1055, 50), QRectF(835, 975, 1095, 80)},
};

TEST(Pit39Pages, FieldsSitInTheirCaptionBoxes) {
    for (const PlacementCase& c : kUlozenie) {
        SCOPED_TRACE(testing::Message() << c.strona << "/" << c.pole);
        Built b = build(kStrony[c.strona - 1]);
        const auto it = std::find_if(b.layout.fields.begin(), b.layout.fields.end(),
                                     [&](const engine::PageLayout::Field& f) { return f.slot == c.pole; });
        ASSERT_NE(it, b.layout.fields.end());
        EXPECT_EQ(it->text, c.tekst);
        ASSERT_GE(it->box, 0);
        EXPECT_EQ(b.layout.boxes.at(it->box), c.ramka);
    }
}

// The taxpayer's signature is a caption box alone; the footnotes and instructions lie below
// the grey band.
TEST(Pit39Pages, SignatureBoxWithoutFieldAndTheNotes) {
    Built b = build(kStrony[1]);
    const QStringList t = drawnTexts(b);
    for (const char* s : {"53. PIT/ZG", "54. Podpis podatnika",
                          "55. Imię i nazwisko oraz podpis pełnomocnika", "Pouczenia", "1)", "4)"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    const auto& boxes = b.layout.boxes;
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), QRectF(235, 975, 600, 80)), boxes.end());
    for (const engine::PageLayout::Field& f : b.layout.fields)
        EXPECT_NE(f.recordPosition, 54) << f.slot;
}

} // namespace
