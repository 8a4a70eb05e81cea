/*
 * Checks the Decimal rounding and number text helpers against tables. ZAOKRAGLIJ rounds halves
 * away from zero and ZAOKRAGLIJWDOL rounds towards minus infinity. Both take any number of places,
 * and negative places round to tens or hundreds. Rounding past the top of the Decimal range throws
 * std::overflow_error. StrTrim and numberText format values, and numberValue reads the leading
 * number of a text.
 */
#include "suite/Rounding.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {

using suite::Decimal;

using suite::D;

// value and expected go through D, so each case is an exact decimal rather than a binary double.
struct RoundCase {
    const char* value;
    int places;
    const char* expected;
};

class HalfAwayFromZero : public testing::TestWithParam<RoundCase> {};

TEST_P(HalfAwayFromZero, Rounds) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(suite::ZAOKRAGLIJ(D(c.value), c.places), D(c.expected)) << c.value << " to " << c.places;
}

// "2.675" and "1.005" round up here because they are exact decimals. Negative places round left of
// the point, so 1234.5678 at -2 gives 1200. Places far below the digits, down to the int minimum,
// give 0.
INSTANTIATE_TEST_SUITE_P(Table, HalfAwayFromZero,
                         testing::Values(RoundCase{"2.675", 2, "2.68"}, RoundCase{"1.005", 2, "1.01"},
                                         RoundCase{"1234.5", 0, "1235"}, RoundCase{"-2.5", 0, "-3"},
                                         RoundCase{"-2.675", 2, "-2.68"}, RoundCase{"-1.005", 2, "-1.01"},
                                         RoundCase{"2.665", 2, "2.67"}, RoundCase{"2.67499999", 2, "2.67"},
                                         RoundCase{"0.5", 0, "1"}, RoundCase{"-0.5", 0, "-1"},
                                         RoundCase{"0.49999999", 0, "0"}, RoundCase{"-0.49999999", 0, "0"},
                                         RoundCase{"1234.4", 0, "1234"}, RoundCase{"99.995", 2, "100"},
                                         RoundCase{"12.34", 2, "12.34"},
                                         RoundCase{"0.12345678", 8, "0.12345678"},
                                         RoundCase{"0.12345678", 12, "0.12345678"},
                                         RoundCase{"1234.5678", -2, "1200"}, RoundCase{"15", -1, "20"},
                                         RoundCase{"-15", -1, "-20"}, RoundCase{"92233720368", -40, "0"},
                                         RoundCase{"92233720368", std::numeric_limits<int>::min(), "0"}));

class RoundDown : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundDown, RoundsTowardsMinusInfinity) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(suite::ZAOKRAGLIJWDOL(D(c.value), c.places), D(c.expected)) << c.value << " to " << c.places;
}

// Negative values move away from zero: -12.31 to one place gives -12.4, and -0.01 to none gives
// -1.
INSTANTIATE_TEST_SUITE_P(Table, RoundDown,
                         testing::Values(RoundCase{"12.39", 1, "12.3"}, RoundCase{"12.30", 1, "12.3"},
                                         RoundCase{"12.3999999", 1, "12.3"}, RoundCase{"0.09", 1, "0"},
                                         RoundCase{"-12.31", 1, "-12.4"}, RoundCase{"-12.3", 1, "-12.3"},
                                         RoundCase{"99.99", 0, "99"}, RoundCase{"-0.01", 0, "-1"},
                                         RoundCase{"5.55555555", 8, "5.55555555"}));

TEST(Rounding, OverflowAtTheTopOfTheRangeIsRefused) {
    // top is the largest raw value: rounding it up to a whole number, or -top down, would leave
    // the range, while rounding top down gives kMaxWhole.
    const Decimal top = Decimal::fromRaw(std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(suite::ZAOKRAGLIJ(top, 0), std::overflow_error);
    EXPECT_THROW(suite::ZAOKRAGLIJWDOL(-top, 0), std::overflow_error);
    EXPECT_EQ(suite::ZAOKRAGLIJWDOL(top, 0), Decimal(Decimal::kMaxWhole));
}

TEST(Rounding, StrTrimWithoutDecimalsIsShortest) {
    // Without places, trailing zeros and a bare point are dropped: 0.10 prints "0.1" and 367
    // prints "367".
    const std::pair<Decimal, const char*> cases[] = {
        {367, "367"},    {D("12.5"), "12.5"}, {D("2502.56"), "2502.56"},
        {D("-3"), "-3"}, {D("0.10"), "0.1"},  {Decimal(), "0"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(suite::StrTrim(value), QString::fromLatin1(text));
}

TEST(Rounding, StrTrimWithDecimalsHasExactlyThatMany) {
    // With places, zeros pad to that count and the value rounds half away from zero; -0.001 at two
    // places prints "0.00" with no sign.
    const RoundCase cases[] = {{"-50", 2, "-50.00"},   {"12.5", 6, "12.500000"}, {"1234.5", 2, "1234.50"},
                               {"12", 0, "12"},        {"-0.001", 2, "0.00"},    {"2.675", 2, "2.68"},
                               {"-1234.5", 0, "-1235"}};
    for (const RoundCase& c : cases)
        EXPECT_EQ(suite::StrTrim(D(c.value), c.places), QString::fromLatin1(c.expected)) << c.value;
}

TEST(Rounding, NumberTextReadsBackAsTheRoundedValue) {
    const Decimal values[] = {Decimal(),   D("0.1"),          D("-0.1"),   D("2.675"),      D("-2.675"),
                              D("1234.5"), D("85528.004999"), D("-0.005"), D("0.00000001"), D("92233720368")};
    for (Decimal v : values) {
        // Each value is checked at every count from 0 to 8 places.
        for (int places = 0; places <= 8; ++places) {
            const QString text = suite::numberText(v, places);
            EXPECT_EQ(suite::numberValue(text), suite::ZAOKRAGLIJ(v, places)) << text.toStdString();
            const qsizetype point = text.indexOf(u'.');
            // With places the text has exactly that many digits after the point; with none it must
            // have no point at all, since indexOf then gives -1.
            EXPECT_EQ(places == 0 ? -1 : text.size() - point - 1, places == 0 ? point : places)
                << text.toStdString();
            // A negative value that rounds to zero must print without its sign, as -0.005 does at
            // one place.
            EXPECT_FALSE(text.startsWith(u"-0") && suite::numberValue(text).isZero()) << text.toStdString();
        }
    }
}

TEST(Rounding, NumberValueIsTheLeadingNumber) {
    // Reading stops at the first character that cannot continue a number, so "12,50" gives 12.
    // Leading spaces are skipped, and a text with no digits, "-" included, gives 0.
    const std::pair<const char*, const char*> cases[] = {
        {"12,50", "12"}, {"abc", "0"}, {"  -3.5x", "-3.5"}, {"", "0"}, {"7.25", "7.25"}, {"-", "0"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(suite::numberValue(QString::fromLatin1(text)), D(expected)) << text;
}

} // namespace
