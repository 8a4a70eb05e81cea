// The PIT-2K page against its record: 23 fields bound as the record declares, each in its box,
// every text fitting; the spouse's fields typed into only where the set has a spouse; the
// captions 1 to 18 without a gap, box 18 holding the representative; the texts the paper
// form fixes.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pit2k/Pit2KRecord.h"
#include "returns/pit2k/pages/Pit2KPage.h"
#include "returns/pit2k/2019/Pit2KRok.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <set>

namespace {

using testsupport::Binding;
using testsupport::Built;

// Builds the page offscreen with or without a spouse; both null arguments mean no record or set is
// behind the page, so every field shows what the page itself puts there.
Built zbuduj(bool malzonek) {
    return testsupport::build([&](engine::PageLayout* l) {
        return pit2k::ZrobPit2K(nullptr, nullptr, zeznania::UstawieniaStron{.malzonek = malzonek}, l);
    });
}

// Slot-to-record map the page must match: slots 1–3 are position 1 subs 1–3, slots 4–6 position 2
// subs 1–3, and 6 + 6 + 4 + 6 + 1 gives the 23 slots.
TEST(Pit2KPage, TwentyThreeFieldsAsTheRecordBindsThem) {
    std::map<int, Binding> oczekiwane;
    for (int s = 1; s <= 3; ++s) {
        oczekiwane[s] = {1, s};
        oczekiwane[3 + s] = {2, s};
    }
    // Positions 3–8 land in slots 7–12, e.g. position 3 in slot 7.
    for (int p = 3; p <= 8; ++p)
        oczekiwane[p + 4] = {p, 1};
    // The four kind marks of position 9 take slots 13–16, one sub-value each.
    for (int s = 1; s <= 4; ++s)
        oczekiwane[12 + s] = {9, s};
    // Positions 10–15 land in slots 17–22, e.g. position 15 in slot 22.
    for (int p = 10; p <= 15; ++p)
        oczekiwane[p + 7] = {p, 1};
    oczekiwane[23] = {16, 1};
    const auto rekord = testsupport::recordBindings(pit2k::registerPit2K, QStringLiteral("PIT2K"), 1, 1);
    EXPECT_EQ(rekord, oczekiwane);
    // The spouse flag changes only whether fields are editable, so both layouts must bind the same
    // 23 slots.
    for (bool malzonek : {false, true}) {
        SCOPED_TRACE(malzonek);
        Built b = zbuduj(malzonek);
        EXPECT_EQ(b.page->ilPole, 23);
        testsupport::expectMatchesRecord(b, rekord);
    }
}

TEST(Pit2KPage, TheSpousesFieldsTakeInputOnlyWithASpouse) {
    // Slots 4–6 are the spouse's identifier (position 2) and slots 10–12 are positions 6–8, the
    // only ones locked without a spouse.
    const std::set<int> malzonka{4, 5, 6, 10, 11, 12};
    for (bool malzonek : {false, true}) {
        SCOPED_TRACE(malzonek);
        const Built b = zbuduj(malzonek);
        for (int n = 1; n <= 23; ++n) {
            const engine::CPole* f = b.page->pole(n);
            ASSERT_NE(f, nullptr) << n;
            EXPECT_EQ(f->editable, malzonek || !malzonka.count(n)) << n;
        }
        // The kind marks are checked through kPierwszyZnak rather than slot 13, and each starts as
        // "0" on a page with no record.
        for (int n = pit2k::kPierwszyZnak; n < pit2k::kPierwszyZnak + 4; ++n) {
            EXPECT_EQ(b.page->pole(n)->typ, 22) << n;
            EXPECT_EQ(b.page->pole(n)->tresc, QStringLiteral("0")) << n;
        }
        // Slots 17, 18 and 22 are positions 10, 11 and 15, the amount fields.
        for (int n : {17, 18, 22}) {
            EXPECT_EQ(b.page->pole(n)->typ, 3) << n;
            EXPECT_EQ(b.page->pole(n)->zakres, std::optional<int>(-1)) << "no upper bound: " << n;
        }
        // Slots 19–21 are positions 12–14, the years that the computation corrects.
        for (int n : {19, 20, 21})
            EXPECT_EQ(b.page->pole(n)->typ, 1) << n;
        EXPECT_EQ(b.page->pole(23)->dl, 400);
    }
}

TEST(Pit2KPage, CaptionsRunWithoutAGapAndBox18HoldsTheRepresentative) {
    Built b = zbuduj(false);
    const QStringList texts = testsupport::drawnTexts(b);
    // The identifier boxes' captions are their choice fields' texts.
    EXPECT_EQ(b.page->pole(1)->aNiepotrzebneSkreslic.value(0), QStringLiteral("1. "));
    EXPECT_EQ(b.page->pole(4)->aNiepotrzebneSkreslic.value(0), QStringLiteral("2. "));
    for (int n = 3; n <= 18; ++n)
        EXPECT_EQ(texts.filter(QRegularExpression(QStringLiteral("^%1\\. ").arg(n))).size(), 1) << n;
    EXPECT_TRUE(texts.contains(QStringLiteral("18. Imię i nazwisko oraz podpis pełnomocnika")));
    EXPECT_TRUE(texts.contains(QStringLiteral("9. Rodzaj inwestycji (zaznaczyć właściwy kwadrat):")));
    EXPECT_TRUE(texts.contains(QStringLiteral("15. Kwota (w zł i gr)")));
    // The representative's field lies in box 18, the last box drawn before it.
    const engine::PageLayout::Field& f23 = b.layout.fields.back();
    ASSERT_EQ(f23.slot, 23);
    ASSERT_GE(f23.box, 0);
    // normalized() makes the comparison independent of which corner comes first.
    EXPECT_EQ(b.layout.boxes[std::size_t(f23.box)],
              QRectF(QPointF(1235, 970), QPointF(1930, 1100)).normalized());
}

TEST(Pit2KPage, BackgroundTextsAsThePaperFormHasThem) {
    Built b = zbuduj(true);
    const QStringList texts = testsupport::drawnTexts(b);
    for (const char* t :
         {"OŚWIADCZENIE", "A.1. DANE PODATNIKA", "A.2. DANE MAŁŻONKA",
          "B. PODPIS PODATNIKA / MAŁŻONKA / PEŁNOMOCNIKA", "poz. 1588, z póIn. zm.).",
          "w adrt.26b ust.1 ustawy o podatku dochodowym od osób fizycznych, w brzmieniu obowiązującym "
          "przed dniem",
          "Objaśnienia", "Pouczenie", "(8)", "1/1"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    // filter matches substrings, so the line must appear exactly once anywhere in the drawn text.
    EXPECT_EQ(texts.filter(QStringLiteral("jego częście lub")).size(), 1);
    EXPECT_EQ(texts.filter(QStringLiteral("z późn. zm.)  w brzmieniu")).size(), 1);
    // count needs whole-string equality, so text that merely contains "PIT-2K" is not counted.
    EXPECT_EQ(texts.count(QStringLiteral("PIT-2K")), 2) << "the form's code and the footer";
    EXPECT_EQ(testsupport::drawnTexts(b), texts) << "drawing twice gives the same";
}

} // namespace
