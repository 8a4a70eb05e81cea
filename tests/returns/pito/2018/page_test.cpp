// The four 2018 PIT/O pages against the record the 2018 program declares: slots and bindings,
// who may type and which fields start a wizard by the spouse flag; and what each page draws
// where the 2018 paper form has it: the grey area down to its last block, the page-number box
// of form version 23, the captions and titles of parts B to E.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "returns/pito/2018/pages/PitOPages.h"

#include <gtest/gtest.h>

namespace {

using engine::Align;
using engine::PageWriter;
using testsupport::Built;

using pito::kBudowniczowie2018;

Built build(int strona, bool malzonek) {
    return testsupport::buildPage(kBudowniczowie2018[strona - 1], editions::edition2018(), malzonek);
}

TEST(PitO2018Pages, FieldsMatchTheRecordAndLieInTheirBoxes) {
    const int pol[] = {38, 30, 34, 24};
    for (int strona = 1; strona <= 4; ++strona)
        for (bool malzonek : {false, true}) {
            SCOPED_TRACE(testing::Message() << "strona " << strona << ", małżonek " << malzonek);
            Built b = build(strona, malzonek);
            EXPECT_EQ(b.page->ilPole, pol[strona - 1]);
            testsupport::expectMatchesRecord(
                b, testsupport::recordBindings(editions::registerForms2018, QStringLiteral("PITO"), strona, 1, 1,
                                               QStringLiteral("PIT37"), editions::edition2018()));
        }
}

// Settled alone the spouse's column is read-only and the spouse's internet (page 1, slot 28) and
// child relief (page 2, slot 7) start no wizard; the year, the totals, the number of children,
// the country codes and every child field are never typed.
TEST(PitO2018Pages, SpouseFieldsAndWizardActions) {
    struct Case {
        int strona, pole;
        bool malzonek;
        bool editable, action;
    };
    const Case cases[] = {
        {1, 12, false, false, false}, {1, 12, true, true, false},   {1, 7, true, false, false},
        {1, 27, false, true, true},   {1, 28, false, false, false}, {1, 28, true, true, true},
        {1, 33, false, true, false},  {1, 36, false, false, false}, {1, 37, true, false, false},
        {1, 38, true, false, false},  {2, 2, false, false, false},  {2, 2, true, true, false},
        {2, 5, true, false, true},    {2, 6, false, true, true},    {2, 7, false, false, false},
        {2, 7, true, true, true},     {2, 15, true, false, false},  {2, 18, true, false, false},
        {2, 20, false, false, false}, {2, 20, true, true, false},   {3, 5, false, false, false},
        {3, 10, true, true, false},   {3, 11, true, false, true},   {3, 34, true, false, true},
        {4, 1, true, false, true},    {4, 24, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.strona << "/" << c.pole << ", małżonek " << c.malzonek);
        const Built b = build(c.strona, c.malzonek);
        const engine::CPole* f = b.page->pole(c.pole);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->editable, c.editable);
        EXPECT_EQ(bool(f->bWykonaj), c.action);
    }
}

struct Tekst {
    QPointF at;
    double width, size;
    const char* text;
    Align align = Align::Left;
    // A footnote's last line: at its place, set as narrow as the lines above it (its own
    // width alone would leave it wider than they are).
    bool ostatniWierszPrzypisu = false;
};

