// The PIT/M page against the PIT/M record: fields 1 to 3 show position 1's sub-fields and field
// k position k - 2; every field lies in its box and every text fits; who may type and what the
// amount and advance fields take; the places and texts the paper form fixes.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "forms/engine/page/CPole.h"
#include "forms/engine/page/FieldEditing.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pitm/PitMRecord.h"
#include "returns/pitm/pages/PitMPage.h"
#include "returns/pitm/2019/PitMRok.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using testsupport::Binding;
using testsupport::Built;

Built build() {
    const zeznania::UstawieniaStron u{.edycja = &editions::edition2019()};
    return testsupport::build([&](engine::PageLayout* l) { return pitm::ZrobPitM(nullptr, nullptr, u, l); });
}

TEST(PitMPage, FieldsMatchTheRecordAndLieInTheirBoxes) {
    Built b = build();
    EXPECT_EQ(b.page->ilPole, pitm::kPolStrony);
    EXPECT_EQ(b.layout.fields.size(), std::size_t(pitm::kPolStrony));
    std::map<int, Binding> oczekiwane{{1, {1, 1}}, {2, {1, 2}}, {3, {1, 3}}};
    for (int k = 4; k <= pitm::kPolStrony; ++k)
        oczekiwane[k] = {k - 2, 1};
    const auto rekord = testsupport::recordBindings(pitm::registerPitM, QStringLiteral("PITM"), 1, 1);
    EXPECT_EQ(rekord, oczekiwane);
    testsupport::expectMatchesRecord(b, rekord);
}

// Input goes only into the identification, revenue, costs and advances of rows 1 to 4; no field
// takes a minus sign, amounts take a decimal separator and advances do not, except position 51,
// half an advance, which is an amount.
TEST(PitMPage, WhoMayTypeAndWhatTheFieldsTake) {
    const std::set<int> wpisywane{1,  2,  3,  5,  6,  7,  8,  10, 11, 12, 15, 16, 17, 20,
                                  21, 22, 25, 30, 32, 33, 34, 37, 38, 39, 42, 43, 44, 47};
    const std::set<int> zaliczki{10, 15, 20, 25, 29, 32, 37, 42, 47, 51};
    const Built b = build();
    for (int pole = 1; pole <= pitm::kPolStrony; ++pole) {
        SCOPED_TRACE(pole);
        const engine::CPole* f = b.page->pole(pole);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->editable, wpisywane.count(pole) == 1);
        EXPECT_EQ(f->sumator, 0);
        if (pole < 8) continue;
        EXPECT_EQ(f->typ, zaliczki.count(pole) ? 1 : 3);
        EXPECT_EQ(engine::wpisanyTekst(*f, QStringLiteral("-12")), QStringLiteral("12"));
        EXPECT_EQ(engine::wpisanyTekst(*f, QStringLiteral("1,5")),
                  zaliczki.count(pole) ? QStringLiteral("15") : QStringLiteral("1.5"));
    }
    EXPECT_EQ(b.page->pole(4)->typ, 1) << "the year";
    EXPECT_TRUE(b.page->pole(4)->pola);
    EXPECT_EQ(b.page->pole(53)->typ, 3) << "half the advance keeps its groszy";
}

// Places the paper form fixes: the year, a row of each table, the sums over the halves row, the
// halves and the totals.
TEST(PitMPage, FieldsStandWhereThePaperFormHasThem) {
    const struct {
        int pole;
        QRectF tekst, aktywne;
    } cases[] = {
        {4, {QPointF(1040, 2320), QSizeF(260, 50)}, {QPointF(930, 2320), QSizeF(380, 50)}},
        {8, {QPointF(700, 1565), QSizeF(210, 50)}, {QPointF(690, 1565), QSizeF(230, 50)}},
        {29, {QPointF(1700, 1245), QSizeF(210, 50)}, {QPointF(1690, 1245), QSizeF(230, 50)}},
        {36, {QPointF(1450, 835), QSizeF(210, 50)}, {QPointF(1440, 835), QSizeF(230, 50)}},
        {48, {QPointF(700, 595), QSizeF(210, 50)}, {QPointF(690, 515), QSizeF(230, 130)}},
        {49, {QPointF(950, 595), QSizeF(210, 50)}, {QPointF(940, 515), QSizeF(230, 130)}},
        {51, {QPointF(1700, 595), QSizeF(210, 50)}, {QPointF(1690, 595), QSizeF(230, 50)}},
        {52, {QPointF(1200, 515), QSizeF(210, 50)}, {QPointF(1190, 515), QSizeF(230, 50)}},
        {55, {QPointF(1700, 395), QSizeF(210, 50)}, {QPointF(1690, 395), QSizeF(230, 50)}},
    };
    const Built b = build();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pole);
        const engine::CPole* f = b.page->pole(c.pole);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(QRectF(f->pos, f->size), c.tekst);
        EXPECT_EQ(QRectF(f->_pos, f->_size), c.aktywne);
    }
    // The boxes drawn for the halves row's sums reach over the whole row.
    for (int pole : {48, 49}) {
        const engine::PageLayout::Field& f = testsupport::noted(b, pole);
        ASSERT_GE(f.box, 0);
        const QRectF box = b.layout.boxes[std::size_t(f.box)].normalized();
        EXPECT_EQ(box.top(), 510);
        EXPECT_EQ(box.bottom(), 670);
    }
}

TEST(PitMPage, CaptionsAndPageLabels) {
    Built b = build();
    const QStringList texts = testsupport::drawnTexts(b);
    QStringList oczekiwane{QStringLiteral("2. Rok"), QStringLiteral("3. Nazwisko"),
                           QStringLiteral("52.Kwota dochodu"), QStringLiteral("53.Kwota zaliczki"),
                           QStringLiteral("PIT/M"), QStringLiteral("(7)"), QStringLiteral("1/1"),
                           QStringLiteral("pełnych złotych)"), QStringLiteral("pełnych złotych 3))"),
                           QStringLiteral("Z wyjątkiem poz. 51"),
                           QStringLiteral("Małżonkowie bez względu na sposób rozliczenia rocznego (indywidualnie "
                                          "czy wspólnie z małżonkiem) - składają odrębny załącznik PIT/M.")};
    for (int poz = 6; poz <= 51; ++poz)
        oczekiwane << QString::number(poz) + u'.';
    for (const QString& t : oczekiwane)
        EXPECT_TRUE(texts.contains(t)) << t.toStdString();
    EXPECT_EQ(texts.count(QStringLiteral("zł,  gr")), 10) << "four amount columns in each table and B.3";
    EXPECT_EQ(texts.count(QStringLiteral("     zł")), 2);
}

} // namespace
