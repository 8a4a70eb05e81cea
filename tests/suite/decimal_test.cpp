/*
 * Checks suite::Decimal, a fixed-point number stored as a raw int64 with eight decimal places, so
 * that 0.1 is raw 10,000,000. The tests cover exact sums, products and quotients rounded half away
 * from zero at the eighth place, and overflow and division by zero that throw and leave the
 * operand unchanged. They also check parse, which accepts only a whole number, and leading, which
 * takes a number prefix. Then come text output rounded to a given number of places, the
 * mantissa-and-exponent form, and the _dec literal evaluated at compile time.
 */
#include "suite/Decimal.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>


namespace {

using suite::Decimal;
using namespace suite::literals;

using suite::D;

// Raw extremes. kMax reads 92233720368.54775807 and kUlp is the smallest step, 0.00000001.
const Decimal kMax = Decimal::fromRaw(std::numeric_limits<std::int64_t>::max());
const Decimal kMin = Decimal::fromRaw(std::numeric_limits<std::int64_t>::min());
const Decimal kUlp = Decimal::fromRaw(1);

TEST(Decimal, SumsOfTenthsAreExact) {
    EXPECT_EQ(D("0.1") + D("0.2"), D("0.3"));
    Decimal sum;
    for (int i = 0; i < 10; ++i)
        sum += D("0.1");
    EXPECT_EQ(sum, 1);
    EXPECT_EQ(D("1234.56") - D("1234.55"), D("0.01"));
}

struct ArithCase {
    const char* a;
    char op;
    const char* b;
    const char* expected;
};

class DecimalArithmetic : public testing::TestWithParam<ArithCase> {};

TEST_P(DecimalArithmetic, GivesExactResult) {
    const ArithCase& c = GetParam();
    const Decimal a = D(c.a), b = D(c.b);
    Decimal r;
    switch (c.op) {
    case '+':
        r = a + b;
        break;
    case '-':
        r = a - b;
        break;
    case '*':
        r = a * b;
        break;
    case '/':
        r = a / b;
        break;
    }
    EXPECT_EQ(r, D(c.expected)) << c.a << ' ' << c.op << ' ' << c.b;
}

// 2/3 = 0.666666666…, whose ninth digit rounds the eighth up to 0.66666667. 0.00000001*0.5 =
// 0.000000005 is a half, so it rounds away from zero to 0.00000001. 100000*100000 = 1e10 still
// fits under the top whole part of 92233720368.
INSTANTIATE_TEST_SUITE_P(
    Table, DecimalArithmetic,
    testing::Values(ArithCase{"85528", '-', "85528.01", "-0.01"}, ArithCase{"-7.5", '+', "7.5", "0"},
                    ArithCase{"1234.56", '*', "0.18", "222.2208"}, ArithCase{"-3", '*', "0.5", "-1.5"},
                    ArithCase{"-3", '*', "-0.5", "1.5"}, ArithCase{"100000", '*', "100000", "10000000000"},
                    // Products and quotients round at the 8th place, half away from zero.
                    ArithCase{"0.00000001", '*', "0.5", "0.00000001"},
                    ArithCase{"-0.00000001", '*', "0.5", "-0.00000001"},
                    ArithCase{"0.00000001", '*', "0.49999999", "0"}, ArithCase{"1", '/', "3", "0.33333333"},
                    ArithCase{"2", '/', "3", "0.66666667"}, ArithCase{"-2", '/', "3", "-0.66666667"},
                    ArithCase{"2", '/', "-3", "-0.66666667"}, ArithCase{"-2", '/', "-3", "0.66666667"},
                    ArithCase{"871.70", '/', "5000", "0.17434"}, ArithCase{"10", '/', "4", "2.5"},
                    ArithCase{"92233720368", '/', "92233720368", "1"}));

// Each operation throws std::overflow_error, and a compound assignment leaves its left operand as
// it was. -kMin has no positive int64 counterpart. 1e8*1000 = 1e11 and 92233720368/0.1 both exceed
// the whole part of kMax.
TEST(Decimal, OverflowIsRefusedAndLeavesTheValue) {
    Decimal v = kMax;
    EXPECT_THROW(v += kUlp, std::overflow_error);
    EXPECT_EQ(v, kMax);
    Decimal w = kMin;
    EXPECT_THROW(w -= kUlp, std::overflow_error);
    EXPECT_EQ(w, kMin);
    EXPECT_THROW(-kMin, std::overflow_error);
    EXPECT_THROW(kMin.abs(), std::overflow_error);
    EXPECT_THROW(D("100000000") * D("1000"), std::overflow_error);
    EXPECT_THROW(D("92233720368") / D("0.1"), std::overflow_error);
    EXPECT_THROW(Decimal(Decimal::kMaxWhole + 1), std::overflow_error);
    EXPECT_THROW(Decimal(-Decimal::kMaxWhole - 1), std::overflow_error);
    EXPECT_THROW((void)Decimal(std::numeric_limits<std::uint64_t>::max()), std::overflow_error);
    EXPECT_EQ(Decimal(Decimal::kMaxWhole).toInt(), Decimal::kMaxWhole);
}

// Division by zero throws std::domain_error and leaves v at 5. 0/0 also throws domain_error rather
// than giving a value.
TEST(Decimal, DivisionByZeroIsRefused) {
    Decimal v = 5;
    EXPECT_THROW(v /= Decimal(), std::domain_error);
    EXPECT_EQ(v, 5);
    EXPECT_THROW(Decimal() / Decimal(), std::domain_error);
}

// Equal values compare equal whatever trailing zeros the text had, since 12.50 and 12.5 share one
// raw value.
TEST(Decimal, ComparesByValue) {
    EXPECT_LT(D("-0.01"), Decimal());
    EXPECT_LT(D("2.675"), D("2.68"));
    EXPECT_GT(D("10"), D("9.99999999"));
    EXPECT_EQ(D("12.50"), D("12.5"));
    EXPECT_EQ(suite::min(D("1.5"), D("-2")), D("-2"));
    EXPECT_EQ(suite::max(D("1.5"), D("-2")), D("1.5"));
}

struct ParseCase {
    const char* text;
    bool ok;
    std::int64_t raw;
};

class DecimalParse : public testing::TestWithParam<ParseCase> {};

// A valid parse allows only surrounding spaces, one sign touching the digits, ASCII digits and at
// most one point. Digits past the eighth place round half away from zero, judged on the whole
// tail: 0.123456785 gives 12345679, while 0.123456784999 gives 12345678. One ulp above kMax fails,
// and so do non-ASCII digits.
TEST_P(DecimalParse, AcceptsOnlyAWholeNumber) {
    const ParseCase& c = GetParam();
    const auto d = Decimal::parse(QString::fromUtf8(c.text));
    ASSERT_EQ(d.has_value(), c.ok) << '"' << c.text << '"';
    if (c.ok) {
        EXPECT_EQ(d->raw(), c.raw) << '"' << c.text << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DecimalParse,
    testing::Values(ParseCase{"0", true, 0}, ParseCase{"12.5", true, 1'250'000'000},
                    ParseCase{"  -3.25  ", true, -325'000'000}, ParseCase{"+7", true, 700'000'000},
                    ParseCase{".5", true, 50'000'000}, ParseCase{"5.", true, 500'000'000},
                    ParseCase{"-0.00", true, 0}, ParseCase{"000012.00000000", true, 1'200'000'000},
                    ParseCase{"0.123456785", true, 12'345'679}, ParseCase{"-0.123456785", true, -12'345'679},
                    ParseCase{"0.123456784999", true, 12'345'678},
                    ParseCase{"92233720368.54775807", true, std::numeric_limits<std::int64_t>::max()},
                    ParseCase{"92233720368.54775808", false, 0}, ParseCase{"100000000000", false, 0},
                    ParseCase{"", false, 0}, ParseCase{"   ", false, 0}, ParseCase{"-", false, 0},
                    ParseCase{".", false, 0}, ParseCase{"12,50", false, 0}, ParseCase{"1e5", false, 0},
                    ParseCase{"1 000", false, 0}, ParseCase{"- 5", false, 0}, ParseCase{"1.2.3", false, 0},
                    ParseCase{"abc", false, 0}, ParseCase{"--5", false, 0}, ParseCase{"١٢", false, 0}));

struct LeadingCase {
    const char* text;
    const char* expected;
};

class DecimalLeading : public testing::TestWithParam<LeadingCase> {};

// leading skips leading whitespace and takes the longest number prefix, so "12,50" gives 12 and
// "2019-04-30" gives 2019. It gives 0 when there is no prefix, when the sign is separated from the
// digits, or when the prefix is too large to hold.
TEST_P(DecimalLeading, TakesTheNumberAtTheStart) {
    const LeadingCase& c = GetParam();
    EXPECT_EQ(Decimal::leading(QString::fromUtf8(c.text)), D(c.expected)) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Table, DecimalLeading,
                         testing::Values(LeadingCase{"12,50", "12"}, LeadingCase{"abc", "0"},
                                         LeadingCase{"  -3.5x", "-3.5"}, LeadingCase{"", "0"},
                                         LeadingCase{"1e5", "1"}, LeadingCase{"12.", "12"},
                                         LeadingCase{"-.5zł", "-0.5"}, LeadingCase{".", "0"},
                                         LeadingCase{"- 5", "0"}, LeadingCase{"2019-04-30", "2019"},
                                         LeadingCase{"99999999999999", "0"}, LeadingCase{"\t 42 ", "42"}));

struct TextCase {
    const char* value;
    int places;
    const char* text;
};

class DecimalText : public testing::TestWithParam<TextCase> {};

// Rounds half away from zero to the given places: -0.005 gives "-0.01", while -0.004 gives "0.00"
// with no minus sign. Places beyond 8 write only 8, so "7" with 12 gives "7.00000000". Near kMax
// the rounded text can exceed the raw range, and it is still written correctly.
TEST_P(DecimalText, WritesRoundedFixedDecimals) {
    const TextCase& c = GetParam();
    EXPECT_EQ(D(c.value).toText(c.places), QString::fromLatin1(c.text)) << c.value << " with " << c.places;
}

INSTANTIATE_TEST_SUITE_P(Table, DecimalText,
                         testing::Values(TextCase{"0", 2, "0.00"}, TextCase{"-50", 2, "-50.00"},
                                         TextCase{"12.5", 6, "12.500000"}, TextCase{"1234.5", 0, "1235"},
                                         TextCase{"2.675", 2, "2.68"}, TextCase{"-2.675", 2, "-2.68"},
                                         TextCase{"-0.004", 2, "0.00"}, TextCase{"-0.4", 0, "0"},
                                         TextCase{"-0.005", 2, "-0.01"},
                                         TextCase{"1234567.891", 2, "1234567.89"},
                                         TextCase{"0.00000001", 8, "0.00000001"},
                                         TextCase{"99.995", 2, "100.00"}, TextCase{"7", 12, "7.00000000"},
                                         // Rounding at the top of the range still writes the true value.
                                         TextCase{"92233720368.54775807", 2, "92233720368.55"},
                                         TextCase{"-92233720368.54775807", 0, "-92233720369"}));

// toShortText drops trailing zeros and a bare point. Both text forms parse back to the same value,
// kMax and kMin included.
TEST(DecimalText, ShortTextIsMinimalAndReadsBack) {
    const std::pair<const char*, const char*> cases[] = {{"63", "63"},
                                                         {"12.50", "12.5"},
                                                         {"-3", "-3"},
                                                         {"0.1", "0.1"},
                                                         {"-0.00000001", "-0.00000001"},
                                                         {"0", "0"},
                                                         {"2502.56", "2502.56"},
                                                         {"-1000", "-1000"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(D(value).toShortText(), QString::fromLatin1(text));
    const Decimal values[] = {kMax, kMin, kUlp, -kUlp, D("0.3"), D("-123456.789"), D("1000000")};
    for (Decimal v : values) {
        EXPECT_EQ(Decimal::parse(v.toShortText()), v);
        EXPECT_EQ(Decimal::parse(v.toText(8)), v);
    }
}

// toScaled strips trailing fractional zeros, so -12.3400 gives mantissa -1234 and exponent -2. It
// does not strip whole-number zeros, so 1000 keeps exponent 0. fromScaled rounds below the eighth
// place half away from zero, and exponents far below that give 0. It returns nothing on overflow:
// int64 min at -8 fits raw as it is, but at -7 it would need ×10.
TEST(Decimal, ScaledFormMatchesValue) {
    const Decimal::Scaled s = D("-12.3400").toScaled();
    EXPECT_EQ(s.mantissa, -1234);
    EXPECT_EQ(s.exponent, -2);
    EXPECT_EQ(D("1000").toScaled().mantissa, 1000);
    EXPECT_EQ(D("1000").toScaled().exponent, 0);
    EXPECT_EQ(Decimal().toScaled().exponent, 0);

    EXPECT_EQ(Decimal::fromScaled(-1234, -2), D("-12.34"));
    EXPECT_EQ(Decimal::fromScaled(5, 3), D("5000"));
    EXPECT_EQ(Decimal::fromScaled(5, -9), D("0.00000001")); // half away from zero
    EXPECT_EQ(Decimal::fromScaled(-5, -9), D("-0.00000001"));
    EXPECT_EQ(Decimal::fromScaled(4, -9), Decimal());
    EXPECT_EQ(Decimal::fromScaled(std::numeric_limits<std::int64_t>::max(), -1000), Decimal());
    EXPECT_EQ(Decimal::fromScaled(0, 1000), Decimal());
    EXPECT_FALSE(Decimal::fromScaled(1, 11));
    EXPECT_FALSE(Decimal::fromScaled(1, std::numeric_limits<std::int64_t>::max()));
    EXPECT_EQ(Decimal::fromScaled(std::numeric_limits<std::int64_t>::min(), -8)->raw(),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_FALSE(Decimal::fromScaled(std::numeric_limits<std::int64_t>::min(), -7));
}

TEST(Decimal, LiteralIsExactAndConstant) {
    constexpr Decimal limit = 85528.00_dec;
    // static_assert proves the literal is evaluated at compile time, with kOne as the raw value of
    // 1.
    static_assert(limit.raw() == 85528 * Decimal::kOne);
    static_assert((0.1_dec).raw() == 10'000'000);
    static_assert((1'000.5_dec).raw() == 100'050'000'000);
    EXPECT_EQ(0.1_dec + 0.2_dec, 0.3_dec);
    EXPECT_EQ(871.70_dec, D("871.7"));
}

TEST(Decimal, WholePartAndSign) {
    // toInt truncates toward zero, so -12.99 gives -12.
    EXPECT_EQ(D("-12.99").toInt(), -12);
    EXPECT_EQ(D("12.99").toInt(), 12);
    EXPECT_TRUE(D("-0.01").isNegative());
    EXPECT_FALSE(D("12.01").isInteger());
    EXPECT_TRUE(D("-12.00").isInteger());
    EXPECT_EQ(D("-12.5").abs(), D("12.5"));
}

} // namespace
