// The four pages of the 2018 PIT-36L on the 2018 page style, against the 2018 record: the slots
// each page fills are exactly the page fields the record binds, every field lies in the box
// drawn for it, the captions number the positions as the 2018 paper form does, and the fields
// are of the kinds it has.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "editions/2018/Edition2018.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pit36l/2018/Pit36LRok.h"
#include "returns/pit36l/2018/pages/Pit36LPages.h"

#include <gtest/gtest.h>

namespace {

namespace r18 = pit36l::rok2018;
using testsupport::Built;
using testsupport::drawnTexts;

Built build(int strona) {
    return testsupport::buildPage({r18::ZrobPit36L, r18::ZrobPit36L_2, r18::ZrobPit36L_3, r18::ZrobPit36L_4}, strona,
                                  editions::edition2018());
}

struct PageCase {
    int strona;
    int pola;
    int pierwszyNumer, ostatniNumer;
};

const PageCase kStrony[] = {{1, 32, 1, 30}, {2, 25, 31, 55}, {3, 85, 56, 140}, {4, 15, 141, 156}};

// The shared check, but for page 1's title, which strikes the estate's form name through on
// purpose.
void expectMatchesRecordStruckName(Built& b, const std::map<int, testsupport::Binding>& record) {
    EXPECT_EQ(engine::checkLayout(b.layout, *b.page), QStringList{});
    EXPECT_EQ(testsupport::builtBindings(b), record);
    QStringList t = testsupport::textsThatDoNotFit(b);
    t.removeIf([](const QString& s) {
        return s.startsWith(QStringLiteral("\"PIT-36LS\" ")) && s.endsWith(QStringLiteral("przecięty linią"));
    });
    EXPECT_EQ(t.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(testsupport::fieldTextsThatDoNotFit(b).join(QLatin1Char('\n')).toStdString(), "");
}

class Pit36LPage2018 : public ::testing::TestWithParam<PageCase> {};

// The record as registerForms2018 declares it, in every settlement mode.
TEST_P(Pit36LPage2018, FieldsMatchTheRecordAndLieInTheirBoxes) {
    const PageCase& c = GetParam();
    for (int nSklada : {1, 2, 3}) {
        SCOPED_TRACE(nSklada);
        Built b = build(c.strona);
        EXPECT_EQ(b.page->ilPole, c.pola);
        expectMatchesRecordStruckName(
            b, testsupport::recordBindings(pit36l::registerPit36L_2018, QStringLiteral("PIT36L"), c.strona, nSklada,
                                           std::nullopt, std::nullopt, editions::edition2018()));
    }
}

// Every position of the page is captioned, in order; the page box names the form, its variant
// and the page.
TEST_P(Pit36LPage2018, CaptionsNumberThePositionsAndThePageBoxNamesIt) {
    const PageCase& c = GetParam();
    Built b = build(c.strona);
    testsupport::expectCaptionsNumber(b, c.pierwszyNumer, c.ostatniNumer);
    const QStringList t = drawnTexts(b);
    for (const QString& s : {QStringLiteral("PIT-36L/PIT-36LS"), QStringLiteral("(15)"),
                             QStringLiteral("%1/4").arg(c.strona)})
        EXPECT_TRUE(t.contains(s)) << s.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pages, Pit36LPage2018, ::testing::ValuesIn(kStrony));

// Which position (and sub-field) a page field shows, where it is not field + a fixed offset.
struct BindingCase {
    int strona, pole;
    int pozycja, podpole;
};

const BindingCase kWiazania[] = {
    {1, 1, 1, 1},   {1, 2, 2, 1},   {1, 3, 4, 1},   {1, 9, 10, 1},  {1, 10, 11, 1}, {1, 11, 11, 2},
    {1, 12, 11, 3}, {1, 13, 12, 1}, {1, 14, 12, 2}, {1, 15, 13, 1}, {1, 32, 30, 1}, {2, 1, 31, 1},
    {2, 25, 55, 1}, {3, 1, 56, 1},  {3, 85, 140, 1}, {4, 13, 153, 1}, {4, 14, 155, 1}, {4, 15, 156, 1},
};

TEST(Pit36LPages2018, FieldsShowTheirPositions) {
    for (const BindingCase& c : kWiazania) {
        SCOPED_TRACE(testing::Message() << "page " << c.strona << " field " << c.pole);
        Built b = build(c.strona);
        const auto wiazania = testsupport::builtBindings(b);
        ASSERT_TRUE(wiazania.count(c.pole));
        EXPECT_EQ(wiazania.at(c.pole), (testsupport::Binding{c.pozycja, c.podpole}));
    }
}

// Page 1: the purpose starts at filing and the marks unticked; part D's annex figures and both
// years are the program's; the advances are typed in whole złoty; 30 stands at 493.
TEST(Pit36LPage2018_1, FieldsAsThePaperFormHasThem) {
    Built b = build(1);
    EXPECT_EQ(b.page->pole(5)->tresc, QStringLiteral("1"));
    for (int n = 9; n <= 12; ++n)
        EXPECT_EQ(b.page->pole(n)->tresc, QStringLiteral("0")) << n;
    const QList<int> programu{2, 3, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23};
    for (int n = 1; n <= 32; ++n)
        EXPECT_EQ(b.page->pole(n)->editable, !programu.contains(n)) << n;
    for (int n : {19, 24})
        EXPECT_EQ(b.page->pole(n)->typ, 1) << n;
    EXPECT_EQ(testsupport::noted(b, 32).text, QRectF(1450, 493, 460, 50));
    // The document number shows in the dark box with nothing to click and no field box.
    EXPECT_EQ(testsupport::noted(b, 2).active, QRectF(0, 0, 0, 0));
    const QStringList t = drawnTexts(b);
    for (const char* s : {"PIT-36L", "PIT-36LS", "3. Status", "11a.", "11b.", "12.",
                          "ZEZNANIE O WYSOKOŚCI OSIĄGNIĘTEGO DOCHODU (PONIESIONEJ STRATY)",
                          "24. Straty z lat ubiegłych (wymienić źródła):"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
}

// Page 1's title strikes the estate's form name through, and only that.
TEST(Pit36LPage2018_1, TheEstatesFormNameIsStruckThrough) {
    Built b = build(1);
    using Op = engine::RecordingTarget::Op;
    const auto ops = testsupport::drawnOps(b);
    const auto s = std::find_if(ops.begin(), ops.end(),
                                [](const Op& o) { return o.kind == Op::Text && o.text == QStringLiteral("PIT-36LS"); });
    ASSERT_NE(s, ops.end());
    bool przekreslona = false;
    for (const Op& o : ops)
        if (o.kind == Op::Line && std::abs(o.a.y() - o.b.y()) < 0.01 && std::abs(o.a.x() - s->a.x()) < 1 &&
            o.b.x() > o.a.x())
            przekreslona = true;
    EXPECT_TRUE(przekreslona);
}

// Page 2: who types a field, which zeros show, whole złoty, the totals window on 45, and the
// rows' geometry.
TEST(Pit36LPage2018_2, FieldsAsThePaperFormHasThem) {
    Built b = build(2);
    const QList<int> liczone{31, 32, 41, 42, 43, 46, 51, 52, 53, 54, 55};
    const QList<int> zera{46, 54, 55};
    for (int n = 1; n <= 25; ++n) {
        const engine::CPole* f = b.page->pole(n);
        const int poz = 30 + n;
        EXPECT_EQ(f->editable, !liczone.contains(poz)) << poz;
        EXPECT_EQ(f->zerowpis, zera.contains(poz)) << poz;
        EXPECT_EQ(f->typ, poz == 42 || poz == 52 ? 1 : 3) << poz;
        EXPECT_EQ(f->sumator, poz == 45 ? 1 : 0) << poz;
    }
    // Row 35 is 130 high, its frame 100; the last row ends at the grey body's edge.
    const engine::PageLayout::Field& f35 = testsupport::noted(b, 5);
    EXPECT_EQ(f35.active, QRectF(1440, 2230, 480, 100));
    EXPECT_EQ(b.layout.boxes.at(f35.box), QRectF(1430, 2225, 500, 130));
    EXPECT_EQ(b.layout.boxes.at(testsupport::noted(b, 25).box), QRectF(1430, 430, 500, 80));
    const QStringList t = drawnTexts(b);
    for (const char* s : {"F. KWOTY ZWIĘKSZAJĄCE PODSTAWĘ OPODATKOWANIA / ZMNIEJSZAJĄCE STRATĘ",
                          "H. ODLICZENIA OD PODATKU", "I. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
}

// Page 3: the "Razem" column and part K's results are computed and show zero; 108 is whole
// złoty, shows zero and keeps empty; 110 opens PIT/X1, 111 and 112 PIT/X2, nothing else a window.
TEST(Pit36LPage2018_3, FieldsAsThePaperFormHasThem) {
    Built b = build(3);
    const QList<int> liczone{86, 93, 100, 107, 109, 113, 114, 115};
    const QList<int> zera{108, 109, 113, 114, 115};
    for (int n = 1; n <= 85; ++n) {
        const engine::CPole* f = b.page->pole(n);
        const int poz = 55 + n;
        EXPECT_EQ(f->editable, !liczone.contains(poz)) << poz;
        EXPECT_EQ(f->zerowpis, zera.contains(poz)) << poz;
        EXPECT_EQ(f->zachowajPuste, poz == 108) << poz;
        EXPECT_EQ(f->typ, poz == 108 ? 1 : 3) << poz;
        EXPECT_EQ(f->sumator, poz == 110 ? 97 : poz == 111 || poz == 112 ? 99 : 0) << poz;
    }
    const engine::PageLayout::Field& f113 = testsupport::noted(b, 58);
    EXPECT_EQ(f113.active, QRectF(1440, 1380, 480, 75));
    EXPECT_EQ(b.layout.boxes.at(f113.box), QRectF(1430, 1375, 500, 105));
    EXPECT_EQ(b.layout.boxes.at(testsupport::noted(b, 85).box), QRectF(235, 400, 1695, 80));
}

// Page 4: 154 is a box without a field; the marks 144 and 153 are 20 × 20 in wide frames; the
// counts of PIT/B and PIT/Z are the program's; the sections end on the grey area's edge.
TEST(Pit36LPage2018_4, FieldsAsThePaperFormHasThem) {
    Built b = build(4);
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(b.page->pole(n)->editable, n != 6 && n != 7) << n;
    // A mark is noted half its side wider on either hand: the marks are 20 x 20 at 1780 and 1060.
    EXPECT_EQ(testsupport::noted(b, 4).text, QRectF(1770, 2299, 40, 20));
    EXPECT_EQ(testsupport::noted(b, 4).active.size(), QSizeF(280, 50));
    EXPECT_EQ(testsupport::noted(b, 13).text, QRectF(1050, 1860, 40, 20));
    EXPECT_EQ(testsupport::noted(b, 13).active.size(), QSizeF(1675, 50));
    EXPECT_EQ(b.layout.boxes.at(testsupport::noted(b, 15).box), QRectF(235, 1595, 1695, 80));
    const QStringList t = drawnTexts(b);
    for (const char* s : {"154. Podpis podatnika", "W poz. 146-152 należy podać liczbę załączników.", "Pouczenia",
                          "5)"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
}

} // namespace
