// Each PIT-36L page against the PIT-36L record: the slots the page fills are exactly the page
// fields the record binds, every field lies in the box drawn for it, and the captions number
// the positions as the paper form does.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pit36l/2019/Pit36LRok.h"
#include "returns/pit36l/Pit36LRecord.h"
#include "returns/pit36l/2019/pages/Pit36LPages.h"

#include <gtest/gtest.h>

namespace {

using Builder = std::unique_ptr<engine::Formularz> (*)(engine::TXGrupaZakladek*, engine::ZakladkaStrony*,
                                                       pit36l::UstawieniaStron, engine::PageLayout*);

struct PageCase {
    int strona;
    Builder zrob;
    int pola;
};

const PageCase kStrony[] = {{1, pit36l::ZrobPit36L, 35}, {2, pit36l::ZrobPit36L_2, 25},
                            {3, pit36l::ZrobPit36L_3, 85},
                            {4, pit36l::ZrobPit36L_4, 24}};

using testsupport::Built;
using testsupport::drawnTexts;

Built build(const PageCase& c) {
    return testsupport::build([&](engine::PageLayout* l) { return c.zrob(nullptr, nullptr, {}, l); });
}

class Pit36LPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(Pit36LPage, FieldsMatchTheRecordAndLieInTheirBoxes) {
    const PageCase& c = GetParam();
    testsupport::expectPageMatchesRecordInEveryMode(c.zrob, pit36l::registerPit36L, QStringLiteral("PIT36L"),
                                                    c.strona, c.pola);
}

TEST_P(Pit36LPage, CarriesItsPageNumber) {
    const PageCase& c = GetParam();
    Built b = build(c);
    EXPECT_TRUE(drawnTexts(b).contains(QStringLiteral("%1/4").arg(c.strona)));
}

INSTANTIATE_TEST_SUITE_P(Pages, Pit36LPage, ::testing::ValuesIn(kStrony));

// Which position (and sub-field) a page field shows, where the paper form's order is not
// simply the position order.
struct BindingCase {
    int strona, pole;
    int pozycja, podpole;
};

const BindingCase kWiazania[] = {
    {1, 1, 1, 1},   // the NIP
    {1, 6, 7, 1},   // the two kinds of correction
    {1, 7, 7, 2},
    {1, 12, 12, 1}, // the tick of 12
    {1, 19, 19, 1},
    {1, 20, 12, 2}, // 12a, typed after 19
    {1, 21, 20, 1},
    {1, 25, 24, 1},
    {1, 35, 34, 1},
    {2, 1, 35, 1},
    {2, 16, 50, 1},
    {2, 25, 59, 1},
    {3, 1, 60, 1},
    {3, 55, 114, 1},
    {3, 85, 144, 1},
    {4, 20, 164, 1}, // IBAN
    {4, 21, 164, 2}, // SWIFT
    {4, 22, 165, 1},
    {4, 24, 167, 1},
};

class Pit36LBinding : public ::testing::TestWithParam<BindingCase> {};

TEST_P(Pit36LBinding, ShowsItsPosition) {
    const BindingCase& c = GetParam();
    Built b = build(kStrony[c.strona - 1]);
    const auto wiazania = testsupport::builtBindings(b);
    ASSERT_TRUE(wiazania.count(c.pole));
    EXPECT_EQ(wiazania.at(c.pole), (testsupport::Binding{c.pozycja, c.podpole}));
}

INSTANTIATE_TEST_SUITE_P(Fields, Pit36LBinding, ::testing::ValuesIn(kWiazania));

// Who may type a field as the builder leaves it: the program fills the year, 12a and the
// annex figures of part D; the user types the rest of page 1.
TEST(Pit36LPage1, TypedFieldsAreTheUsers) {
    Built b = build(kStrony[0]);
    for (int n = 1; n <= 35; ++n) {
        const bool programu = n == 2 || n == 3 || n == 20 || (n >= 21 && n <= 24) || (n >= 26 && n <= 29);
        EXPECT_EQ(b.page->pole(n)->editable, !programu) << n;
    }
    for (int n = 11; n <= 19; ++n)
        EXPECT_EQ(b.page->pole(n)->tresc, QStringLiteral("0")) << n;
}

// Page 2: who types a field, which zeros show, whole złoty, and the worksheet on 50.
TEST(Pit36LPage2, FieldsAsThePaperFormHasThem) {
    Built b = build(kStrony[1]);
    const QList<int> wpisywane{38, 39, 40, 41, 42, 43, 44, 45, 49, 50, 52, 53};
    const QList<int> zera{51, 58, 59};
    for (int n = 1; n <= 25; ++n) {
        const engine::CPole* f = b.page->pole(n);
        const int poz = 34 + n;
        EXPECT_EQ(f->editable, wpisywane.contains(poz)) << poz;
        EXPECT_EQ(f->zerowpis, zera.contains(poz)) << poz;
        EXPECT_EQ(f->typ, poz == 47 || poz == 56 ? 1 : 3) << poz;
        EXPECT_EQ(f->sumator, poz == 50 ? 1 : 0) << poz;
    }
    const QStringList t = drawnTexts(b);
    for (const char* s : {"35.", "59.", "G. OBLICZENIE PODATKU", "I. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    EXPECT_FALSE(t.contains(QStringLiteral("60.")));
}

// Page 3: the year totals and part K's results are computed; 114 opens PIT/X1's window and
// 115 and 116 PIT/X2's.
TEST(Pit36LPage3, FieldsAsThePaperFormHasThem) {
    Built b = build(kStrony[2]);
    const QList<int> liczone{90, 97, 104, 111, 113, 117, 118, 119, 120};
    const QList<int> zera{112, 113, 117, 118, 119, 120};
    for (int n = 1; n <= 85; ++n) {
        const engine::CPole* f = b.page->pole(n);
        const int poz = 59 + n;
        EXPECT_EQ(f->editable, !liczone.contains(poz)) << poz;
        EXPECT_EQ(f->zerowpis, zera.contains(poz)) << poz;
        EXPECT_EQ(f->typ, poz == 112 ? 1 : 3) << poz;
        EXPECT_EQ(f->sumator, poz == 114 ? 97 : poz == 115 || poz == 116 ? 99 : 0) << poz;
    }
}

// Page 4: the annex grid reads 151 to 161, read-only, its last cells narrowed to the panel.
TEST(Pit36LPage4, AnnexGridCountsAreReadOnly) {
    Built b = build(kStrony[3]);
    for (int n = 7; n <= 17; ++n)
        EXPECT_FALSE(b.page->pole(n)->editable) << n;
    EXPECT_TRUE(b.page->pole(3)->editable);
    const QStringList t = drawnTexts(b);
    for (const char* s : {"151.PIT/B", "156.PIT/Z", "161.Sprawozdanie o realizacji uznanej metody"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    ASSERT_GT(b.layout.boxes.size(), 0u);
    const auto szerokosc = [&](int pole) {
        for (const engine::PageLayout::Field& f : b.layout.fields)
            if (f.slot == pole) return b.layout.boxes.at(f.box).width();
        return 0.0;
    };
    EXPECT_NEAR(szerokosc(12), 280, 0.5);
    EXPECT_NEAR(szerokosc(17), 563, 0.5);
}

// The captions follow the shared parts A and B: part C starts at 11, D at 20, E at 30, and the
// texts naming positions match that numbering.
TEST(Pit36LPage1, NumbersThePartsAfterTheSharedOnes) {
    Built b = build(kStrony[0]);
    const QStringList t = drawnTexts(b);
    for (const char* s : {"4. Rok", "11.", "12.", "19.", "12a. Rok", "20.", "24.", "25.", "29.", "30.",
                          "31. Straty z lat ubiegłych (wymienić źródła):", "34."})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    EXPECT_FALSE(t.contains(QStringLiteral("35.")));
    EXPECT_TRUE(t.contains(QStringLiteral("C. INFORMACJE DODATKOWE")));
    EXPECT_TRUE(t.contains(QStringLiteral("D. DOCHODY / STRATY ZE ŹRÓDEŁ PRZYCHODÓW")));
}

} // namespace
