// The 2018 PIT/ZG page against the 2018 record: the slots it fills are the page fields the
// record binds, each field in its box and every text fitting; who may type, where the
// calculator opens, the office's country code, the taller first row and the page's labels.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "returns/pitzg/2018/pages/PitZGPages.h"
#include "returns/pitzg/PitZGRecord.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Binding;
using testsupport::Built;

Built build() {
    return testsupport::buildPage({pitzg::ZrobPitZG2018}, 1, editions::edition2018());
}

TEST(PitZG2018Page, FieldsMatchTheRecordAndLieInTheirBoxes) {
    Built b = build();
    EXPECT_EQ(b.page->ilPole, 37);
    testsupport::expectMatchesRecord(
        b, testsupport::recordBindings(editions::registerForms2018, QStringLiteral("PITZG"), 1, 1, 1, std::nullopt,
                                       editions::edition2018()));
    std::map<int, Binding> bindings{{1, {1, 1}}, {2, {1, 2}}, {3, {1, 3}}};
    for (int p = 2; p <= 35; ++p)
        bindings[p + 2] = {p, 1};
    EXPECT_EQ(testsupport::builtBindings(b), bindings);
    testsupport::expectCaptionsNumber(b, 2, 35);
}

// As built, every field takes input but the year, the country code and the totals of C.1; the
// incomes of C.2 to C.4 open the foreign-income calculator.
TEST(PitZG2018Page, WhoMayTypeAndWhereTheCalculatorOpens) {
    const Built b = build();
    for (int pole = 1; pole <= 37; ++pole) {
        SCOPED_TRACE(pole);
        const engine::CPole* f = b.page->pole(pole);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->editable, pole != 4 && pole != 9 && (pole < 29 || pole > 31));
        EXPECT_EQ(f->sumator, pole == 32 || pole == 34 || pole == 36 ? pitzg::kOknoDochoduZagranicznego : 0);
        EXPECT_EQ(f->lDrukuj, pole != 9) << "the office's code shows on screen only";
    }
    EXPECT_EQ(b.page->pole(9)->kolorTla, engine::oknoFormularza().FormCiemny);
}

// Row 1 of the C.1 table is 105 high and its boxes 75; the rows below 80 and 50. Column b has a
// field only in row 2 (position 11).
TEST(PitZG2018Page, TheIncomeTableRows) {
    const Built b = build();
    const struct {
        int slot;
        QRectF caption, active;
    } cases[] = {
        {10, {QPointF(1150, 1615), QPointF(1410, 1720)}, {QPointF(1160, 1620), QPointF(1400, 1695)}},
        {12, {QPointF(1670, 1615), QPointF(1930, 1720)}, {QPointF(1680, 1620), QPointF(1920, 1695)}},
        {13, {QPointF(890, 1535), QPointF(1150, 1615)}, {QPointF(900, 1540), QPointF(1140, 1590)}},
        {31, {QPointF(1670, 1135), QPointF(1930, 1215)}, {QPointF(1680, 1140), QPointF(1920, 1190)}},
        {37, {QPointF(1330, 505), QPointF(1930, 585)}, {QPointF(1340, 510), QPointF(1920, 560)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        const engine::PageLayout::Field& f = testsupport::noted(b, c.slot);
        ASSERT_GE(f.box, 0);
        EXPECT_EQ(b.layout.boxes[std::size_t(f.box)].normalized(), c.caption.normalized());
        EXPECT_EQ(f.active.normalized(), c.active.normalized());
    }
    int kolumnaB = 0;
    for (const engine::PageLayout::Field& f : b.layout.fields)
        kolumnaB += f.text.left() > 890 && f.text.right() < 1150;
    EXPECT_EQ(kolumnaB, 1);
}

TEST(PitZG2018Page, HeaderFooterAndTheOfficesBox) {
    Built b = build();
    const QStringList texts = testsupport::drawnTexts(b);
    for (const char* t : {"PIT/ZG", "(6)", "1/1", "2. Rok", "7. Kod kraju", "C.4. DOCHODY I PODATEK ROZLICZANE "
                                                                            "W ZEZNANIU PODATKOWYM PIT-39",
                          "art. 30e ust. 8 i 9 ustawy."})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const QString& t) { return t.startsWith(QStringLiteral("DRUKOWANYMI LITERAMI")); }))
        << "the 2018 banner's second line";
    bool pasek = false, ciemne = false;
    for (const QRectF& r : b.layout.boxes) {
        pasek |= r.normalized() == QRectF(QPointF(165, 505), QPointF(1930, 2415));
        ciemne |= r.normalized() == QRectF(QPointF(1635, 1975), QPointF(1930, 2055));
    }
    EXPECT_TRUE(pasek);
    EXPECT_TRUE(ciemne);
}

} // namespace