TEST(PitO2018Pages, EachPageWhereThePaperFormHasIt) {
    const struct {
        int strona;
        QRectF szare;
        QRectF ramkaNumeru;
        std::vector<Tekst> teksty;
    } strony[] = {
        {1,
         QRectF(QPointF(165, 645), QPointF(1930, 2355)),
         QRectF(QPointF(1580, 200), QPointF(1930, 240)),
         {{{1650, 195}, 90, 50, "PIT/O", Align::Right},
          {{1750, 200}, 0, 30, "(23)"},
          {{1850, 195}, 0, 50, "1/4"},
          {{175, 2325}, 1745, 36, "Załącznik do zeznań: PIT-28,PIT-28S, PIT-36, PIT-36S i PIT-37."},
          {{175, 2180}, 1745, 60, "A. DANE IDENTYFIKACYJNE"},
          {{175, 1840}, 1745, 60, "B. ODLICZENIA OD DOCHODU (PRZYCHODU)"},
          {{410, 1435}, 1010, 36, "- na cele krwiodawstwa, o których mowa w art. 26 ust. 1 pkt 9 lit. c ustawy"},
          {{275, 1035}, 1145, 36, "Wydatki na nabycie nowych technologii"},
          {{200, 460}, 1720, 36, "z późn. zm.)."},
          {{165, 425}, 1720, 36, "4)"}}},
        {2,
         QRectF(QPointF(165, 705), QPointF(1930, 2735)),
         QRectF(QPointF(165, 200), QPointF(515, 240)),
         {{{235, 195}, 90, 50, "PIT/O", Align::Right},
          {{335, 200}, 0, 30, "(23)"},
          {{435, 195}, 0, 50, "2/4"},
          {{175, 2675}, 1745, 60, "C. ODLICZENIA OD PODATKU"},
          {{285, 2400}, 790, 36, "  zeznania PIT-37."},
          {{1110, 2450}, 820, 36, "  zeznania PIT-37."},
          {{275, 2130}, 1145, 36, "PIT/O wraz z zeznaniem PIT-28 lub PIT-28S."},
          {{175, 1695}, 1745, 60, "D. INFORMACJA O PRZEKAZANYCH DAROWIZNACH ORAZ O OBDAROWANYCH 6)"},
          {{175, 985}, 1745, 55, "D.3. OBDAROWANY (3)"},
          {{200, 535}, 1720, 36, "oraz brakujące dane.", Align::Left, true}}},
        {3,
         QRectF(QPointF(165, 745), QPointF(1930, 2735)),
         QRectF(QPointF(165, 200), QPointF(515, 240)),
         {{{435, 195}, 0, 50, "3/4"},
          {{175, 2685}, 1745, 55, "D.4. OBDAROWANY (4)"},
          {{175, 2005}, 1745, 60, "E. INFORMACJA O DZIECIACH WYKAZANYCH W POZ. 38 7)"},
          {{175, 1105}, 1745, 55, "E.3. DANE IDENTYFIKACYJNE DZIECKA (3)"}}},
        {4,
         QRectF(QPointF(165, 1505), QPointF(1930, 2735)),
         QRectF(QPointF(165, 200), QPointF(515, 240)),
         {{{335, 200}, 0, 30, "(23)"},
          {{435, 195}, 0, 50, "4/4"},
          {{175, 2275}, 1745, 55, "E.5. DANE IDENTYFIKACYJNE DZIECKA (5)"},
          {{200, 1325}, 1720, 36, "w związku małżeńskim.", Align::Left, true}}},
    };
    for (const auto& s : strony) {
        SCOPED_TRACE(s.strona);
        Built b = build(s.strona, false);
        const auto ops = testsupport::drawnOps(b);
        for (const Tekst& t : s.teksty) {
            const auto pisz = [&](PageWriter& w) { w.text(t.at, t.width, t.size, QString::fromUtf8(t.text), t.align); };
            EXPECT_TRUE(t.ostatniWierszPrzypisu ? testsupport::drewAsParagraphsLastLine(ops, pisz)
                                                : testsupport::drewAsAlone(ops, pisz))
                << t.text;
        }
        EXPECT_TRUE(testsupport::drewAsAlone(ops, [&](PageWriter& w) {
            w.shade(s.szare.topLeft(), s.szare.bottomRight(), engine::oknoFormularza().FormSzary);
        })) << "the grey area";
        EXPECT_TRUE(testsupport::drewAsAlone(
            ops, [&](PageWriter& w) { w.box(s.ramkaNumeru.topLeft(), s.ramkaNumeru.bottomRight()); }))
            << "the page-number box";
    }
}

// The captions of the boxes of parts B and C carry their position numbers; the kinds of the
// other deduction and relief and the number of children say what they take.
TEST(PitO2018Pages, CaptionsOfPartsBAndC) {
    const struct {
        int strona;
        QStringList captions;
    } strony[] = {
        {1, {"3. Rok", "4. Nr załącznika 1)", "11.", "28.", "29. Podać rodzaj : ", "32.", "33."}},
        {2, {"34.", "38. Liczba dzieci", "39.", "43. Podać rodzaj :", "46.", "47.", "1. Nazwa pełna", "3. Kod kraju"}},
    };
    for (const auto& s : strony) {
        SCOPED_TRACE(s.strona);
        Built b = build(s.strona, true);
        const QStringList texts = testsupport::drawnTexts(b);
        for (const QString& c : s.captions)
            EXPECT_TRUE(texts.contains(c)) << c.toStdString();
    }
}

} // namespace
