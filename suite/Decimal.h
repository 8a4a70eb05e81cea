// Exact fixed-point decimal for amounts: 8 decimal places held in 64 bits, products and
// quotients worked out in 128 bits. Sums, caps and equality tests are exact, so a sum of
// typed rows compares equal to a typed total (0.1 + 0.2 == 0.3). Any result outside the
// range throws std::overflow_error instead of wrapping around.
//
// Written by hand: Qt has no decimal type, and the general decimal libraries (libmpdec) bring
// arbitrary precision and contexts that amounts of a tax return never need.
#pragma once

#include <QString>
#include <QStringView>
#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

namespace suite {

class Decimal {
public:
    static constexpr int kPlaces = 8;
    static constexpr std::int64_t kOne = 100'000'000;
    // Largest whole number that fits (92 233 720 368).
    static constexpr std::int64_t kMaxWhole = INT64_MAX / kOne;

    constexpr Decimal() = default;
    // Any integer type; std::overflow_error beyond kMaxWhole. Binary floating point is refused
    // on purpose: an amount never passes through a double on its way in.
    template <std::integral T>
    requires(!std::same_as<T, bool>) constexpr Decimal(T v) : raw_(scaleWhole(v)) {}
    template <std::floating_point T> Decimal(T) = delete;

    static constexpr Decimal fromRaw(std::int64_t raw) {
        Decimal d;
        d.raw_ = raw;
        return d;
    }
    // mantissa * 10^exponent, rounded half away from zero to 8 places; empty when out of range.
    static std::optional<Decimal> fromScaled(std::int64_t mantissa, std::int64_t exponent);
    // The same value as mantissa * 10^exponent with -8 <= exponent <= 0 and the mantissa
    // free of trailing zeros unless the exponent is 0 (a whole number gives exponent 0).
    struct Scaled {
        std::int64_t mantissa = 0;
        int exponent = 0;
    };
    Scaled toScaled() const;

    // Whole text must be a number: optional blanks, sign, digits, optional point and digits,
    // optional blanks. Digits past the 8th decimal are rounded half away from zero. Empty
    // optional on anything else or out of range.
    static std::optional<Decimal> parse(QStringView text);
    // The number that the leading characters of the text form (after leading blanks):
    // "12,50" gives 12, "  -3.5x" gives -3.5; 0 when they form none or it is out of range.
    static Decimal leading(QStringView text);

    // Rounded half away from zero to `places` (0..8) decimals; minus sign, no grouping,
    // a point and exactly `places` digits when places > 0. "-0.00" is never produced.
    QString toText(int places) const;
    // Shortest text that reads back as the same value ("12.5", "-3", "0.1").
    QString toShortText() const;

    // Negative places round to tens, hundreds...; places above 8 change nothing.
    Decimal rounded(int places) const;     // half away from zero
    Decimal roundedDown(int places) const; // towards minus infinity

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const { return double(raw_) / double(kOne); }
    // Whole part, truncated towards zero.
    std::int64_t toInt() const { return raw_ / kOne; }
    constexpr bool isZero() const { return raw_ == 0; }
    constexpr bool isNegative() const { return raw_ < 0; }
    constexpr bool isInteger() const { return raw_ % kOne == 0; }
    Decimal abs() const;

    Decimal operator-() const;
    Decimal& operator+=(Decimal o);
    Decimal& operator-=(Decimal o);
    Decimal& operator*=(Decimal o); // rounded half away from zero at the 8th place
    Decimal& operator/=(Decimal o); // likewise; std::domain_error on division by zero

    friend Decimal operator+(Decimal a, Decimal b) { return a += b; }
    friend Decimal operator-(Decimal a, Decimal b) { return a -= b; }
    friend Decimal operator*(Decimal a, Decimal b) { return a *= b; }
    friend Decimal operator/(Decimal a, Decimal b) { return a /= b; }
    friend constexpr bool operator==(Decimal a, Decimal b) = default;
    friend constexpr auto operator<=>(Decimal a, Decimal b) = default;

private:
    template <std::integral T> static constexpr std::int64_t scaleWhole(T v) {
        if (std::cmp_greater(v, kMaxWhole) || std::cmp_less(v, -kMaxWhole))
            throw std::overflow_error("Przekroczony zakres liczby.");
        return std::int64_t(v) * kOne;
    }

    std::int64_t raw_ = 0;
};

Decimal min(Decimal a, Decimal b);
Decimal max(Decimal a, Decimal b);

namespace literals {

// Exact amount written in code: 85528.00_dec, 0.1_dec, 5718_dec. Checked while compiling:
// decimal digits with at most one point and at most 8 decimals, within range.
consteval Decimal operator""_dec(const char* s) {
    std::int64_t raw = 0;
    int decimals = -1; // -1 while in the whole part
    bool digits = false;
    for (; *s; ++s) {
        const char c = *s;
        if (c == '\'') continue;
        if (c == '.') {
            if (decimals >= 0) throw "two points in a decimal literal";
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9') throw "a decimal literal takes decimal digits and a point only";
        if (decimals >= Decimal::kPlaces) throw "more than 8 decimals in a decimal literal";
        if (decimals >= 0) ++decimals;
        if (raw > (INT64_MAX - (c - '0')) / 10) throw "decimal literal out of range";
        raw = raw * 10 + (c - '0');
        digits = true;
    }
    if (!digits) throw "a decimal literal needs digits";
    for (int i = decimals < 0 ? 0 : decimals; i < Decimal::kPlaces; ++i) {
        if (raw > INT64_MAX / 10) throw "decimal literal out of range";
        raw *= 10;
    }
    return Decimal::fromRaw(raw);
}

} // namespace literals

} // namespace suite
