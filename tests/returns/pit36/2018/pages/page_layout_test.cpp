// The seven pages of the 2018 PIT-36 on the 2018 page style, against the 2018 record as
// registerForms2018 ships it: the slots each page fills are exactly the page fields the record
// binds, every field lies in the box drawn for it, all text fits, the captions number the
// positions as the 2018 paper form does, and who may type a field follows the settlement.
#include "Pit36Pages2018Check.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"
#include "tests/support/PdfWords.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/PainterTargets.h"
#include "forms/engine/page/RecordingTarget.h"
#include "returns/pit36/2018/pages/Pit36Pages.h"
#include "returns/pit36/2019/pages/Pit36Pages.h"
#include "returns/pit36/pages/Pit36IncomeTable.h"

#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using engine::RecordingTarget;
using pit36test2018::build;
using testsupport::Built;
using testsupport::drawnTexts;
namespace r18 = pit36::rok2018;

using Op = RecordingTarget::Op;

struct PageCase {
    int strona;
    int pierwszyNumer, ostatniNumer; // the position numbers its captions run through
};

const PageCase kStrony[] = {{1, 1, 36}, {2, 37, 107}, {3, 108, 179}};

class Pit36Page2018 : public ::testing::TestWithParam<PageCase> {};

// In every settlement mode, as the record is declared in each, with and without the income
// rows' totals windows.
TEST_P(Pit36Page2018, FieldsMatchTheRecordLieInTheirBoxesAndTextFits) {
    pit36test2018::expectPageMatchesRecord(GetParam().strona);
}

TEST_P(Pit36Page2018, CaptionsNumberThePositionsWithoutGaps) {
    const PageCase& c = GetParam();
    Built b = build(c.strona);
    testsupport::expectCaptionsNumber(b, c.pierwszyNumer, c.ostatniNumer);
    const QStringList t = drawnTexts(b);
    for (const QString& s : {QStringLiteral("PIT-36/PIT-36S"), QStringLiteral("(26)"),
                             QStringLiteral("%1/7").arg(c.strona)})
        EXPECT_TRUE(t.contains(s)) << s.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pages, Pit36Page2018, ::testing::ValuesIn(kStrony));

// Captions that are not the plain "n." of a box: the office box's two, part C's 41 shared by
// three boxes, and 161 only at the start of the losses label.
TEST(Pit36Pages2018, CaptionsTheFormWritesItsOwnWay) {
    Built b1 = build(1);
    const QStringList t1 = drawnTexts(b1);
    for (const char* s : {"3. Nr dokumentu", "4. Status", "5. Rok", "6.", "7.", "8.",
                          "9. Urząd, do którego adresowane jest zeznanie 2)", "2. korekta zeznania 3)"})
        EXPECT_TRUE(t1.contains(QString::fromUtf8(s))) << s;
    Built b2 = build(2);
    const QStringList t2 = drawnTexts(b2);
    for (const char* s : {"37.", "37a.", "40.", "40a.", "41.", "41a.", "41b."})
        EXPECT_TRUE(t2.contains(QString::fromUtf8(s))) << s;
    EXPECT_FALSE(t2.contains(QStringLiteral("42.")));
    Built b3 = build(3);
    const QStringList t3 = drawnTexts(b3);
    EXPECT_EQ(t3.filter(QStringLiteral("161.")).size(), 1);
    EXPECT_TRUE(t3.contains(QStringLiteral("161. Straty z lat ubiegłych (wymienić źródła):")));
}

// The title reads "PIT-36 / PIT-36S *" side by side, a line struck through PIT-36S alone.
TEST(Pit36Pages2018, TitleStrikesThroughTheProbateVariant) {
    Built b = build(1);
    const std::vector<Op> ops = testsupport::drawnOps(b);
    std::vector<const Op*> tytul;
    for (const Op& o : ops)
        if (o.kind == Op::Text && (o.text == QStringLiteral("PIT-36") || o.text == QStringLiteral("/") ||
                                   o.text == QStringLiteral("PIT-36S") || o.text == QStringLiteral("*")))
            tytul.push_back(&o);
    ASSERT_GE(tytul.size(), 4u);
    const Op* s = nullptr;
    for (const Op* o : tytul)
        if (o->text == QStringLiteral("PIT-36S")) s = o;
    ASSERT_NE(s, nullptr);
    // One line crosses the text at its middle height, no other title text.
    int przekreslenia = 0;
    for (const Op& o : ops)
        if (o.kind == Op::Line && o.a.y() == o.b.y() && o.a.x() >= s->a.x() - 1 && o.a.x() <= s->a.x() + 1 &&
            o.b.x() > o.a.x())
            ++przekreslenia;
    EXPECT_EQ(przekreslenia, 1);
}

