// The two 2018 PIT-28/B pages against the 2018 record as registerForms2018 declares it: each slot
// bound to its position, each field in its box and every text fitting; captions 1 to 35 and 36
// to 76; who may type; where C.2 and the totals stand; the totals' captions; page 2's drawing
// counted as the paper form draws it.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pit28b/2018/pages/Pit28BPages.h"

#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

using testsupport::Binding;
using testsupport::Built;

// Builds page 1 or 2 from the two 2018 page makers, using the 2018 edition.
Built build(int strona) {
    return testsupport::buildPage({pit28b::ZrobPit28B2018, pit28b::ZrobPit28B2018_2}, strona, editions::edition2018());
}

// Page 1's 35 slots bind positions 1 to 35, and page 2's 41 slots bind 36 to 76.
TEST(Pit28B2018Pages, FieldsMatchTheRecordAndLieInTheirBoxes) {
    const struct {
        int strona, pol, pierwsza;
    } cases[] = {{1, 35, 1}, {2, 41, 36}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strona);
        Built b = build(c.strona);
        EXPECT_EQ(b.page->ilPole, c.pol);
        testsupport::expectMatchesRecord(b, testsupport::recordBindings(editions::registerForms2018,
                                                                        QStringLiteral("PIT28B"), c.strona, 1, 1,
                                                                        std::nullopt, editions::edition2018()));
        std::map<int, Binding> oczekiwane;
        // Slot n binds position first + n − 1 with sub-field 1; for example, page 2 slot 17 binds
        // position 52.
        for (int pole = 1; pole <= c.pol; ++pole)
            oczekiwane[pole] = {c.pierwsza + pole - 1, 1};
        EXPECT_EQ(testsupport::builtBindings(b), oczekiwane);
        testsupport::expectCaptionsNumber(b, c.pierwsza, c.pierwsza + c.pol - 1);
    }
}

// The year, the count, the partnerships' revenues, the taxpayer's revenues and the totals are
// the computation's.
TEST(Pit28B2018Pages, WhoMayTypeAsBuilt) {
    // The positions that take no typing are 2, 6, the revenues 10 and 39, and the sums 23 and 52.
    // The loop below adds the parts 24 to 35 together with their C.2 twins at p + 29, that is 53
    // to 64.
    std::set<int> zamkniete{2, 6, 10, 23, 39, 52};
    for (int p = 24; p <= 35; ++p)
        zamkniete.insert({p, p + 29});
    // All twelve C.3 positions, 65 to 76, take no typing.
    for (int p = 65; p <= 76; ++p)
        zamkniete.insert(p);
    for (int strona = 1; strona <= 2; ++strona) {
        const Built b = build(strona);
        for (int pole = 1; pole <= b.page->ilPole; ++pole) {
            // Page 2 slots map to positions by adding 35.
            const int poz = strona == 1 ? pole : pole + 35;
            EXPECT_EQ(b.page->pole(pole)->editable, !zamkniete.contains(poz)) << poz;
        }
    }
    const Built b = build(1);
    EXPECT_EQ(b.page->pole(9)->dl, 18) << "the share, at most 100";
    EXPECT_EQ(b.page->pole(7)->dl, 100);
}

// Value boxes (lower edge, x, width): C.2 stands 845 above C.1, the totals in rows 130 high.
TEST(Pit28B2018Pages, FieldsStandWhereTheFormHasThem) {
    // Worked offsets: C.1's field 7 stands at 1775 and C.2's position 36 at 2620, a difference of
    // 845. The shares stand at 1615 and 2460, also 845 apart. Positions 65 and 76 stand at 1500
    // and 1370, which is 130 apart.
    const struct {
        int strona, pole;
        double y, x, szer;
    } cases[] = {
        {1, 6, 2020, 255, 1655},  {1, 7, 1775, 255, 1655},  {1, 9, 1615, 1387, 493}, {1, 11, 1375, 255, 238},
        {1, 23, 1215, 1387, 523}, {1, 35, 975, 1670, 240},  {2, 1, 2620, 255, 1655}, {2, 3, 2460, 1387, 493},
        {2, 5, 2220, 255, 238},   {2, 29, 1820, 1670, 240}, {2, 30, 1500, 255, 238}, {2, 41, 1370, 1670, 240},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.strona << "/" << c.pole);
        const Built b = build(c.strona);
        const engine::PageLayout::Field& f = testsupport::noted(b, c.pole);
        EXPECT_DOUBLE_EQ(f.text.top(), c.y);
        EXPECT_DOUBLE_EQ(f.text.left(), c.x);
        EXPECT_DOUBLE_EQ(f.text.width(), c.szer);
    }
    const struct {
        int strona;
        QRectF cialo;
    } ciala[] = {{1, {QPointF(165, 970), QPointF(1930, 2365)}}, {2, {QPointF(165, 1315), QPointF(1930, 2735)}}};
    for (const auto& c : ciala)
        EXPECT_TRUE(testsupport::notesBox(build(c.strona), c.cialo)) << c.strona;
}

