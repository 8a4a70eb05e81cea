/*
 * Tests how NumberText reads the number a text starts with, orders values, rounds to a fixed count
 * of decimals and converts to and from the suite's decimal type. It also tests how the two display
 * functions group digits in threes with spaces and write the decimals. The parameterised suites
 * push tables of input text and expected output through NumberText::leading, so every display case
 * also depends on the parse that LeadingNumber checks.
 */
#include "forms/engine/page/NumberText.h"
#include "suite/Rounding.h"

#include <gtest/gtest.h>

using engine::MAGICZNALICZBAWYSWIETLANIA;
using engine::MAGICZNALICZBAWYSWIETLANIACALA;
using engine::NumberText;

namespace {

// One display row: the input text, the decimals requested, whether the whole-number function is
// used, and the text expected.
struct DisplayCase {
    const char* number;
    std::optional<int> places; // nullopt: whole-number form
    // When true the test calls the ...CALA function, which takes no places, so places is not used.
    bool whole;
    const char* shown;
};

class NumberDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(NumberDisplay, GroupsDigitsAndWritesTheDecimals) {
    const DisplayCase& c = GetParam();
    // The input is parsed by leading() first, so a parse change shows up here as a display failure
    // too.
    const NumberText n = NumberText::leading(QString::fromUtf8(c.number));
    const QString shown =
        c.whole ? MAGICZNALICZBAWYSWIETLANIACALA(n) : MAGICZNALICZBAWYSWIETLANIA(n, c.places);
    EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.number;
}

// Traced rows: "999.999" at 2 places carries to 1000.00 and gains a digit group, giving "1
// 000.00". "-0.001" keeps its minus as "-0.00". Places 0 and 3 both expect four decimals and
// nullopt expects two. The whole form rounds half away from zero, so 2.5 gives 3 and -2.5 gives
// -3.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberDisplay,
    ::testing::Values(
        DisplayCase{"1234.5", 2, false, "1 234.50"}, DisplayCase{"1234.5", 4, false, "1 234.5000"},
        DisplayCase{"1234.5", std::nullopt, false, "1 234.50"}, DisplayCase{"1234.5", 0, false, "1 234.5000"},
        DisplayCase{"1234.5", 3, false, "1 234.5000"}, DisplayCase{"-1234.5", 2, false, "-1 234.50"},
        DisplayCase{"999.999", 2, false, "1 000.00"}, DisplayCase{"0", 2, false, "0.00"},
        DisplayCase{"0.5", 2, false, "0.50"}, DisplayCase{"-0.001", 2, false, "-0.00"},
        DisplayCase{"0.125", 2, false, "0.13"}, DisplayCase{"-0.125", 2, false, "-0.13"},
        DisplayCase{"123", 2, false, "123.00"},
        DisplayCase{"123456789012.34", 2, false, "123 456 789 012.34"},
        DisplayCase{"1234567890123456789012", 2, false, "1 234 567 890 123 456 789 012.00"},
        DisplayCase{"1234567", {}, true, "1 234 567"}, DisplayCase{"-1234567.4", {}, true, "-1 234 567"},
        DisplayCase{"0", {}, true, "0"}, DisplayCase{"2.5", {}, true, "3"},
        DisplayCase{"-2.5", {}, true, "-3"}, DisplayCase{"999999.5", {}, true, "1 000 000"}));

// The same functions accept suite decimals. Here -0.005 at 2 places rounds away from zero to
// "-0.01".
TEST(NumberDisplay, TakesAmountsOfTheDecimalType) {
    EXPECT_EQ(MAGICZNALICZBAWYSWIETLANIA(suite::numberValue(u"1234.5"), 2), "1 234.50");
    EXPECT_EQ(MAGICZNALICZBAWYSWIETLANIA(suite::numberValue(u"-0.005"), 2), "-0.01");
    EXPECT_EQ(MAGICZNALICZBAWYSWIETLANIACALA(suite::numberValue(u"-1234567.4")), "-1 234 567");
    EXPECT_EQ(MAGICZNALICZBAWYSWIETLANIA(suite::Decimal(0), 4), "0.0000");
}

struct LeadingCase {
    const char* text;
    // shortText drops leading zeros and trailing fractional zeros, and writes zero without a
    // minus.
    const char* value; // shortest form
};

class LeadingNumber : public ::testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumber, ReadsTheNumberTheTextStartsWith) {
    EXPECT_EQ(NumberText::leading(QString::fromUtf8(GetParam().text)).shortText(), GetParam().value)
        << GetParam().text;
}

// The parse skips leading spaces, accepts a + or - sign and stops at the first character that
// cannot continue the number. So "1.2.3" reads 1.2, "12,5" reads 12 and "1 234" reads 1. Text with
// no digits, or a lone "-", reads 0.
INSTANTIATE_TEST_SUITE_P(Cases, LeadingNumber,
                         ::testing::Values(LeadingCase{"", "0"}, LeadingCase{"abc", "0"},
                                           LeadingCase{"  -12.5abc", "-12.5"}, LeadingCase{"007", "7"},
                                           LeadingCase{".5", "0.5"}, LeadingCase{"+3", "3"},
                                           LeadingCase{"1.2.3", "1.2"}, LeadingCase{"-", "0"},
                                           LeadingCase{"-0.00", "0"}, LeadingCase{"12,5", "12"},
                                           LeadingCase{"5.", "5"}, LeadingCase{"1 234", "1"}));

// Comparison is numeric, not textual: "100.00" equals "100", and 22-digit magnitudes still order
// by their digits.
TEST(NumberText, OrdersBySignMagnitudeAndFraction) {
    auto n = [](const char* t) { return NumberText::leading(QString::fromUtf8(t)); };
    EXPECT_LT(n("-10"), n("-9.5"));
    EXPECT_LT(n("-0.1"), n("0"));
    EXPECT_LT(n("99.99"), n("100"));
    EXPECT_LT(n("100.004"), n("100.01"));
    EXPECT_EQ(n("100.00"), n("100"));
    EXPECT_GT(n("1000000000000000000000"), n("999999999999999999999.9"));
}

// The input 2.675 is held as decimal digits, so it rounds up to 2.68. 9.995 carries into a new
// integer digit. -0.004 rounds to zero and fixed() prints it unsigned, unlike the display row for
// -0.001.
TEST(NumberText, RoundsHalfAwayFromZeroAndNeverWritesMinusZero) {
    auto fixed = [](const char* t, int places) {
        return NumberText::leading(QString::fromUtf8(t)).fixed(places);
    };
    EXPECT_EQ(fixed("2.675", 2), "2.68");
    EXPECT_EQ(fixed("-2.675", 2), "-2.68");
    EXPECT_EQ(fixed("9.995", 2), "10.00");
    EXPECT_EQ(fixed("-0.004", 2), "0.00");
    EXPECT_EQ(fixed("-3.456", 2), "-3.46");
    EXPECT_EQ(fixed("7", 0), "7");
}

// toDecimal returns an empty optional when the value lies outside the decimal type's range, as
// "123456789012.34" does here.
TEST(NumberText, ConvertsToTheDecimalTypeOnlyWithinItsRange) {
    EXPECT_EQ(NumberText::leading(u"-12.345").toDecimal(), suite::numberValue(u"-12.345"));
    EXPECT_EQ(NumberText::fromDecimal(suite::numberValue(u"-0.5")).shortText(), "-0.5");
    EXPECT_FALSE(NumberText::leading(u"123456789012.34").toDecimal().has_value());
}

} // namespace
