// The 2018 PIT/B as registerForms2018 ships it: its record, the computation of a copy, part D of
// copy 1 and the totals the 2018 main returns take through the registry.
#include "PitB2018Fixture.h"

#include "tests/support/RecordTests.h"

#include <gtest/gtest.h>

using namespace b2018;

namespace pitb2018_compute_test {

struct Input {
    int position;
    const char* text;
    bool compute = true; // typed on the page; false: already in the record
};

void enter(FormularzDane& f, const std::vector<Input>& inputs) {
    for (const Input& in : inputs) {
        if (in.compute)
            type(f, in.position, in.text);
        else
            f.T(in.position, QString::fromLatin1(in.text));
    }
}

TEST(PitB2018Record, FiftySevenPositionsOverTwoPages) {
    Env env;
    auto z = env.open();
    const FormularzDane& f = newCopy(*z);
    ASSERT_NO_FATAL_FAILURE(testsupport::sprawdzUklad(
        f, {.pozycje = 57, .liczbySubPol = {}, .razem = 57, .naStronie = {{1, 29}, {2, 28}}, .wOknie = {}, .dwaMiejsca = true}));
    const testsupport::MiejscePola miejsca[] = {
        {1, 1, 1, 1, 0}, {18, 1, 1, 18, 0}, {29, 1, 1, 29, 0}, {30, 1, 2, 1, 0}, {52, 1, 2, 23, 0}, {57, 1, 2, 28, 0},
    };
    testsupport::sprawdzMiejsca(f, miejsca);
    EXPECT_EQ(env.registry.find(QStringLiteral("PITB"))->positions, f.LiczbaPol()) << "the edition's count";
}

// One copy's parts B and C, figures worked by hand: 12 = 10 − 11; a partnership's part of the
// taxpayer = amount × share / 100, written only when the amount or the share was just typed;
// 28 = 24 − 26 and 29 = 25 − 27 at every computation.
TEST(PitB2018Compute, ActivitiesAndPartnerships) {
    struct Case {
        const char* name;
        std::vector<Input> inputs;
        std::vector<std::pair<int, const char*>> expected; // position, text
    };
    const Case cases[] = {
        {"B.1 revenue 1000, costs 1500: a loss stays negative",
         {{10, "1000"}, {11, "1500"}},
         {{12, "-500.00"}, {18, "0.00"}}},
        {"B.2 revenue 800, costs 300", {{16, "800"}, {17, "300"}}, {{18, "500.00"}, {12, "0.00"}}},
        {"C.1 share 25, then revenue 10000 typed", {{20, "25"}, {24, "10000"}}, {{25, "2500.00"}, {28, "10000.00"}}},
        {"C.1 revenue 10000 in place, then share 25 typed",
         {{24, "10000", false}, {20, "25"}},
         {{25, "2500.00"}, {27, "0.00"}, {29, "2500.00"}}},
        {"C.1 costs typed: the revenue part is left alone",
         {{24, "10000", false}, {20, "25", false}, {26, "400"}},
         {{25, ""}, {27, "100.00"}, {28, "9600.00"}, {29, "-100.00"}}},
        {"C.1 a typed part stays when the REGON is typed",
         {{20, "25"}, {24, "10000"}, {25, "3000.00"}, {22, "123456785"}},
         {{25, "3000.00"}, {29, "3000.00"}}},
        {"C.2 share 50 of revenue 200", {{35, "200", false}, {31, "50"}}, {{36, "100.00"}, {39, "200.00"}, {40, "100.00"}}},
        {"C.3 share 10 of costs 900", {{48, "900", false}, {42, "10"}}, {{49, "90.00"}, {50, "-900.00"}, {51, "-90.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        auto z = env.open();
        FormularzDane& f = newCopy(*z);
        enter(f, c.inputs);
        for (const auto& [n, text] : c.expected)
            EXPECT_EQ(f.Pole(n), QString::fromLatin1(text)) << "position " << n;
    }
}

TEST(PitB2018Compute, TheCopyCountIsTwoCharactersAndFollowsTheSet) {
    Env env;
    auto z = env.open();
    FormularzDane& first = newCopy(*z);
    first.Oblicz();
    EXPECT_EQ(first.Pole(3), QStringLiteral(" 1"));
    newCopy(*z);
    first.Oblicz();
    EXPECT_EQ(first.Pole(3), QStringLiteral(" 2"));
}

// The identification goes both ways: a typed name writes 1, 2 and 4 to 6 into the set; any other
// computation takes them from the set.
TEST(PitB2018Compute, IdentificationGoesBothWays) {
    Env env;
    auto z = env.open();
    FormularzDane& f = newCopy(*z);
    z->aDaneOsobowe[1][1] = QStringLiteral("1234563218");
    z->aDaneOsobowe[1][3] = QStringLiteral("Kowalski");
    f.Oblicz();
    EXPECT_EQ(f.Pole(1), QStringLiteral("1234563218"));
    EXPECT_EQ(f.Pole(2), QStringLiteral("2018"));
    EXPECT_EQ(f.Pole(4), QStringLiteral("Kowalski"));

    f.T(4, QStringLiteral("Nowak"));
    f.T(6, QStringLiteral("15031980"));
    type(f, 5, "Anna");
    EXPECT_EQ(z->aDaneOsobowe[1][3], QStringLiteral("Nowak"));
    EXPECT_EQ(z->aDaneOsobowe[1][4], QStringLiteral("Anna"));
    EXPECT_EQ(z->aDaneOsobowe[1][8], QStringLiteral("15031980")) << "every position goes back, not only the typed one";
}

// In expert mode only the identification follows the set: nothing typed into the figures moves.
TEST(PitB2018Compute, ExpertModeKeepsOnlyTheIdentification) {
    Env env;
    auto z = env.open();
    FormularzDane& f = newCopy(*z);
    z->lTrybEksperta = true;
    z->aDaneOsobowe[1][3] = QStringLiteral("Kowalski");
    f.T(12, QStringLiteral("7.00"));
    type(f, 10, "1000");
    type(f, 20, "25");
    EXPECT_EQ(f.Pole(4), QStringLiteral("Kowalski"));
    for (int n : {3, 25, 52, 56})
        EXPECT_EQ(f.Pole(n), QString()) << n;
    EXPECT_EQ(f.Pole(12), QStringLiteral("7.00"));
}

// Part D on copy 1 only, part E answered on copy 1 and copied to the others.
TEST(PitB2018Compute, CopyOneCarriesPartDAndTheOthersItsAnswers) {
    Env env;
    auto z = env.open();
    FormularzDane& first = newCopy(*z);
    type(first, 10, "1000");
    EXPECT_EQ(first.Pole(56), QStringLiteral("2.00")) << "unanswered reads as nie";
    type(first, 56, "1");
    FormularzDane& second = newCopy(*z);
    type(second, 16, "300");
    for (int n = 52; n <= 55; ++n)
        EXPECT_EQ(second.Pole(n), QStringLiteral("0.00")) << n;
    EXPECT_EQ(second.W(56), Decimal(1));
    EXPECT_EQ(second.W(57), Decimal(2));
    // The edit on copy 2 reached copy 1's part D at once (mended).
    EXPECT_EQ(first.Pole(52), QStringLiteral("1300.00"));
    EXPECT_EQ(first.Pole(54), QStringLiteral("1300.00"));
    EXPECT_EQ(first.Pole(55), QStringLiteral("0.00"));
}

// The totals over every copy of a person on a return, netted once: {revenue, costs, income, loss}.
TEST(PitB2018Totals, EveryCopyOfThePersonOnTheReturnNettedOnce) {
    struct Copy {
        int person;
        const char* zeznanie;
        std::vector<Input> inputs;
    };
    struct Case {
        const char* name;
        std::vector<Copy> copies;
        int person;
        const char* zeznanie;
        QList<Decimal> expected;
    };
    const Case cases[] = {
        {"no copy", {}, 1, "PIT36", {0, 0, 0, 0}},
        {"copy 1 B.1 1000 and 400, copy 2 C.1 taxpayer's 500 and 2000",
         {{1, "PIT36", {{10, "1000"}, {11, "400"}}}, {1, "PIT36", {{25, "500"}, {27, "2000"}}}},
         1,
         "PIT36",
         {1500, 2400, 0, 900}},
        {"revenue equal to costs", {{1, "PIT36", {{16, "700"}, {38, "700"}}}}, 1, "PIT36", {700, 700, 0, 0}},
        {"a partnership's own revenue with its part empty adds nothing",
         {{1, "PIT36", {{24, "5000", false}, {26, "1000", false}}}},
         1,
         "PIT36",
         {0, 0, 0, 0}},
        {"C.2 and C.3 parts count, the partnerships' own amounts not",
         {{1, "PIT36", {{35, "9000", false}, {36, "300", false}, {47, "200", false}, {49, "50", false}}}},
         1,
         "PIT36",
         {500, 50, 450, 0}},
        {"copies on PIT-36L are not counted for PIT-36",
         {{1, "PIT36L", {{10, "700"}}}, {1, "PIT36", {{11, "100"}}}},
         1,
         "PIT36",
         {0, 100, 0, 100}},
        {"and counted for PIT-36L", {{1, "PIT36L", {{10, "700"}}}, {1, "PIT36", {{11, "100"}}}}, 1, "PIT36L",
         {700, 0, 700, 0}},
        {"the spouse's copies are the spouse's", {{2, "PIT36", {{10, "900"}}}}, 1, "PIT36", {0, 0, 0, 0}},
        {"and counted for the spouse", {{2, "PIT36", {{10, "900"}}}, {1, "PIT36", {{10, "5"}}}}, 2, "PIT36",
         {900, 0, 900, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        auto z = env.open();
        for (const Copy& k : c.copies) {
            FormularzDane& f = newCopy(*z, k.person, k.zeznanie);
            enter(f, k.inputs);
            f.Oblicz();
        }
        EXPECT_EQ(env.totals(*z, c.person, c.zeznanie), c.expected);
    }
}

} // namespace pitb2018_compute_test