// Who may type a field, alone and jointly, and which totals window it opens.
using testsupport::FieldCase;

const FieldCase kPola[] = {
    // Page 1: the spouse's identifier, the way of taxation, the spouse's art. 29 box and data.
    {1, 4, false, false, false, 0}, {1, 4, true, false, true, 0},   {1, 5, false, false, false, 0},
    {1, 6, true, false, true, 0},   {1, 9, false, false, false, 0}, {1, 9, true, false, true, 0},
    {1, 10, false, false, true, 0}, {1, 11, false, false, false, 0}, {1, 11, true, false, true, 0},
    {1, 12, false, false, true, 0}, {1, 14, false, false, true, 0}, {1, 27, false, false, false, 0},
    {1, 27, true, false, true, 0},  {1, 39, false, false, false, 0}, {1, 39, true, false, true, 0},
    // Page 2: boxes 37a to 41a only jointly, 41b always, the year combs locked; the income rows'
    // windows only with the switch, the spouse's only jointly, the totals row never.
    {2, 1, false, false, true, 0},  {2, 2, false, false, false, 0}, {2, 2, true, false, true, 0},
    {2, 10, false, false, false, 0}, {2, 10, true, false, true, 0}, {2, 11, false, false, true, 0},
    {2, 12, true, false, false, 0}, {2, 14, true, false, false, 0},
    {2, 15, false, false, true, 0}, {2, 15, false, true, true, 10}, {2, 17, false, true, false, 0},
    {2, 20, false, true, true, 11}, {2, 29, false, true, true, 13}, {2, 35, false, true, true, 14},
    {2, 53, false, true, true, 19}, {2, 58, false, true, true, 20}, {2, 66, false, true, false, 0},
    {2, 69, false, true, false, 0}, {2, 70, false, true, false, 0}, {2, 70, true, false, true, 0},
    {2, 70, true, true, true, 50},  {2, 77, true, true, true, 52},
    // Page 3: the spouse's rows 3 to 11 (row 3's advance keeps window 53), parts E and F.
    {3, 5, false, true, false, 0},  {3, 5, true, true, true, 53},   {3, 44, true, true, false, 0},
    {3, 46, true, false, false, 0}, {3, 50, false, false, true, 0}, {3, 51, false, false, false, 0},
    {3, 51, true, false, true, 0},  {3, 54, false, false, true, 7}, {3, 56, false, false, false, 0},
    {3, 57, true, false, false, 0}, {3, 58, false, false, true, 3}, {3, 59, false, false, false, 0},
    {3, 59, true, false, true, 3},  {3, 60, false, false, true, 5}, {3, 61, false, false, false, 0},
    {3, 61, true, false, true, 5},  {3, 62, true, false, false, 0}, {3, 69, false, false, false, 0},
    {3, 69, true, false, true, 0},  {3, 71, true, false, true, 0},  {3, 72, true, false, false, 0},
};

class Pit36Field2018 : public ::testing::TestWithParam<FieldCase> {};

TEST_P(Pit36Field2018, EditableAndWindowFollowTheSettlement) {
    const FieldCase& c = GetParam();
    Built b = build(c.strona, {.wspolnie = c.wspolnie, .malzonek = c.wspolnie, .dodatkoweSumatory = c.sumatory});
    testsupport::expectField(b, c);
}

INSTANTIATE_TEST_SUITE_P(Fields, Pit36Field2018, ::testing::ValuesIn(kPola));

// Build-time contents: field 9 names the joint way in a joint set, the tick boxes start
// unticked, the years empty.
TEST(Pit36Pages2018, FieldsStartAsTheFormHasThem) {
    EXPECT_EQ(build(1).page->pole(9)->tresc, QStringLiteral("1"));
    EXPECT_EQ(build(1, {.wspolnie = true}).page->pole(9)->tresc, QStringLiteral("2"));
    Built b = build(2);
    for (int pole = 1; pole <= 11; ++pole)
        EXPECT_EQ(b.page->pole(pole)->tresc, QStringLiteral("0")) << pole;
    for (int pole = 12; pole <= 14; ++pole) {
        EXPECT_TRUE(b.page->pole(pole)->tresc.isEmpty()) << pole;
        EXPECT_EQ(b.page->pole(pole)->typ, 1) << pole;
    }
    // The advances are whole złoty, the other amounts carry groszy.
    EXPECT_EQ(b.page->pole(19)->typ, 1);
    EXPECT_EQ(b.page->pole(15)->typ, 3);
}

