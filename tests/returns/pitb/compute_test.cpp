// The PIT/B computation and the totals the main returns take: parts B, C and D, copies on
// both returns, the copy count, expert mode, identification kept with the set, and part D
// following an edit on any copy at once.
#include "BusinessFixture.h"

#include <gtest/gtest.h>

using namespace bizfixture;

namespace pitb_compute_test {

// One typed or expected text: position, sub-field (1 outside the partnership blocks, 1 or 2 inside
// them to pick the block) and text.
struct Entry {
    int position, sub;
    const char* text;
};

// Blocks case worked: block 1 has 18 = 1000 − 400 = 600 and 19 = 500 − 200 = 300, while block 2
// turns to a loss with 20 = 900 − 300 = 600 and 21 = 300 − 100 = 200. Part D sums 15 and 17 of
// both blocks: 22 = 500 + 100 = 600, 23 = 200 + 300 = 500, so 24 = 100.
TEST(PitBCompute, PartsBCAndDFromOneCopy) {
    struct Case {
        const char* name;
        std::vector<Entry> typed, expected;
    };
    // With a loss of 25 = 300, 26 = 500 gives 28 = 200 and 29 = 200, while 26 = 100 leaves 27 =
    // 300 − 100 = 200 of loss and 33 = 200. With income 600, 26 = 50 gives 29 = 650.
    const Case cases[] = {
        {"costs above revenue", {{7, 1, "100"}, {8, 1, "250"}}, {{9, 1, "0.00"}, {10, 1, "150.00"}}},
        {"each partnership block from its own sub-field",
         {{14, 1, "1000"}, {15, 1, "500"}, {16, 1, "400"}, {17, 1, "200"},
          {14, 2, "300"}, {15, 2, "100"}, {16, 2, "900"}, {17, 2, "300"}},
         {{18, 1, "600.00"}, {19, 1, "300.00"}, {20, 1, "0.00"}, {21, 1, "0.00"},
          {18, 2, "0.00"}, {19, 2, "0.00"}, {20, 2, "600.00"}, {21, 2, "200.00"},
          {22, 1, "600.00"}, {23, 1, "500.00"}, {24, 1, "100.00"}, {25, 1, "0.00"}}},
        {"intellectual-property income above the loss",
         {{7, 1, "100"}, {8, 1, "400"}, {26, 1, "500"}},
         {{24, 1, "0.00"}, {25, 1, "300.00"}, {27, 1, "0.00"}, {28, 1, "200.00"}, {29, 1, "200.00"},
          {30, 1, "100.00"}, {31, 1, "400.00"}, {32, 1, "200.00"}, {33, 1, "0.00"}}},
        {"intellectual-property income below the loss",
         {{7, 1, "100"}, {8, 1, "400"}, {26, 1, "100"}},
         {{27, 1, "200.00"}, {28, 1, "0.00"}, {29, 1, "0.00"}, {32, 1, "0.00"}, {33, 1, "200.00"}}},
        {"income with intellectual-property income added",
         {{7, 1, "1000"}, {8, 1, "400"}, {26, 1, "50"}},
         {{24, 1, "600.00"}, {27, 1, "0.00"}, {28, 1, "50.00"}, {29, 1, "650.00"}, {32, 1, "650.00"}}},
    };
    // A fresh Env and set per case, so the copies and texts of one case never reach the next.
    for (const Case& c : cases) {
        Env env;
        auto z = env.open();
        Env::attach(*z, "PITB", 1);
        FormularzDane& b = copyOf(*z, "PITB");
        for (const Entry& e : c.typed)
            type(b, e.position, e.text, e.sub);
        for (const Entry& e : c.expected)
            EXPECT_EQ(b.Pole(e.position, e.sub), QString::fromLatin1(e.text)) << c.name << ": " << e.position << "/"
                                                                               << e.sub;
        // The totals the main return takes equal copy 1's positions 30 to 33, that is revenue,
        // costs, income and loss in that order.
        EXPECT_EQ(Env::pitB(1), (QList<Decimal>{b.W(30), b.W(31), b.W(32), b.W(33)})) << c.name;
    }
}

// Copy 1: revenue 100, costs 10; copy 2: partnership revenue 50 (block 1), costs 5 (block
// 2); copy 3: revenue 1000, partnership revenue 20 (block 2), costs 7 (block 1). Copies 2
// and 3 also have 26 typed.
void fillThreeCopies(FormularzZestawienie& z) {
    type(copyOf(z, "PITB", 1), 7, "100");
    type(copyOf(z, "PITB", 1), 8, "10");
    type(copyOf(z, "PITB", 2), 15, "50", 1);
    type(copyOf(z, "PITB", 2), 17, "5", 2);
    type(copyOf(z, "PITB", 2), 26, "99");
    type(copyOf(z, "PITB", 3), 7, "1000");
    type(copyOf(z, "PITB", 3), 15, "20", 2);
    type(copyOf(z, "PITB", 3), 17, "7", 1);
    type(copyOf(z, "PITB", 3), 26, "99");
}

TEST(PitBCompute, OnlyCopyOneCarriesPartDOverEveryCopy) {
    Env env;
    auto z = env.open();
    Env::attach(*z, "PITB", 3);
    fillThreeCopies(*z);
    const FormularzDane& first = copyOf(*z, "PITB", 1);
    // 22 = 100 + 50 + 1000 + 20 = 1170, taken from positions 7 and 15 of every copy and both
    // blocks.
    EXPECT_EQ(first.Pole(22), QStringLiteral("1170.00"));
    // 23 = 10 + 5 + 7 = 22, taken from positions 8 and 17 of every copy.
    EXPECT_EQ(first.Pole(23), QStringLiteral("22.00"));
    // The 99 typed into 26 on copies 2 and 3 does not enter part D: 32 = 1170 − 22 = 1148.
    EXPECT_EQ(first.Pole(32), QStringLiteral("1148.00"));
    for (int copy : {2, 3})
        for (int n = 22; n <= 33; ++n)
            EXPECT_EQ(copyOf(*z, "PITB", copy).Pole(n), QStringLiteral("0.00")) << copy << ": " << n;
    EXPECT_EQ(Env::pitB(1), dec({"1170", "22", "1148", "0"}));
}

TEST(PitBCompute, AnEditOnALaterCopyShowsAtOnceInCopyOneAndTheTotals) {
    Env env;
    auto z = env.open();
    Env::attach(*z, "PITB", 3);
    fillThreeCopies(*z);
    type(copyOf(*z, "PITB", 2), 8, "2000");
    // Copy 2's costs of 2000 raise 23 to 22 + 2000 = 2022, so copy 1 turns to a loss: 25 = 2022 −
    // 1170 = 852.
    EXPECT_EQ(copyOf(*z, "PITB", 1).Pole(23), QStringLiteral("2022.00"));
    EXPECT_EQ(copyOf(*z, "PITB", 1).Pole(25), QStringLiteral("852.00"));
    EXPECT_EQ(Env::pitB(1), dec({"1170", "2022", "0", "852"}));
    // Typed without a computation of any copy, the totals still take it.
    copyOf(*z, "PITB", 3).T(7, QStringLiteral("3000"));
    // T sets the text without computing, yet the totals take 3000 in place of 1000: revenue 3170
    // and income 3170 − 2022 = 1148.
    EXPECT_EQ(Env::pitB(1), dec({"3170", "2022", "1148", "0"}));
}

// Opened with mode 2: person 1 has two PIT-36 copies and one PIT-36L copy, and person 2 has one
// PIT-36 copy.
TEST(PitBCompute, CopiesOfEachReturnAndPersonAreCountedAndSummedApart) {
    Env env;
    auto z = env.open(2);
    Env::attach(*z, "PITB", 2);
    Env::attach(*z, "PITB", 1, 1, "PIT36L");
    Env::attach(*z, "PITB", 1, 2);
    type(copyOf(*z, "PITB", 1), 7, "100");
    type(copyOf(*z, "PITB", 2), 7, "200");
    type(copyOf(*z, "PITB", 1, 1, "PIT36L"), 7, "77");
    type(copyOf(*z, "PITB", 1, 2), 8, "5");
    // The count at position 3 is per person and return: 2 on each PIT-36 copy of person 1, 1 on
    // the PIT-36L copy.
    EXPECT_EQ(copyOf(*z, "PITB", 1).Pole(3), QStringLiteral(" 2"));
    EXPECT_EQ(copyOf(*z, "PITB", 2).Pole(3), QStringLiteral(" 2"));
    EXPECT_EQ(copyOf(*z, "PITB", 1, 1, "PIT36L").Pole(3), QStringLiteral(" 1"));
    EXPECT_EQ(Env::pitB(1), dec({"300", "0", "300", "0"}));
    EXPECT_EQ(Env::pitB(1, "PIT36L"), dec({"77", "0", "77", "0"}));
    EXPECT_EQ(Env::pitB(2), dec({"0", "5", "0", "5"}));
    EXPECT_EQ(Env::pitB(2, "PIT36L"), dec({"0", "0", "0", "0"}));
    // Person 0 has no copies, so every total is zero.
    EXPECT_EQ(Env::pitB(0), dec({"0", "0", "0", "0"}));
}

TEST(PitBCompute, CopyCountTakesTwoCharacters) {
    // The count is right-aligned in two characters: 9 gives " 9", and 12 fills both as "12".
    for (const auto& [copies, text] : {std::pair{1, " 1"}, std::pair{9, " 9"}, std::pair{12, "12"}}) {
        Env env;
        auto z = env.open();
        Env::attach(*z, "PITB", copies);
        FormularzDane& last = copyOf(*z, "PITB", copies);
        last.Oblicz();
        EXPECT_EQ(last.Pole(3), QString::fromLatin1(text)) << copies;
    }
}

TEST(PitBCompute, ExpertModeCopiesTheIdentificationOnlyAndTheTotalsTakeWhatIsTyped) {
    Env env;
    auto z = env.open();
    Env::attach(*z, "PITB", 1);
    z->lTrybEksperta = true;
    z->aDaneOsobowe[1][3] = QStringLiteral("Nowak");
    FormularzDane& b = copyOf(*z, "PITB");
    b.T(9, QStringLiteral("5.00"));
    b.T(30, QStringLiteral("40.00"));
    b.T(32, QStringLiteral("30.00"));
    type(b, 7, "100");
    // The name set as item 3 still comes into position 4, but the typed 9 = 5.00 stays despite
    // revenue 100, part D and the count stay empty, and the totals take the typed 30 and 32.
    EXPECT_EQ(b.Pole(4), QStringLiteral("Nowak"));
    EXPECT_EQ(b.Pole(9), QStringLiteral("5.00"));
    EXPECT_EQ(b.Pole(22), QString());
    EXPECT_EQ(b.Pole(3), QString());
    EXPECT_EQ(Env::pitB(1), dec({"40", "0", "30", "0"}));
}

TEST(PitBCompute, IdentificationTypedGoesIntoTheSetOtherwiseTheSetsComesIn) {
    struct Case {
        int position;
        const char* typed;
        int item; // personal-data item, 0 the set's year
    };
    // Positions map to set items: 1 to item 1, 2 to the year, 4 to 3, 5 to 4 and 6 to 8.
    const Case cases[] = {{1, "1234563218", 1}, {2, "2020", 0}, {4, "Kowal", 3}, {5, "Anna", 4}, {6, "01-02-1980", 8}};
    for (const Case& c : cases) {
        Env env;
        auto z = env.open();
        Env::attach(*z, "PITB", 2);
        // Typed on copy 2, the value goes into the set's item for that position.
        type(copyOf(*z, "PITB", 2), c.position, c.typed);
        const QString inSet = c.item == 0 ? z->cRok : z->aDaneOsobowe[1][c.item];
        EXPECT_EQ(inSet, QString::fromLatin1(c.typed)) << c.position;
        // Any other edit brings the set's value into the other copy.
        type(copyOf(*z, "PITB", 1), 7, "1");
        EXPECT_EQ(copyOf(*z, "PITB", 1).Pole(c.position), QString::fromLatin1(c.typed)) << c.position;
    }
}

TEST(PitBCompute, NipIsCheckedWhenTypedOnly) {
    struct Case {
        int position;
        const char* typed;
        bool expert;
        const char* shown;
    };
    const Case cases[] = {
        {1, "123", false, "Wprowadzony NIP jest nieprawidłowy.\r\n\r\nWymagane 10 cyfr."},
        {1, "1234567890", false, "Wprowadzony numer NIP jest nieprawidłowy.\r\n\r\nNieprawidłowa suma kontrolna."},
        {1, "123-456-32-18", false, nullptr},
        {1, "123", true, nullptr},
        {7, "100", false, nullptr},
    };
    for (const Case& c : cases) {
        Env env;
        auto z = env.open();
        Env::attach(*z, "PITB", 1);
        // The set's NIP is preset to "123"; the last case types position 7 and expects no message,
        // so only typing position 1 runs the check.
        z->aDaneOsobowe[1][1] = QStringLiteral("123");
        z->lTrybEksperta = c.expert;
        type(copyOf(*z, "PITB"), c.position, c.typed);
        QStringList texts;
        // dialogs->shown records each message the computation showed; each case expects at most
        // one.
        for (const auto& s : env.dialogs->shown)
            texts << s.text;
        EXPECT_EQ(texts, c.shown ? QStringList{QString::fromUtf8(c.shown)} : QStringList()) << c.typed;
    }
}

} // namespace pitb_compute_test
