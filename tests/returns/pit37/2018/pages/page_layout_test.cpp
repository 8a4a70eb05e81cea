// The four pages of the 2018 PIT-37 on the 2018 page style, against the 2018 record: the slots
// each page fills are exactly the page fields the record binds, every field lies in the box
// drawn for it, all text fits, the captions number the positions as the 2018 paper form does,
// and who may type a field follows the settlement.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "editions/2018/Edition2018.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pit37/2018/Pit37Rok.h"
#include "returns/pit37/2018/pages/Pit37Pages.h"

#include <gtest/gtest.h>

namespace {

using pit37::rok2018::kBudowniczowie;
using testsupport::Built;
using testsupport::drawnTexts;

Built build(int strona, zeznania::UstawieniaStron u = {}) {
    u.edycja = &editions::edition2018();
    return testsupport::build([&](engine::PageLayout* l) { return kBudowniczowie[strona - 1](nullptr, nullptr, u, l); });
}

struct PageCase {
    int strona;
    int pola;
    int pierwszyNumer, ostatniNumer; // the positions the page's own captions run through
};

const PageCase kStrony[] = {{1, 37, 5, 34}, {2, 69, 35, 103}, {3, 24, 104, 127}, {4, 17, 128, 142}};

class Pit37Page2018 : public ::testing::TestWithParam<PageCase> {};

// In every settlement mode, with and without the additional windows, as the record is declared.
TEST_P(Pit37Page2018, FieldsMatchTheRecordAndLieInTheirBoxes) {
    const PageCase& c = GetParam();
    for (int nSklada : {1, 2, 3})
        for (bool sumatory : {false, true}) {
            SCOPED_TRACE(testing::Message() << "składa " << nSklada << ", sumatory " << sumatory);
            Built b = build(c.strona, {.wspolnie = nSklada == 2, .malzonek = nSklada != 1, .dodatkoweSumatory = sumatory});
            EXPECT_EQ(b.page->ilPole, c.pola);
            testsupport::expectMatchesRecord(
                b, testsupport::recordBindings(pit37::registerPit37_2018, QStringLiteral("PIT37"), c.strona, nSklada,
                                               std::nullopt, std::nullopt, editions::edition2018()));
        }
}

// Pages 2 and 3: field n shows position n + 34 and n + 103.
TEST(Pit37Pages2018, PagesTwoAndThreeBindFieldNToTheirRunOfPositions) {
    for (auto [strona, przesuniecie] : {std::pair{2, 34}, std::pair{3, 103}}) {
        Built b = build(strona);
        for (const auto& [pole, wiazanie] : testsupport::builtBindings(b))
            EXPECT_EQ(wiazanie.first, pole + przesuniecie) << "strona " << strona << " pole " << pole;
    }
}

// The page box names the form, its variant and the page, right on pages 1 and 3, left on 2 and
// 4; the captions run without a gap.
TEST_P(Pit37Page2018, CaptionsNumberThePositionsAndThePageBoxNamesIt) {
    const PageCase& c = GetParam();
    Built b = build(c.strona);
    testsupport::expectCaptionsNumber(b, c.pierwszyNumer, c.ostatniNumer);
    const QStringList t = drawnTexts(b);
    for (const QString& s : {QStringLiteral("PIT-37"), QStringLiteral("(25)"), QStringLiteral("%1/4").arg(c.strona)})
        EXPECT_TRUE(t.contains(s)) << s.toStdString();
    double x = -1;
    for (const auto& op : testsupport::drawnTextOps(b))
        if (op.text == QStringLiteral("%1/4").arg(c.strona)) x = op.a.x() / b.page->wX * b.page->pX;
    if (c.strona % 2) EXPECT_GT(x, 1500) << "strona " << c.strona;
    else EXPECT_LT(x, 600) << "strona " << c.strona;
}

INSTANTIATE_TEST_SUITE_P(Pages, Pit37Page2018, ::testing::ValuesIn(kStrony),
                         [](const auto& i) { return std::to_string(i.param.strona); });

TEST(Pit37Pages2018, PageOneDrawsTheOfficeBoxesAndThe2018Texts) {
    Built b = build(1);
    const QStringList t = drawnTexts(b);
    for (const char* s : {"3. Nr dokumentu", "4. Status", "5. Rok", "9. Urząd, do którego adresowane jest zeznanie 1)",
                          "zwanej dalej ''ustawą''.", "Urząd, o którym mowa w art. 45 ustawy, zwany dalej ''urzędem''.",
                          "   mowa w art. 6a ust. 1 ustawy", "11. Nazwisko", "34. Kod pocztowy",
                          "Poz. 26-34 można nie wypełniać, jeżeli w poz. 6 zaznaczono kwadrat nr 2 i adres "
                          "zamieszkania małżonka jest taki jak w części B.1.;"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    // The grey body starts at y 600.
    EXPECT_NE(std::find(b.layout.boxes.begin(), b.layout.boxes.end(), QRectF(165, 600, 1765, 1435)),
              b.layout.boxes.end());
}

// Part C's rows stand where the paper form has them, the spouse's 760 lower; the 50% notes name
// each person's own lower positions.
TEST(Pit37Pages2018, PageTwoRowsAndNotes) {
    Built b = build(2);
    // Field n = position n + 34; the input area's top is 25 under the row's top.
    const std::pair<int, double> kWiersze[] = {{35, 2540}, {42, 2325}, {45, 2245}, {50, 2165}, {57, 1980}, {62, 1900},
                                              {66, 1780}, {73, 1565}, {76, 1485}, {81, 1405}, {88, 1220}, {93, 1140}};
    for (const auto& [poz, gora] : kWiersze)
        EXPECT_EQ(testsupport::noted(b, poz - 34).text.bottom(), gora - 25) << poz;
    const QStringList t = drawnTexts(b);
    for (const char* s : {"W poz.40 należy wykazać przychody, do", "których w poz.41 podatnik stosuje 50%",
                          "W poz.55 należy wykazać przychody, do", "W poz.71 należy wykazać przychody, do",
                          "których w poz.72 małżonek stosuje 50%", "których w poz.87 małżonek stosuje 50%"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
}

using testsupport::FieldCase;

// {page, field, joint, additional windows, editable, window}
const FieldCase kPola[] = {
    {1, 4, false, false, false, 0},  // spouse's identifier
    {1, 4, true, false, true, 0},
    {1, 6, false, false, false, 0},
    {1, 9, false, false, false, 0},  // way of taxation
    {1, 9, true, false, true, 0},
    {1, 11, false, false, false, 0}, // spouse's art. 29 ust. 4
    {1, 11, true, false, true, 0},
    {1, 12, false, false, true, 0},  // the office
    {1, 26, false, false, false, 0}, // spouse's identification
    {1, 37, false, false, false, 0},
    {1, 37, true, false, true, 0},
    {2, 1, false, true, true, 10},   // 35
    {2, 3, false, true, false, 0},   // 37, computed
    {2, 6, false, true, true, 11},   // 40
    {2, 8, false, true, true, 12},   // 42
    {2, 11, false, true, true, 13},  // 45
    {2, 16, false, true, true, 14},  // 50
    {2, 21, false, true, true, 15},  // 55
    {2, 27, false, true, true, 16},  // 61
    {2, 28, false, true, false, 0},  // 62, row 6
    {2, 1, false, false, true, 0},   // the option off: no window
    {2, 32, false, true, false, 0},  // 66, spouse alone
    {2, 32, true, true, true, 20},
    {2, 58, true, true, true, 26},   // 92
    {2, 63, false, false, true, 1},  // 97: window 1 always
    {2, 64, false, false, false, 0}, // 98
    {2, 64, true, false, true, 1},
    {2, 66, false, false, false, 0}, // 100
    {2, 68, true, true, false, 0},   // 102, computed
    {3, 4, false, false, true, 2},   // 107
    {3, 5, false, false, false, 0},  // 108
    {3, 5, true, false, true, 2},
    {3, 7, false, false, true, 0},   // 110 in every mode
    {3, 14, false, false, false, 0}, // 117
    {3, 14, true, false, true, 0},
    {3, 21, false, false, true, 0},  // 124
};

class Pit37PageField2018 : public ::testing::TestWithParam<FieldCase> {};

TEST_P(Pit37PageField2018, EditableAndTotalsWindowFollowTheSettlement) {
    const FieldCase& c = GetParam();
    testsupport::expectField(build(c.strona, {.wspolnie = c.wspolnie, .dodatkoweSumatory = c.sumatory}), c);
}

INSTANTIATE_TEST_SUITE_P(Fields, Pit37PageField2018, ::testing::ValuesIn(kPola));

TEST(Pit37Pages2018, FirstChoicesAsANewReturnStarts) {
    EXPECT_EQ(build(1).page->pole(9)->tresc, QStringLiteral("1"));
    EXPECT_EQ(build(1, {.wspolnie = true}).page->pole(9)->tresc, QStringLiteral("2"));
    EXPECT_EQ(build(1).page->pole(13)->tresc, QStringLiteral("1"));
    Built p4 = build(4);
    EXPECT_EQ(p4.page->pole(5)->tresc, QStringLiteral("-1"));
    EXPECT_EQ(p4.page->pole(6)->tresc, QStringLiteral("-1"));
    for (int pole = 1; pole <= 17; ++pole)
        EXPECT_TRUE(p4.page->pole(pole)->editable) << pole;
}

// Page 3: zeros shown in 105, 114, 115, 120 and 121 only; 113 to 115 whole numbers.
TEST(Pit37Pages2018, PageThreeShowsZerosAndWholeNumbersWhereTheFormDoes) {
    Built b = build(3);
    for (int pole = 1; pole <= 18; ++pole) {
        const int poz = pole + 103;
        const bool zera = poz == 105 || poz == 114 || poz == 115 || poz == 116 || poz == 120 || poz == 121;
        EXPECT_EQ(b.page->pole(pole)->zerowpis, zera) << poz;
        EXPECT_EQ(b.page->pole(pole)->typ == 1, poz >= 113 && poz <= 115) << poz;
    }
}

} // namespace