// Geometry the parts rely on: page 2's table ends on the grey background's lower edge with the
// footnotes under it; page 3 ends on its body's edge with 179 across both columns; the
// contribution boxes' frames are 75 high.
TEST(Pit36Pages2018, PagesEndWhereTheFormHasThem) {
    Built b2 = build(2);
    const auto& boxes2 = b2.layout.boxes;
    EXPECT_NE(std::find(boxes2.begin(), boxes2.end(), QRectF(165, 430, 1765, 2305)), boxes2.end());
    const engine::PageLayout::Field& ostatni = testsupport::noted(b2, 79);
    EXPECT_EQ(ostatni.text.top(), 430 + 80 - 75); // row 2 of the spouse: from 510 to 430
    const std::vector<Op> ops2 = testsupport::drawnOps(b2);
    const struct {
        double x, y;
        const char* tekst;
    } przypisy[] = {{165, 370, "4)"}, {200, 340, "w poz. 39-40a lub 41b (wypełniają informację PIT/Z)."},
                    {165, 305, "5)"}, {200, 275, "kwot dochodu z poz. 58 i 113."}};
    // A footnote's last line is set as narrow as the line above it.
    for (const auto& p : przypisy) {
        const auto pisz = [&](engine::PageWriter& w) { w.text({p.x, p.y}, 1720, 36, QString::fromUtf8(p.tekst)); };
        EXPECT_TRUE(p.x == 200 ? testsupport::drewAsParagraphsLastLine(ops2, pisz) : testsupport::drewAsAlone(ops2, pisz))
            << p.tekst;
    }

    Built b3 = build(3);
    const engine::PageLayout::Field& f179 = testsupport::noted(b3, 72);
    EXPECT_EQ(f179.text, QRectF(1450, 470, 460, 50));
    EXPECT_TRUE(testsupport::drawsBoxAt(b3, 1430, 465));
    for (int pole : {58, 59}) {
        const engine::PageLayout::Field& f = testsupport::noted(b3, pole);
        EXPECT_EQ(f.active.top(), 1125) << pole;
        EXPECT_EQ(f.active.bottom(), 1200) << pole;
    }
}

// The income table alone through the recording target: where the cursor and the counter end,
// how many fields it makes, and the notes it writes.
struct Przebieg {
    double y;
    int pozycja;
    size_t pol;
    std::vector<Op> ops;
};

Przebieg tabela(const pit36::dochody::Tabela& t, int osoba, int od, int do_, double y, int pozycja) {
    Przebieg p{};
    Built b = testsupport::build([&](engine::PageLayout* l) {
        auto page = std::make_unique<engine::Formularz>(60, 2100, 2950, 800, 1123, nullptr, nullptr);
        *l = engine::buildPage(*page, [&](engine::PageWriter& w) {
            engine::PageCursor k{y, pozycja, 1};
            pit36::TABELAPIT36(w, k, {.edycja = &editions::edition2018()}, t, osoba, od, do_);
            p.y = y - k.y;
            p.pozycja = k.position;
        });
        return page;
    });
    p.pol = b.layout.fields.size();
    p.ops = testsupport::drawnOps(b);
    return p;
}

bool pisze(const std::vector<Op>& ops, const char* tekst) {
    return std::any_of(ops.begin(), ops.end(),
                       [&](const Op& o) { return o.kind == Op::Text && o.text == QString::fromUtf8(tekst); });
}

TEST(Pit36IncomeTable2018, CallsOfTheFormMoveCursorAndCounter) {
    const struct {
        int osoba, od, do_;
        double y;
        int pozycja;
        double spadek;
        int koniec;
        size_t pol;
    } wywolania[] = {{1, 1, 1000, 2165, 43, 1375, 98, 55},
                     {2, 1, 2, 790, 98, 360, 108, 10},
                     {2, 3, 1000, 2735, 108, 880, 153, 45}};
    for (const auto& w : wywolania) {
        SCOPED_TRACE(testing::Message() << w.osoba << " " << w.od);
        const Przebieg p = tabela(r18::tabelaDochodow2018(), w.osoba, w.od, w.do_, w.y, w.pozycja);
        EXPECT_EQ(p.y, w.spadek);
        EXPECT_EQ(p.pozycja, w.koniec);
        EXPECT_EQ(p.pol, w.pol);
    }
}

