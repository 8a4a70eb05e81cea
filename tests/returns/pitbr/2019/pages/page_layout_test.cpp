// The four PIT/BR pages against the PIT/BR record: the slots a page fills are exactly the page
// fields the record binds, to the same positions and sub-fields; every field lies in its box and
// every text fits; the captions count as the paper form numbers them; the research-unit block's
// height and fields; the taller rows of page 2; who may type as built; the notes' texts.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pitbr/PitBRRecord.h"
#include "returns/pitbr/2019/PitBRRok.h"
#include "returns/pitbr/2019/pages/PitBRPages.h"
#include "returns/pitbr/pages/PitBRPages.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Binding;
using testsupport::Built;

Built build(int strona) {
    return testsupport::build([&](engine::PageLayout* l) {
        switch (strona) {
        case 1:
            return pitbr::ZrobPitBR(nullptr, nullptr, {.edycja = &editions::edition2019()}, l);
        case 2:
            return pitbr::ZrobPitBR_2(nullptr, nullptr, {.edycja = &editions::edition2019()}, l);
        case 3:
            return pitbr::ZrobPitBR_3(nullptr, nullptr, {.edycja = &editions::edition2019()}, l);
        default:
            return pitbr::ZrobPitBR_4(nullptr, nullptr, {.edycja = &editions::edition2019()}, l);
        }
    });
}

TEST(PitBRPages, FieldsMatchTheRecordAndLieInTheirBoxes) {
    const int pol[] = {31, 19, 21, 20};
    for (int strona = 1; strona <= 4; ++strona) {
        SCOPED_TRACE(strona);
        Built b = build(strona);
        EXPECT_EQ(b.page->ilPole, pol[strona - 1]);
        const auto rekord = testsupport::recordBindings(pitbr::registerPitBR, QStringLiteral("PITBR"), strona, 1, 1,
                                                        QStringLiteral("PIT36"));
        EXPECT_EQ(int(rekord.size()), pol[strona - 1]);
        testsupport::expectMatchesRecord(b, rekord);
    }
}

// Spelled out, so that a record and a page wrong the same way do not pass: page 1 skips the
// status (3), page 3 ends with unit 1 and page 4 holds units 2 and 3.
TEST(PitBRPages, EachUnitShowsItsOwnSubField) {
    std::map<int, Binding> strony[4];
    strony[0][1] = {1, 1};
    strony[0][2] = {2, 1};
    for (int k = 3; k <= 31; ++k)
        strony[0][k] = {k + 1, 1};
    for (int k = 1; k <= 19; ++k)
        strony[1][k] = {32 + k, 1};
    for (int k = 1; k <= 11; ++k)
        strony[2][k] = {51 + k, 1};
    for (int p = 63; p <= 72; ++p) {
        strony[2][p - 51] = {p, 1};
        strony[3][p - 62] = {p, 2};
        strony[3][p - 52] = {p, 3};
    }
    for (int strona = 1; strona <= 4; ++strona)
        EXPECT_EQ(testsupport::builtBindings(build(strona)), strony[strona - 1]) << "strona " << strona;
}

TEST(PitBRPages, CaptionsAreNumberedAsThePaperForm) {
    const auto zakres = [](int od, int do_, int razy, std::map<int, int> m = {}) {
        for (int n = od; n <= do_; ++n)
            m[n] += razy;
        return m;
    };
    const std::map<int, int> oczekiwane[] = {zakres(1, 32, 1), zakres(33, 51, 1), zakres(63, 72, 1, zakres(52, 62, 1)),
                                             zakres(63, 72, 2)};
    for (int strona = 1; strona <= 4; ++strona) {
        Built b = build(strona);
        EXPECT_EQ(testsupport::captionNumberCounts(b), oczekiwane[strona - 1]) << "strona " << strona;
    }
    Built b3 = build(3), b4 = build(4);
    const QStringList t3 = testsupport::drawnTexts(b3), t4 = testsupport::drawnTexts(b4);
    EXPECT_TRUE(t3.contains(QStringLiteral("F.1. DANE JEDNOSTKI NAUKOWEJ (1)")));
    EXPECT_TRUE(t4.contains(QStringLiteral("F.2. DANE JEDNOSTKI NAUKOWEJ (2)")));
    EXPECT_TRUE(t4.contains(QStringLiteral("F.3.2. ADRES SIEDZIBY")));
    EXPECT_FALSE(t4.contains(QStringLiteral("F.1. DANE JEDNOSTKI NAUKOWEJ (1)")));
}

