// The ORD-ZU page against its record: 23 fields bound as the record declares, each in its box,
// every text fitting; the second subject typed into only when it is kept; the nine lines one
// paste group; the texts the paper form fixes.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/ordzu/2019/OrdZuRok.h"
#include "returns/ordzu/OrdZuRecord.h"
#include "returns/ordzu/pages/OrdZuPage.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using testsupport::Binding;
using testsupport::Built;

Built zbuduj(bool drugi) {
    // Only wspolnie varies; with it set, the second subject is kept.
    return testsupport::build([&](engine::PageLayout* l) { return ordzu::ZrobOrdZU(nullptr, nullptr, zeznania::UstawieniaStron{.wspolnie = drugi}, l); });
}

TEST(OrdZuPage, TwentyThreeFieldsAsTheRecordBindsThem) {
    std::map<int, Binding> oczekiwane;
    // Slots 1 to 3 are position 1's three sub-fields and slots 4 to 6 position 2's.
    for (int s = 1; s <= 3; ++s) {
        oczekiwane[s] = {1, s};
        oczekiwane[3 + s] = {2, s};
    }
    // Positions 5 to 12 sit two slots ahead, e.g. position 5 in slot 7; positions 3 and 4 have no
    // slot.
    for (int p = 5; p <= 12; ++p)
        oczekiwane[p + 2] = {p, 1};
    // The nine lines of position 13 take slots 15 to 23.
    for (int k = 1; k <= 9; ++k)
        oczekiwane[14 + k] = {13, k};
    // The taxpayer's first ORD-ZU attached to PIT-37.
    const auto rekord = testsupport::recordBindings(ordzu::registerOrdZu, QStringLiteral("ORDZU"), 1, 1,
                                                    std::nullopt, QStringLiteral("PIT37"));
    EXPECT_EQ(rekord, oczekiwane);
    for (bool drugi : {false, true}) {
        SCOPED_TRACE(drugi);
        Built b = zbuduj(drugi);
        EXPECT_EQ(b.page->ilPole, 23);
        testsupport::expectMatchesRecord(b, rekord);
    }
}

TEST(OrdZuPage, SecondSubjectTakesInputOnlyWhenKeptAndTheLinesAreOneGroup) {
    // Position 2's three slots and positions 9 to 12 (slots 11 to 14) belong to the second
    // subject.
    const std::set<int> drugiego{4, 5, 6, 11, 12, 13, 14};
    for (bool drugi : {false, true}) {
        SCOPED_TRACE(drugi);
        const Built b = zbuduj(drugi);
        for (int n = 1; n <= 23; ++n) {
            const engine::CPole* f = b.page->pole(n);
            ASSERT_NE(f, nullptr) << n;
            EXPECT_EQ(f->editable, drugi || !drugiego.count(n)) << n;
            // Every line points to slot 15 as its main field, which makes the nine one paste
            // group; other slots point to 0.
            EXPECT_EQ(f->nrPolaGlownego, n >= 15 ? 15 : 0) << n;
        }
        EXPECT_EQ(b.page->pole(23)->dl, 200);
    }
}

TEST(OrdZuPage, BackgroundTextsAndFooter) {
    Built b = zbuduj(false);
    const QStringList texts = testsupport::drawnTexts(b);
    for (const char* t : {"UZASADNIENIE PRZYCZYN KOREKTY DEKLARACJI", "A.1. DANE IDENTYFIKACYJNE PODMIOTU 1",
                          "A.2. DANE IDENTYFIKACYJNE PODMIOTU 2", "B. UZASADNIENIE PRZYCZYN ZŁOŻENIA KOREKTY",
                          "3. Nr dokumentu", "4. Status", "9. Nazwa pełna */ Nazwisko **", "13. Treść uzasadnienia",
                          "(3)", "1/1"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    EXPECT_EQ(texts.filter(QStringLiteral("będacych osobami fizycznymi")).size(), 1);
    EXPECT_EQ(texts.count(QStringLiteral("ORD-ZU")), 2) << "the form's symbol and the footer";
    // A second drawing must give the same texts in the same order.
    EXPECT_EQ(testsupport::drawnTexts(b), texts) << "drawing twice gives the same";
}

} // namespace
