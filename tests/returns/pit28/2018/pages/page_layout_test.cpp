// The four pages of the 2018 PIT-28 on the 2018 page style, built as the program's forms build
// them, against the 2018 record: the slots each page fills are exactly the page fields the
// record binds, every field lies in the box drawn for it, the captions number the positions as
// the 2018 paper form does, and the fields are placed and typed as it has them.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pit28/2018/pages/Pit28Pages.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Binding;
using testsupport::Built;
using testsupport::drawnTexts;

namespace r18 = pit28::rok2018;

Built build(int strona) {
    return testsupport::buildPage({r18::ZrobPit28_2018, r18::ZrobPit28_2018_2, r18::ZrobPit28_2018_3, r18::ZrobPit28_2018_4}, strona,
                                  editions::edition2018());
}

// The record's binding of each page as the 2018 paper form numbers it.
std::map<int, Binding> oczekiwane(int strona) {
    std::map<int, Binding> b;
    switch (strona) {
    case 1:
        for (int s = 1; s <= 3; ++s)
            b[s] = {1, s};
        b[4] = {2, 1};
        for (int k = 5; k <= 73; ++k)
            b[k] = {k - 1, 1};
        break;
    case 2:
        for (int k = 1; k <= 27; ++k)
            b[k] = {72 + k, 1};
        break;
    case 3:
        for (int k = 1; k <= 26; ++k)
            b[k] = {99 + k, 1};
        break;
    case 4:
        for (int k = 1; k <= 25; ++k)
            b[k] = {125 + k, 1};
        b[26] = {151, 1};
        b[27] = {151, 2};
        b[28] = {152, 1};
        b[29] = {153, 1};
        b[30] = {155, 1};
        b[31] = {156, 1};
        break;
    }
    return b;
}

struct PageCase {
    int strona;
    int pola;
    int pierwszyNumer, ostatniNumer; // the position numbers the page's captions run through
    int bezPola;                     // a captioned position without a field (0: none)
};

const PageCase kStrony[] = {{1, 73, 1, 72, 3}, {2, 27, 73, 99, 0}, {3, 26, 100, 125, 0}, {4, 31, 126, 156, 154}};

class Pit28Page2018 : public ::testing::TestWithParam<PageCase> {};

