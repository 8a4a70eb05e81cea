// The 2018 PIT/M page against the record the 2018 program declares: slots and bindings, who may
// type, what the fields take, the double-height sums of B.2; and the wording and page-number box
// each year's printing has, drawn by the one page walk.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/FieldEditing.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pitm/2018/PitMRok.h"
#include "returns/pitm/2019/PitMRok.h"
#include "returns/pitm/pages/PitMPage.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using engine::Align;
using engine::PageWriter;
using Op = engine::RecordingTarget::Op;
using testsupport::Binding;
using testsupport::Built;

Built build2018() {
    return testsupport::buildPage({pitm::ZrobPitM2018}, 1, editions::edition2018());
}

TEST(PitM2018Page, SlotsMatchTheRecordAndLieInTheirBoxes) {
    Built b = build2018();
    EXPECT_EQ(b.page->ilPole, 55);
    std::map<int, Binding> oczekiwane{{1, {1, 1}}, {2, {1, 2}}, {3, {1, 3}}};
    for (int p = 2; p <= 53; ++p)
        oczekiwane[p + 2] = {p, 1};
    const auto rekord = testsupport::recordBindings(editions::registerForms2018, QStringLiteral("PITM"), 1, 1,
                                                    std::nullopt, std::nullopt, editions::edition2018());
    EXPECT_EQ(rekord, oczekiwane);
    testsupport::expectMatchesRecord(b, rekord);
}

// Rows 1 to 4 of both tables take revenue, costs and advance; income, loss, the sum rows, the
// halves and B.3 are computed. Advances are whole złoty but for the half of B.2's (51) and
// B.3's (53). The year stands in four boxes and is not typed.
TEST(PitM2018Page, WhoMayTypeAndWhatTheSlotsTake) {
    const std::set<int> wpisywane{1,  2,  3,  5,  6,  7,  8,  10, 11, 12, 15, 16, 17, 20,
                                  21, 22, 25, 30, 32, 33, 34, 37, 38, 39, 42, 43, 44, 47};
    const std::set<int> calkowite{10, 15, 20, 25, 29, 32, 37, 42, 47, 51};
    const Built b = build2018();
    for (int slot = 1; slot <= 55; ++slot) {
        SCOPED_TRACE(slot);
        const engine::CPole* f = b.page->pole(slot);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->editable, wpisywane.count(slot) == 1);
        if (slot < 8) continue;
        EXPECT_EQ(f->typ, calkowite.count(slot) ? 1 : 3);
        EXPECT_EQ(engine::wpisanyTekst(*f, QStringLiteral("-12")), QStringLiteral("12"));
        EXPECT_EQ(engine::wpisanyTekst(*f, QStringLiteral("1,5")),
                  calkowite.count(slot) ? QStringLiteral("15") : QStringLiteral("1.5"));
    }
    const engine::CPole* rok = b.page->pole(4);
    EXPECT_EQ(rok->typ, 1);
    EXPECT_EQ(rok->dl, 4);
    EXPECT_TRUE(rok->pola);
    // Positions 46 and 47: written on the upper line, their boxes down to the halves' line.
    for (const auto& [slot, x] : {std::pair{48, 690.0}, std::pair{49, 940.0}}) {
        const engine::CPole* f = b.page->pole(slot);
        EXPECT_EQ(QRectF(f->_pos, f->_size), QRectF(QPointF(x, 515), QSizeF(230, 130))) << slot;
        EXPECT_EQ(f->pos.y(), 595) << slot;
    }
}

struct Tekst {
    QPointF at;
    double width, size;
    const char* text;
    Align align = Align::Left;
};

// Each year's printing through the one walk: the banner of the edition's page style, the
// headings' size, B.3's instructions, footnote 3 and the page-number box.
TEST(PitM2018Page, EachYearsWordingAndPageNumberBox) {
    const struct {
        const char* rok;
        zeznania::BudowniczyStronyZeznania zrob;
        const suite::Edition& edycja;
        std::vector<Tekst> teksty;
        QRectF ramkaNumeru;
    } cases[] = {
        {"2019",
         pitm::ZrobPitM,
         editions::edition2019(),
         {{{175, 2110}, 1745, 56, "A. DANE IDENTYFIKACYJNE"},
          {{235, 1890}, 1685, 56, "Z DOCHODAMI RODZICÓW, LUB STRATY ZE ŹRÓDEŁ PRZYCHODÓW"},
          {{245, 415}, 1175, 36, "W poz. 52 należy wpisać sumę kwot z poz. 26 i 50."},
          {{245, 390}, 1175, 36, "W poz. 53 należy wpisać sumę kwot z poz. 27 i 51."},
          {{200, 255}, 1720, 36, "Z wyjątkiem poz. 51"},
          {{1550, 195}, 200, 50, "PIT/M", Align::Right}},
         QRectF(QPointF(1530, 200), QPointF(1930, 240))},
        {"2018",
         pitm::ZrobPitM2018,
         editions::edition2018(),
         {{{175, 2110}, 1745, 60, "A. DANE IDENTYFIKACYJNE"},
          {{235, 1890}, 1685, 60, "Z DOCHODAMI RODZICÓW, LUB STRATY ZE ŹRÓDEŁ PRZYCHODÓW"},
          {{245, 415}, 1175, 36, "W poz. 52 należy wpisać sume kwot z poz. 26 i 50."},
          {{245, 390}, 1175, 36, "W poz. 53 należy wpisać sume kwot z poz. 27 i 51."},
          {{200, 255}, 1720, 36, "Z wyjatkiem poz. 51"},
          {{1650, 195}, 90, 50, "PIT/M", Align::Right}},
         QRectF(QPointF(1580, 200), QPointF(1930, 240))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rok);
        Built b = testsupport::buildPage({c.zrob}, 1, c.edycja);
        const std::vector<Op> ops = testsupport::drawnOps(b);
        std::vector<Tekst> teksty = c.teksty;
        const suite::PageStyle::Line& baner = c.edycja.pageStyle.bannerInstruction.front();
        const QByteArray banerTekst = baner.text.toUtf8();
        teksty.push_back({{baner.x, baner.y}, baner.width, baner.size, banerTekst.constData()});
        for (const Tekst& t : teksty)
            EXPECT_TRUE(testsupport::drewAsAlone(ops, [&](PageWriter& w) {
                w.text(t.at, t.width, t.size, QString::fromUtf8(t.text), t.align);
            })) << t.text;
        EXPECT_TRUE(testsupport::drewAsAlone(ops, [&](PageWriter& w) {
            w.box(c.ramkaNumeru.topLeft(), c.ramkaNumeru.bottomRight());
        })) << "the page-number box";
    }
}

} // namespace