TEST(Pit36IncomeTable2018, RangeWithoutRowsDrawsTheTopLineAlone) {
    for (const auto& [od, do_] : {std::pair{12, 1000}, std::pair{5, 4}}) {
        const Przebieg p = tabela(r18::tabelaDochodow2018(), 2, od, do_, 2000, 108);
        EXPECT_EQ(p.y, 0);
        EXPECT_EQ(p.pozycja, 108);
        EXPECT_EQ(p.pol, 0u);
        const auto rysunki = std::count_if(p.ops.begin(), p.ops.end(), [](const Op& o) {
            return o.kind == Op::Line || o.kind == Op::Box || o.kind == Op::Text;
        });
        EXPECT_EQ(rysunki, 1);
    }
}

TEST(Pit36IncomeTable2018, NotesNameEachPersonsOwnPositions) {
    const Przebieg podatnik = tabela(r18::tabelaDochodow2018(), 1, 1, 1000, 2165, 43);
    for (const char* t : {"D.1. DOCHODY I STRATY PODATNIKA", "W poz.48 należy wykazać przychody, do",
                          "których w poz.49 podatnik stosuje 50%", "Poz. 58 wypełniają podatnicy, którzy",
                          "zaznaczyli kwadrat w poz. 39.", "W poz.79 należy wykazać przychody, do",
                          "podstawie art. 22 ust. 9 pkt 1-3 ustawy.", "Należności ze stosunku: pracy,"})
        EXPECT_TRUE(pisze(podatnik.ops, t)) << t;
    const Przebieg malzonek = tabela(r18::tabelaDochodow2018(), 2, 3, 1000, 2735, 108);
    for (const char* t : {"W poz.134 należy wykazać przychody, do", "których w poz.135 małżonek stosuje 50%",
                          "Poz. 113 wypełniają podatnicy, którzy", "zaznaczyli kwadrat w poz. 39a."})
        EXPECT_TRUE(pisze(malzonek.ops, t)) << t;
    EXPECT_FALSE(pisze(malzonek.ops, "D.2. DOCHODY I STRATY MAŁŻONKA"));
    const Przebieg poczatek = tabela(r18::tabelaDochodow2018(), 2, 1, 2, 790, 98);
    EXPECT_TRUE(pisze(poczatek.ops, "D.2. DOCHODY I STRATY MAŁŻONKA"));
    EXPECT_FALSE(pisze(poczatek.ops, "Przychód")); // no column heads of its own
}

// The 2019 table keeps its geometry through the same walker.
TEST(Pit36IncomeTable2018, The2019TableKeepsItsShape) {
    const Przebieg e1 = tabela(pit36::dochody::tabela2019(), 1, 1, 9, 1645, 63);
    EXPECT_EQ(e1.pozycja, 111);
    EXPECT_TRUE(pisze(e1.ops, "E.1. DOCHODY I STRATY PODATNIKA"));
    EXPECT_TRUE(pisze(e1.ops, "Poz. 78 wypełniają podatnicy, którzy"));
}

// Printed: the page box at the right of page 1 and the left of page 2; the spouse's table
// heading on page 2 only.
TEST(Pit36Pages2018, PrintedPageBoxesAndHeadings) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext missing";
    QTemporaryDir dir;
    const QList<testsupport::Slowo> s1 = pit36test2018::wydruk(1, dir.filePath(QStringLiteral("1.pdf")));
    const QList<testsupport::Slowo> s2 = pit36test2018::wydruk(2, dir.filePath(QStringLiteral("2.pdf")));
    const QList<testsupport::Slowo> s3 = pit36test2018::wydruk(3, dir.filePath(QStringLiteral("3.pdf")));
    const testsupport::Slowo* n1 = testsupport::znajdz(s1, 1, QStringLiteral("1/7"));
    const testsupport::Slowo* n2 = testsupport::znajdz(s2, 1, QStringLiteral("2/7"));
    ASSERT_NE(n1, nullptr);
    ASSERT_NE(n2, nullptr);
    EXPECT_GT(n1->x, 1530.0 / 2100);
    EXPECT_LT(n2->x, 615.0 / 2100);
    EXPECT_NE(testsupport::znajdz(s2, 1, QStringLiteral("D.2.")), nullptr);
    EXPECT_EQ(testsupport::znajdz(s1, 1, QStringLiteral("D.2.")), nullptr);
    EXPECT_EQ(testsupport::znajdz(s3, 1, QStringLiteral("D.2.")), nullptr);
}

} // namespace