// In every settlement mode, as the record is declared in each.
TEST_P(Pit28Page2018, FieldsMatchTheRecordAndLieInTheirBoxes) {
    const PageCase& c = GetParam();
    for (int nSklada : {1, 2, 3}) {
        SCOPED_TRACE(nSklada);
        Built b = build(c.strona);
        EXPECT_EQ(b.page->ilPole, c.pola);
        const auto rekord = testsupport::recordBindings(editions::registerForms2018, QStringLiteral("PIT28"), c.strona,
                                                        nSklada, std::nullopt, std::nullopt, editions::edition2018());
        EXPECT_EQ(rekord, oczekiwane(c.strona));
        EXPECT_EQ(engine::checkLayout(b.layout, *b.page), QStringList{});
        EXPECT_EQ(testsupport::builtBindings(b), rekord);
        // The one rule across a text is the one that strikes "PIT-28S" out, as the form has it.
        QStringList zle = testsupport::textsThatDoNotFit(b);
        if (c.strona == 1) {
            EXPECT_EQ(zle.removeIf([](const QString& s) {
                          return s.startsWith(QStringLiteral("\"PIT-28S\"")) && s.endsWith(QStringLiteral("przecięty linią"));
                      }),
                      1);
        }
        EXPECT_EQ(zle.join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_EQ(testsupport::fieldTextsThatDoNotFit(b).join(QLatin1Char('\n')).toStdString(), "");
    }
}

// Every position of the page is captioned, in order; the page box names the form, its variant
// and the page.
TEST_P(Pit28Page2018, CaptionsNumberThePositionsAndThePageBoxNamesIt) {
    const PageCase& c = GetParam();
    Built b = build(c.strona);
    const QStringList t = drawnTexts(b);
    for (int n = c.pierwszyNumer; n <= c.ostatniNumer; ++n) {
        const QString numer = QString::number(n) + QLatin1Char('.');
        EXPECT_TRUE(std::any_of(t.begin(), t.end(), [&](const QString& s) { return s.startsWith(numer); })) << n;
    }
    EXPECT_FALSE(std::any_of(t.begin(), t.end(), [&](const QString& s) {
        return s.startsWith(QString::number(c.ostatniNumer + 1) + QLatin1Char('.'));
    }));
    for (const QString& s :
         {QStringLiteral("PIT-28/PIT-28S"), QStringLiteral("(21)"), QStringLiteral("%1/4").arg(c.strona)})
        EXPECT_TRUE(t.contains(s)) << s.toStdString();
    if (c.bezPola) {
        for (const auto& [pole, wiazanie] : testsupport::builtBindings(b))
            EXPECT_NE(wiazanie.first, c.bezPola) << pole;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, Pit28Page2018, ::testing::ValuesIn(kStrony));

// A field as the builder leaves it: its place and width, kind, and whether it takes typing and
// shows a zero.
struct FieldCase {
    int strona, pole;
    double x, y, szerokosc;
    int typ;
    bool editable, zerowpis;
};

const FieldCase kPola[] = {
    {1, 4, 1275, 2660, 415, -1, false, false},      // 2: document number, hidden
    {1, 5, 1470, 2395, 260, 1, false, false},       // 4: the year
    {1, 6, 255, 2007, 960, 0, true, false},         // 5: the office
    {1, 7, 1270, 2017, 300, 20, true, false},       // 6: purpose
    {1, 21, 658.75, 1375, 128.75, 3, false, false}, // 20: row 1 at 3,0%, locked until the hook
    {1, 27, 1700, 1375, 220, 3, false, false},      // 26: row 1's total
    {1, 38, 510, 925, 128.75, 3, false, false},     // 37: row 4
    {1, 58, 510, 475, 98.75, 3, false, true},       // 57: the first share, zero shown
    {1, 73, 1551.25, 325, 98.75, 3, false, true},   // 72: the last share
    {2, 1, 1450, 2525, 460, 3, true, false},        // 73
    {2, 3, 1450, 2365, 460, 3, true, false},        // 75
    {2, 4, 1450, 2285, 460, 3, false, false},       // 76
    {2, 9, 1450, 1805, 460, 3, false, false},       // 81
    // Parts E and F: rows 70 high leave the number ("82.", about 45 wide at size 36 from the
    // box's edge at 1430 plus its margin) no room above the field, so the field starts right of
    // it at 1490 and keeps the box's right margin at 1910: 1910 - 1490 = 420 wide.
    {2, 10, 1490, 1635, 420, 3, false, false},      // 82: the first rate of part E
    {2, 17, 1490, 1145, 420, 3, false, false},      // 89
    {2, 18, 1490, 1075, 420, 3, false, false},      // 90: art. 17
    {2, 19, 1490, 905, 420, 1, false, false},       // 91: the first base, whole złoty
    {2, 26, 1490, 415, 420, 1, false, false},       // 98
    {2, 27, 1490, 345, 420, 1, false, false},       // 99
    {3, 1, 1450, 2660, 460, 3, false, false},       // 100
    {3, 2, 255, 2340, 171.875, 3, false, false},    // 101: the first lump sum by rate
    {3, 9, 1738.125, 2340, 171.875, 3, false, false}, // 108
    {3, 12, 1450, 2100, 460, 3, true, false},       // 111
    {3, 14, 1450, 1940, 460, 3, false, true},       // 113
    {3, 19, 1450, 1470, 460, 3, false, false},      // 118: the tall row
    {3, 20, 1450, 1295, 460, 1, false, true},       // 119
    {3, 21, 1150, 1215, 260, 1, true, false},       // 120: the year
    {3, 22, 1450, 1215, 460, 1, true, false},       // 121
    {3, 23, 470, 1077, 900, 20, true, false},       // 122: three choices
    {3, 24, 1450, 865, 460, 1, true, false},        // 123
    {3, 26, 1450, 705, 460, 1, false, true},        // 125
    {4, 1, 540, 2375, 195, 3, true, false},         // 126: January
    {4, 11, 1480, 2265, 195, 3, true, false},       // 136: November
    {4, 12, 1480, 2185, 430, 3, false, false},      // 137: their total
    {4, 13, 1480, 2105, 430, 3, true, false},       // 138: December
    {4, 15, 1650, 1867, 260, 3, true, false},       // 140: the 1%
    {4, 19, 255, 1360, 190, 1, true, false},        // 144: PIT/O count
    {4, 22, 945, 1360, 190, 1, true, false},        // 147: PIT-28/A count
    {4, 24, 1420, 1352, 250, 20, true, false},      // 149
    {4, 25, 270, 1217, 450, 20, true, false},       // 150
    {4, 27, 935, 1180, 975, 0, true, false},        // 151, second line
    {4, 28, 255, 1100, 1655, 0, true, false},       // 152
    {4, 30, 855, 782, 1055, 0, true, false},        // 155
    {4, 31, 255, 700, 1655, 0, true, false},        // 156
};

class Pit28Field2018 : public ::testing::TestWithParam<FieldCase> {};

TEST_P(Pit28Field2018, AsThePaperFormHasIt) {
    const FieldCase& c = GetParam();
    Built b = build(c.strona);
    const engine::CPole* f = b.page->pole(c.pole);
    ASSERT_NE(f, nullptr);
    EXPECT_DOUBLE_EQ(f->pos.x(), c.x);
    EXPECT_DOUBLE_EQ(f->pos.y(), c.y);
    EXPECT_DOUBLE_EQ(f->size.width(), c.szerokosc);
    EXPECT_EQ(f->typ, c.typ);
    EXPECT_EQ(f->editable, c.editable);
    EXPECT_EQ(f->zerowpis, c.zerowpis);
}

INSTANTIATE_TEST_SUITE_P(Fields, Pit28Field2018, ::testing::ValuesIn(kPola));

// Only 73, 74 and 75 take typing on page 2; 91 to 99 are whole złoty.
TEST(Pit28Pages2018, PageTwoTakesOnlyTheThreeDeductions) {
    Built b = build(2);
    for (int n = 1; n <= r18::kPolStrony2; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(b.page->pole(n)->editable, n <= 3);
        EXPECT_EQ(b.page->pole(n)->typ, n >= 19 ? 1 : 3);
    }
}

// On page 3 only 111, 112, 114, 115 and 120 to 123 take typing; 113, 119, 124 and 125 show zero.
TEST(Pit28Pages2018, PageThreeTypingAndZeros) {
    Built b = build(3);
    const std::set<int> wpisywane{111, 112, 114, 115, 120, 121, 122, 123};
    const std::set<int> zera{113, 119, 124, 125};
    for (int n = 1; n <= r18::kPolStrony3; ++n) {
        SCOPED_TRACE(99 + n);
        EXPECT_EQ(b.page->pole(n)->editable, wpisywane.contains(99 + n));
        EXPECT_EQ(b.page->pole(n)->zerowpis, zera.contains(99 + n));
    }
}

// Page 4: 137 is read-only when built, the PIT/D choices start unmarked; 154 has no field.
TEST(Pit28Pages2018, PageFourStartsAsTheFormHasIt) {
    Built b = build(4);
    EXPECT_FALSE(b.page->pole(12)->editable);
    EXPECT_EQ(b.page->pole(24)->tresc, QStringLiteral("-1"));
    EXPECT_EQ(b.page->pole(25)->tresc, QStringLiteral("-1"));
    EXPECT_EQ(b.page->pole(24)->dl, 2);
    EXPECT_EQ(b.page->pole(25)->dl, 3);
    // The grey panel of parts L to Q ends at y 695, the footnotes below it.
    EXPECT_TRUE(testsupport::drawsBoxAt(b, 165, 695));
}

// The texts the form prints where the program builds them from the rate labels and the
// positions: the first row of part E, the first and last heads of part G, "PIT-28S" struck
// through, the share rows' "100%".
TEST(Pit28Pages2018, DrawnTextsBuiltFromTheRates) {
    Built p1 = build(1);
    const QStringList t1 = drawnTexts(p1);
    for (const char* s : {"PIT-28S", "100%", "%", "2,0% 4)", "20% 4)", "ZEZNANIE O WYSOKOŚCI UZYSKANEGO PRZYCHODU,"})
        EXPECT_TRUE(t1.contains(QString::fromUtf8(s))) << s;
    Built p2 = build(2);
    const QStringList t2 = drawnTexts(p2);
    EXPECT_TRUE(t2.contains(QStringLiteral("Kwota z poz. 81, pomnożona przez udział z poz. 57.")));
    EXPECT_TRUE(t2.contains(QStringLiteral("Kwota wydatków podlegająca odliczeniu nie może przekroczyć kwoty z poz. 46.")));
    EXPECT_TRUE(t2.contains(QStringLiteral("Kwota z poz. 46 minus kwota z poz. 89.")));
    Built p3 = build(3);
    const QStringList t3 = drawnTexts(p3);
    for (const char* s : {"2,0% kwoty", "z poz. 91", "20% kwoty", "z poz. 98", "1. tak, od całości przychodów"})
        EXPECT_TRUE(t3.contains(QString::fromUtf8(s))) << s;
    Built p4 = build(4);
    const QStringList t4 = drawnTexts(p4);
    for (const char* s : {"Objaśnienia", "Pouczenie", "154. Podpis podatnika", "147. PIT-28/A"})
        EXPECT_TRUE(t4.contains(QString::fromUtf8(s))) << s;
}

} // namespace