TEST(Pit28B2018Pages, TheFormsWordingAndFurniture) {
    const struct {
        int strona;
        // The texts in sa must be drawn and those in nie must not. Page 1 must not carry C.2's
        // heading, and page 2 must carry neither C.1's instruction nor part D.
        std::vector<const char*> sa, nie;
    } cases[] = {
        {1,
         {"PIT-28/B", "(15)", "1/2", "PROWADZONEJ W FORMIE SPÓŁKI (SPÓŁEK) OSÓB FIZYCZNYCH",
          "C.1. DANE DOTYCZĄCE SPÓŁKI I DANE DOTYCZĄCE PRZYCHODÓW SPÓŁKI", "6. Liczba składanych załączników PIT-28/B",
          "Kwotę z poz. 10 należy pomnożyć przez udział z poz. 9.", "*)"},
         {"C.2. DANE DOTYCZĄCE SPÓŁKI I DANE DOTYCZĄCE PRZYCHODÓW SPÓŁKI (NASTĘPNEJ)"}},
        {2,
         {"(15)", "2/2", "C.2. DANE DOTYCZĄCE SPÓŁKI I DANE DOTYCZĄCE PRZYCHODÓW SPÓŁKI (NASTĘPNEJ)",
          "36. Nazwa pełna spółki", "Kwotę z poz. 39 należy pomnożyć przez udział z poz. 38.",
          "FIZYCZNYCH OPODATKOWANE WEDŁUG POSZCZEGÓLNYCH STAWEK", "stawek i wykazanymi w wierszu 4 załącznika PIT-28/A.",
          "24 i 53.", "29 i 58.", "30 i 59.", "35 i 64."},
         {"Kwotę z poz. 10 należy pomnożyć przez udział z poz. 9.", "D. INFORMACJA O OKRESIE ZAWIESZENIA DZIAŁALNOŚCI "
                                                                    "GOSPODARCZEJ"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strona);
        Built b = build(c.strona);
        EXPECT_TRUE(testsupport::drawnTexts(b).contains(
            QStringLiteral("POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD. WYPEŁNIAĆ NA MASZYNIE, "
                           "KOMPUTEROWO LUB RĘCZNIE, DUŻYMI")))
            << "the form's own banner";
        // The 2018 banner's second line ends in the portal's address.
        testsupport::expectDrawnTexts(b, c.sa, c.nie, QStringLiteral("DRUKOWANYMI LITERAMI"));
    }
    Built b2 = build(2);
    // Page 2 draws "Suma kwot z poz." twelve times, which matches the twelve C.3 positions 65 to
    // 76.
    EXPECT_EQ(testsupport::drawnTexts(b2).count(QStringLiteral("Suma kwot z poz.")), 12);
}

// Page 2 as the paper form draws it: 86 texts besides the 41 captions, 8 rules, and 73 boxes
// (41 numbered, 31 outlines, 1 fill).
TEST(Pit28B2018Pages, PageTwoDrawsWhatThePaperFormHas) {
    Built b = build(2);
    // A text starting with a number from 36 to 79 followed by a dot counts as a caption.
    static const QRegularExpression podpis(QStringLiteral("^(3[6-9]|[4-7]\\d)\\."));
    int teksty = 0, podpisy = 0, linie = 0;
    for (const auto& op : testsupport::drawnOps(b)) {
        if (op.kind == engine::RecordingTarget::Op::Line) ++linie;
        if (op.kind != engine::RecordingTarget::Op::Text) continue;
        // Each drawn text increments exactly one counter, chosen by the conditional that yields a
        // reference.
        ++(podpis.match(op.text).hasMatch() ? podpisy : teksty);
    }
    EXPECT_EQ(teksty, 86);
    EXPECT_EQ(podpisy, 41);
    // The 73 boxes are 41 numbered boxes, 31 outlines and 1 fill.
    EXPECT_EQ(int(b.layout.boxes.size()), 73);
    EXPECT_EQ(linie, 8);
}

} // namespace
