// Which PIT/ZG copies go with which return, and the figures the returns and calculators take.
#include "PitZGFixture.h"

#include <gtest/gtest.h>

using namespace zgfixture;

namespace pitzg_copies_test {

// Adds one copy per name for the person and sets cInfo directly, so each copy names exactly the
// return given, an empty one included.
void name(FormularzZestawienie& z, const std::vector<const char*>& returns, int person = 1) {
    for (const char* r : returns)
        newCopy(z, person).cInfo = QString::fromLatin1(r);
}

// The cases fix the kinds: 0 takes every copy, 1 takes PIT-36 and unnamed copies, 2 PIT-36L, 3
// PIT-38 and 4 PIT-39, while 7 and -1 take none. Copies come back as nZalacznikNr in creation
// order, and ILEPITZG counts the same copies.
TEST(PitZGCopies, EachKindTakesTheCopiesNamingItsReturnInCopyOrder) {
    struct Case {
        std::vector<const char*> returns;
        int kind;
        std::vector<int> copies;
    };
    const Case cases[] = {
        {{"PIT38", "PIT36", "PIT38"}, 0, {1, 2, 3}},
        {{"PIT38", "PIT36", "PIT38"}, 1, {2}},
        {{"PIT38", "PIT36", "PIT38"}, 3, {1, 3}},
        {{"PIT38", "PIT36", "PIT38"}, 2, {}},
        {{"PIT38", "PIT36", "PIT38"}, 7, {}},
        {{"PIT38", "PIT36", "PIT38"}, -1, {}},
        // A copy with nothing entered yet goes with PIT-36.
        {{"", "PIT36L", "PIT39"}, 1, {1}},
        {{"", "PIT36L", "PIT39"}, 2, {2}},
        {{"", "PIT36L", "PIT39"}, 4, {3}},
    };
    Env env;
    for (const Case& c : cases) {
        auto z = env.open();
        name(*z, c.returns);
        name(*z, {"PIT36", "PIT38"}, 2); // the spouse's copies never count for the taxpayer
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        EXPECT_EQ(copyNumbers(pitzg::WSZYSTKIEPITZG(*z, 1, c.kind)), c.copies);
        EXPECT_EQ(env.forPit36().ILEPITZG(*z, 1, c.kind), int(c.copies.size()));
    }
}

TEST(PitZGCopies, ACopyNumberWithoutAFormIsSkipped) {
    Env env;
    auto z = env.open();
    name(*z, {"PIT36", ""});
    // A third copy number with no form behind it: WSZYSTKIEPITZG lists only 1 and 2, and ILEPITZG
    // counts 2 for person 1 and 0 for person 3, who has no copies.
    z->nPitZG[1] = 3;
    EXPECT_EQ(copyNumbers(pitzg::WSZYSTKIEPITZG(*z, 1, 1)), (std::vector<int>{1, 2}));
    EXPECT_EQ(env.forPit36().ILEPITZG(*z, 1, 0), 2);
    EXPECT_EQ(env.forPit36().ILEPITZG(*z, 3, 0), 0);
}

// KWOTA26PITZG sums position 27 over person 1's PIT-36 copies: 1000.00 + 250.50 = 1250.50. The
// empty copy is counted among the 3 but adds nothing, and the PIT-38 copy is left out. Person 2,
// with no copies, gives zero.
TEST(PitZGCopies, PitThirtySixTakesPositionTwentySevenOfItsCopiesOnly) {
    Env env;
    auto z = env.open();
    type(newCopy(*z), 8, "1000.00");
    newCopy(*z); // nothing entered: counts, adds nothing
    FormularzDane& pit38 = newCopy(*z);
    type(pit38, 33, "70.00");
    type(newCopy(*z), 12, "250.50");
    EXPECT_EQ(env.forPit36().KWOTA26PITZG(*z, 1), D("1250.50"));
    EXPECT_EQ(env.forPit36().ILEPITZG(*z, 1, 1), 3);
    EXPECT_EQ(env.forPit36().KWOTA26PITZG(*z, 2), Decimal());
}

// Two identical copies are filled, so each expected figure is doubled. The figures are gross
// revenue, costs and tax of the copies naming kod: for the summed PIT-38 per copy, 1000 + 200 =
// 1200, 100 + 50 = 150 and 10 + 5 = 15. PIT-39 gives no costs, and PIT-36 copies or other returns'
// copies give zeros.
TEST(PitZGCopies, ReturnsAndCalculatorsTakeGrossRevenueCostsAndTaxOfTheirCopies) {
    struct Input {
        int position, sub;
        const char* text;
    };
    struct Case {
        const char* name;
        std::vector<Input> inputs;
        const char* kod;
        std::array<const char*, 3> figures;
    };
    const Case cases[] = {
        {"PIT-38, one row not netted", {{32, 2, "1000.00"}, {32, 3, "1500.00"}, {33, 1, "10.00"}}, "PIT38",
         {"1000.00", "1500.00", "10.00"}},
        {"PIT-38, both rows summed",
         {{32, 2, "1000.00"}, {32, 3, "100.00"}, {33, 1, "10.00"}, {34, 2, "200.00"}, {34, 3, "50.00"}, {35, 1, "5.00"}},
         "PIT38",
         {"1200.00", "150.00", "15.00"}},
        {"PIT-36L", {{30, 2, "800.00"}, {30, 3, "300.00"}, {31, 1, "40.00"}}, "PIT36L", {"800.00", "300.00", "40.00"}},
        {"PIT-39", {{36, 2, "90.00"}, {37, 1, "9.00"}}, "PIT39", {"90.00", "0", "9.00"}},
        {"PIT-36 copies give no such figures", {{8, 1, "1000.00"}, {10, 1, "100.00"}}, "PIT36", {"0", "0", "0"}},
        {"another return's copy", {{36, 2, "90.00"}, {37, 1, "9.00"}}, "PIT38", {"0", "0", "0"}},
    };
    Env env;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto z = env.open();
        for (int copy = 0; copy < 2; ++copy) {
            FormularzDane& f = newCopy(*z);
            for (const Input& in : c.inputs)
                type(f, in.position, in.text, in.sub);
        }
        const std::array<Decimal, 3> got = env.forCalculators().POBIERZPRZYCHODIKOSZTYIPODATEKZPITZG(
            1, QString::fromLatin1(c.kod));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(got[std::size_t(k)], D(c.figures[std::size_t(k)]) * 2) << k;
    }
}

// 32 shows 0.00 because 1000 - 1500 is below zero, yet the calculator gets the gross 1000 and
// 1500. With no tax typed, the third figure is zero.
TEST(PitZGCopies, CalculatorIncomeBelowCostsIsZeroAndTheRowsStayGross) {
    Env env;
    auto z = env.open();
    FormularzDane& f = newCopy(*z);
    type(f, 32, "1000.00", 2);
    type(f, 32, "1500.00", 3);
    EXPECT_EQ(f.Pole(32), QStringLiteral("0.00"));
    EXPECT_EQ(f.cInfo, QStringLiteral("PIT38")) << "a loss goes with its return";
    const auto got = env.forCalculators().POBIERZPRZYCHODIKOSZTYIPODATEKZPITZG(1, QStringLiteral("PIT38"));
    EXPECT_EQ(got, (std::array<Decimal, 3>{D("1000.00"), D("1500.00"), Decimal()}));
}

} // namespace pitzg_copies_test