// The block alone: whatever the cursor brings, 480 lower, ten fields on, captions from 63.
TEST(PitBRPages, AResearchUnitBlockTakesItsHeightAndTenFields) {
    const struct {
        double od;
        int bloki;
        double doY;
    } cases[] = {{2735, 2, 1775}, {1155, 1, 675}, {2000, 1, 1520}};
    for (const auto& c : cases) {
        engine::FORMULARZEINIT();
        engine::Formularz page(20, 2100, 2950, 800, 1123, nullptr, nullptr);
        engine::PageWriter w(page, engine::PageWriter::Mode::Build);
        engine::PageCursor k{c.od, 5, 1};
        for (int u = 1; u <= c.bloki; ++u)
            pitbr::RYSUJPITBR_DANEJEDNOSTKINAUKOWEJ(w, k, u + 1);
        EXPECT_DOUBLE_EQ(k.y, c.doY) << c.od;
        EXPECT_EQ(k.field, 1 + 10 * c.bloki) << c.od;
        EXPECT_EQ(k.position, 73);
        ASSERT_EQ(int(w.layout().fields.size()), 10 * c.bloki);
        // The name, then country and voivodeship on the address's first row; the postcode last.
        const auto& f = w.layout().fields;
        EXPECT_DOUBLE_EQ(f[0].text.top(), c.od - 185);
        EXPECT_DOUBLE_EQ(f[1].text.top(), c.od - 315);
        EXPECT_DOUBLE_EQ(f[9].text.top(), c.od - 475);
        EXPECT_EQ(f[9].recordPosition, 72);
        EXPECT_EQ(f[9].recordSub, 2);
    }
    Built b = build(3);
    ASSERT_NE(b.page->pole(12), nullptr);
    EXPECT_EQ(b.page->pole(12)->dl, 200) << "the unit's full name";
    EXPECT_EQ(b.page->pole(21)->dl, 7) << "the postcode";
}

// Rows 35, 36 and 43 are taller: their boxes grow, the text stays 50 high 75 under the top.
TEST(PitBRPages, TallRowsOfPageTwoGrowTheirBoxesOnly) {
    const Built b = build(2);
    const struct {
        int pole;
        double gora, ramka;
    } cases[] = {{3, 2325, 75}, {4, 2220, 125}, {11, 1530, 100}, {1, 2485, 50}, {19, 360, 50}};
    for (const auto& c : cases) {
        const engine::CPole* f = b.page->pole(c.pole);
        ASSERT_NE(f, nullptr) << c.pole;
        EXPECT_DOUBLE_EQ(f->_size.height(), c.ramka) << c.pole;
        EXPECT_DOUBLE_EQ(f->size.height(), 50) << c.pole;
        EXPECT_DOUBLE_EQ(f->pos.y(), c.gora - 75) << c.pole;
    }
    // Positions 49 and 50 are indented under the heading row, which has no field.
    const auto& boxes = b.layout.boxes;
    const auto ramka = [&](double x0, double y0, double x1, double y1) {
        return std::find(boxes.begin(), boxes.end(), QRectF(QPointF(x0, y0), QPointF(x1, y1))) - boxes.begin();
    };
    const auto glowka = ramka(235, 520, 1930, 600);
    ASSERT_LT(glowka, std::ssize(boxes));
    for (const auto& f : b.layout.fields)
        EXPECT_NE(f.box, glowka) << "a field in the heading row";
    EXPECT_LT(ramka(285, 440, 1330, 520), std::ssize(boxes));
    EXPECT_LT(ramka(285, 360, 1330, 440), std::ssize(boxes));
    EXPECT_LT(ramka(235, 280, 1330, 360), std::ssize(boxes));
}

// As built: the sums, the year and the count of copies are the computation's; the document
// number is hidden.
TEST(PitBRPages, ComputedFieldsAreBuiltReadOnly) {
    const struct {
        int strona;
        std::vector<int> zamkniete;
    } cases[] = {{1, {2, 3, 4, 30, 31}}, {2, {5, 6, 7, 10, 11}}, {3, {}}, {4, {}}};
    for (const auto& c : cases) {
        const Built b = build(c.strona);
        for (int pole = 1; pole <= b.page->ilPole; ++pole) {
            const bool zamkniete = std::find(c.zamkniete.begin(), c.zamkniete.end(), pole) != c.zamkniete.end();
            EXPECT_EQ(b.page->pole(pole)->editable, !zamkniete) << c.strona << "/" << pole;
        }
    }
    const Built b = build(1);
    EXPECT_EQ(b.page->pole(2)->typ, -1);
    EXPECT_EQ(b.page->pole(8)->typ, 20);
    EXPECT_EQ(b.page->pole(11)->typ, 20);
}

// The office's box is one row high beside the NIP; the hidden document number lies in it and
// the status has no field.
TEST(PitBRPages, TheOfficeBoxIsOneRowHigh) {
    const Built b = build(1);
    const auto& boxes = b.layout.boxes;
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), QRectF(QPointF(1265, 2655), QPointF(1930, 2735))), boxes.end());
    const engine::PageLayout::Field& nr = b.layout.fields[1];
    EXPECT_EQ(nr.recordPosition, 2);
    EXPECT_EQ(boxes[std::size_t(nr.box)], QRectF(QPointF(1265, 2655), QPointF(1930, 2735)));
    for (const auto& f : b.layout.fields)
        EXPECT_NE(f.recordPosition, 3);
}

TEST(PitBRPages, NotesKeepTheFormsWording) {
    Built b = build(4);
    const QStringList t = testsupport::drawnTexts(b);
    const int i = int(t.indexOf(QStringLiteral("Objaśnienia")));
    ASSERT_GE(i, 0);
    for (const char* pkt : {"pkt 1", "pkt 2"})
        EXPECT_TRUE(t.contains(QStringLiteral("kosztów wpisanych w pozycji 48 kwota odliczenia nie może przekroczyć "
                                              "131% poniesionych kosztów, o których mowa w art. 26e ust. 3a ") +
                               QLatin1String(pkt) + QStringLiteral("  ustawy.")))
            << pkt;
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(t.count(QString::number(n) + u')'), 1) << n;
    EXPECT_TRUE(t.contains(QStringLiteral("wyższym i nauce (Dz. U. poz. 1668, z późn. zm.).")));
}

} // namespace
