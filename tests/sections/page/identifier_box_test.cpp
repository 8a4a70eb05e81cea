// The identifier box: its strike-out caption, the NIP and PESEL combs on one rectangle, and
// the filler and change hook that show the comb the choice names.
#include "SectionPage.h"

using namespace sectiontest;
using namespace sections;

namespace {

// Six slots: the taxpayer's caption, NIP and PESEL in 1 to 3 and the spouse's in 4 to 6. Every
// repaint the page asks for is recorded in repainted.
struct IdentifierBoxTest : ::testing::Test {
    SectionPage p{6, {kSectionsTop, 1, 1}, [](PageWriter& w, PageCursor& k) { FORMULARZNIPPESEL_2(w, k, false); }};
    std::vector<int> repainted;

    IdentifierBoxTest() {
        p.page->bPrzerysujPole = [this](int n) { repainted.push_back(n); };
    }
    engine::CPole& field(int n) { return *p.page->pole(n); }
};

TEST_F(IdentifierBoxTest, CaptionChoiceAndCombsOfBothPersons) {
    // Type 23 is the caption with a choice to strike out. The NIP comb (type 2, 13 long) and the
    // PESEL comb (type 8, 11 long) share one position and size, and with false only the taxpayer's
    // fields are editable.
    EXPECT_EQ(field(1).typ, 23);
    EXPECT_EQ(field(1).aNiepotrzebneSkreslic,
              QStringList({"1. ", "Identyfikator podatkowy NIP", " / ", "numer PESEL", " (niepotrzebne skreślić) podatnika"}));
    EXPECT_EQ(field(4).aNiepotrzebneSkreslic.last(), " (niepotrzebne skreślić) małżonka");
    EXPECT_EQ(field(4).aNiepotrzebneSkreslic.first(), "2. ");
    EXPECT_EQ(field(2).typ, 2);
    EXPECT_EQ(field(2).dl, 13);
    EXPECT_EQ(field(3).typ, 8);
    EXPECT_EQ(field(3).dl, 11);
    EXPECT_TRUE(field(2).pola);
    EXPECT_EQ(field(2).pos, field(3).pos);
    EXPECT_EQ(field(2).size, field(3).size);
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(field(n).editable) << n;
    for (int n = 4; n <= 6; ++n)
        EXPECT_FALSE(field(n).editable) << n;
    // The second box lies 80 under the first.
    EXPECT_EQ(field(2).pos.y() - field(5).pos.y(), 80);
}

struct ChoiceCase {
    const char* choice;
    bool nipShown;
};

TEST_F(IdentifierBoxTest, FillerShowsTheCombTheChoiceNames) {
    // Only "1", "2" and "-1" show PESEL; an empty, "0" or non-numeric choice leaves NIP shown. The
    // hidden comb's type is negated, so 2 becomes −2 and 8 becomes −8.
    const ChoiceCase cases[] = {{"", true}, {"0", true}, {"abc", true}, {"1", false}, {"2", false}, {"-1", false}};
    for (const ChoiceCase& c : cases) {
        field(1).tresc = QString::fromLatin1(c.choice);
        field(4).tresc = QStringLiteral("1");
        UZUPELNIJFORMULARZNIPPESEL_2(*p.page);
        EXPECT_EQ(field(2).typ, c.nipShown ? 2 : -2) << c.choice;
        EXPECT_EQ(field(3).typ, c.nipShown ? -2 : 8) << c.choice;
        EXPECT_EQ(field(5).typ, -2);
        EXPECT_EQ(field(6).typ, 8);
    }
    EXPECT_TRUE(repainted.empty()) << "the filler repaints nothing";
}

// The hook for field 1 switches the combs and repaints only the comb now shown: 3 for choice 1 and
// 2 for choice 0. The NIP text is kept while it is hidden.
TEST_F(IdentifierBoxTest, ChangeHookSwitchesAndRepaintsOnlyForTheChoice) {
    field(2).tresc = QStringLiteral("123-456-32-18");
    field(1).tresc = QStringLiteral("1");
    ZMIANAFORMULARZNIPPESEL_2(*p.page, 1);
    EXPECT_EQ(field(2).typ, -2);
    EXPECT_EQ(field(3).typ, 8);
    EXPECT_EQ(repainted, std::vector<int>{3});

    field(1).tresc = QStringLiteral("0");
    repainted.clear();
    ZMIANAFORMULARZNIPPESEL_2(*p.page, 1);
    EXPECT_EQ(repainted, std::vector<int>{2});
    EXPECT_EQ(field(2).tresc, "123-456-32-18") << "the hidden NIP came back unchanged";

    // Any other field's change still sets the types, and repaints nothing of the boxes.
    field(4).tresc = QStringLiteral("1");
    repainted.clear();
    // Field 9 belongs to neither box, yet the spouse's comb types are still set from field 4's
    // choice.
    ZMIANAFORMULARZNIPPESEL_2(*p.page, 9);
    EXPECT_EQ(field(5).typ, -2);
    EXPECT_EQ(field(6).typ, 8);
    EXPECT_TRUE(repainted.empty());
    // The spouse's choice repaints the spouse's comb.
    ZMIANAFORMULARZNIPPESEL_2(*p.page, 4);
    EXPECT_EQ(repainted, std::vector<int>{6});
}

// With the annex layout both persons' boxes sit side by side, 80 tall down from the cursor at
// 2000, splitting 165 to 1930 at 1048. The captions use the shortened wording.
TEST(IdentifierBoxLayouts, AnnexBoxesShareOneRow) {
    SectionPage p(6, {2000, 1, 1}, [](PageWriter& w, PageCursor& k) { FORMULARZNIPPESEL_2_ZAL(w, k, false); });
    ASSERT_EQ(p.layout.boxes.size(), 2u);
    EXPECT_EQ(p.layout.boxes[0], QRectF(QPointF(165, 1920), QPointF(1048, 2000)));
    EXPECT_EQ(p.layout.boxes[1], QRectF(QPointF(1048, 1920), QPointF(1930, 2000)));
    EXPECT_EQ(p.page->pole(1)->aNiepotrzebneSkreslic.last(), " (niepotrz.skreślić) podatnika");
    EXPECT_EQ(p.page->pole(4)->aNiepotrzebneSkreslic.last(), " (niepotrz.skreślić) małżonka");
    EXPECT_FALSE(p.page->pole(5)->editable);
}

TEST(IdentifierBoxLayouts, MissingFieldsLeaveThePageAlone) {
    // A three-slot page has only the taxpayer's box. A change reported for slot 4 must touch no
    // missing slot, while the taxpayer's combs still end as choice 1 sets them.
    SectionPage p(3, {2000, 1, 1}, [](PageWriter& w, PageCursor& k) { FORMULARZNIPPESEL_1(w, k); });
    p.page->pole(1)->tresc = QStringLiteral("1");
    ZMIANAFORMULARZNIPPESEL_2(*p.page, 4); // the second box does not exist on this page
    EXPECT_EQ(p.page->pole(3)->typ, 8);
    EXPECT_EQ(p.page->pole(2)->typ, -2);
}

} // namespace
