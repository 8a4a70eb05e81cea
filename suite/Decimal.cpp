#include "suite/Decimal.h"

#include <algorithm>
#include <array>

namespace suite {

namespace {

__extension__ typedef __int128 Wide;

constexpr Wide kWideMax = INT64_MAX;
constexpr Wide kWideMin = INT64_MIN;

[[noreturn]] void overflow() {
    throw std::overflow_error("Przekroczony zakres liczby.");
}

std::int64_t narrow(Wide v) {
    if (v > kWideMax || v < kWideMin) overflow();
    return std::int64_t(v);
}

// 10^n for 0 <= n <= 38.
Wide pow10(int n) {
    Wide p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// v / step rounded half away from zero (step > 0).
Wide divideHalfAway(Wide v, Wide step) {
    Wide q = v / step;
    const Wide r = v % step;
    const Wide twice = r < 0 ? -2 * r : 2 * r;
    if (twice >= step) q += v < 0 ? -1 : 1;
    return q;
}

// v / step rounded towards minus infinity (step > 0).
Wide divideFloor(Wide v, Wide step) {
    Wide q = v / step;
    if (v % step != 0 && v < 0) --q;
    return q;
}

// The raw value rounded to `places` decimals, still in raw units (may leave the 64-bit range).
Wide roundRaw(std::int64_t raw, int places, bool down) {
    if (places >= Decimal::kPlaces) return raw;
    // Beyond 10^28 raw units every 64-bit value lies within half a step of zero. Compared
    // before subtracting, so that no `places` can overflow the difference.
    const int shift = places < Decimal::kPlaces - 28 ? 28 : Decimal::kPlaces - places;
    const Wide step = pow10(shift);
    return (down ? divideFloor(raw, step) : divideHalfAway(raw, step)) * step;
}

// Text of a raw value (any sign) with exactly `places` decimals; the value must already be
// rounded to those places.
QString formatRaw(Wide raw, int places) {
    std::array<char, 64> buf{};
    qsizetype pos = buf.size();
    const bool negative = raw < 0;
    unsigned __int128 mag = negative ? (unsigned __int128)(-raw) : (unsigned __int128)raw;
    // Drop the decimals that are not shown (they are zero after rounding).
    for (int i = places; i < Decimal::kPlaces; ++i)
        mag /= 10;
    for (int i = 0; i < places; ++i) {
        buf[--pos] = char('0' + int(mag % 10));
        mag /= 10;
    }
    if (places > 0) buf[--pos] = '.';
    do {
        buf[--pos] = char('0' + int(mag % 10));
        mag /= 10;
    } while (mag != 0);
    if (negative) buf[--pos] = '-';
    return QString::fromLatin1(buf.data() + pos, buf.size() - pos);
}

bool isBlank(QChar c) {
    return c.isSpace();
}

// Reads a number at `i`: sign, digits, point, digits. `digits` tells whether any digit was
// seen; `overflow` whether the number leaves the range. `i` ends after the last character used.
struct Scan {
    Wide raw = 0;
    bool digits = false;
    bool overflow = false;
};

Scan scanNumber(QStringView text, qsizetype& i) {
    Scan s;
    const qsizetype n = text.size();
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    Wide whole = 0;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        s.digits = true;
        if (!s.overflow) {
            whole = whole * 10 + (text[i].unicode() - u'0');
            if (whole > Decimal::kMaxWhole + 1) s.overflow = true;
        }
    }
    Wide fraction = 0;
    int places = 0;
    bool roundUp = false;
    if (i < n && text[i] == u'.') {
        const qsizetype point = i++;
        bool fractionDigits = false;
        for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
            fractionDigits = true;
            const int d = text[i].unicode() - u'0';
            if (places < Decimal::kPlaces) {
                fraction = fraction * 10 + d;
                ++places;
            } else if (places == Decimal::kPlaces) {
                roundUp = d >= 5; // half away from zero: the first dropped digit decides
                ++places;
            }
        }
        // A lone point belongs to the number only when digits stand on one side of it.
        if (!s.digits && !fractionDigits) i = point;
        s.digits = s.digits || fractionDigits;
    }
    for (; places < Decimal::kPlaces; ++places)
        fraction *= 10;
    Wide raw = whole * Decimal::kOne + fraction + (roundUp ? 1 : 0);
    if (negative) raw = -raw;
    if (raw > kWideMax || raw < kWideMin) s.overflow = true;
    s.raw = raw;
    return s;
}

} // namespace

std::optional<Decimal> Decimal::fromScaled(std::int64_t mantissa, std::int64_t exponent) {
    if (mantissa == 0) return Decimal();
    if (exponent > 10) // at least 10^19 raw units
        return std::nullopt;
    if (exponent < -40) return Decimal(); // far below half of the last place
    const int shift = int(exponent) + kPlaces;
    Wide raw;
    if (shift >= 0)
        raw = Wide(mantissa) * pow10(shift);
    else
        raw = divideHalfAway(mantissa, pow10(-shift));
    if (raw > kWideMax || raw < kWideMin) return std::nullopt;
    return fromRaw(std::int64_t(raw));
}

Decimal::Scaled Decimal::toScaled() const {
    Scaled s{raw_, -kPlaces};
    while (s.exponent < 0 && s.mantissa % 10 == 0) {
        s.mantissa /= 10;
        ++s.exponent;
    }
    return s;
}

std::optional<Decimal> Decimal::parse(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    const Scan s = scanNumber(text, i);
    while (i < n && isBlank(text[i]))
        ++i;
    if (!s.digits || s.overflow || i != n) return std::nullopt;
    return fromRaw(std::int64_t(s.raw));
}

Decimal Decimal::leading(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    const Scan s = scanNumber(text, i);
    if (!s.digits || s.overflow) return Decimal();
    return fromRaw(std::int64_t(s.raw));
}

QString Decimal::toText(int places) const {
    places = std::clamp(places, 0, kPlaces);
    return formatRaw(roundRaw(raw_, places, false), places);
}

QString Decimal::toShortText() const {
    const Scaled s = toScaled();
    return formatRaw(raw_, -s.exponent);
}

Decimal Decimal::rounded(int places) const {
    return fromRaw(narrow(roundRaw(raw_, places, false)));
}

Decimal Decimal::roundedDown(int places) const {
    return fromRaw(narrow(roundRaw(raw_, places, true)));
}

Decimal Decimal::abs() const {
    return raw_ < 0 ? -*this : *this;
}

Decimal Decimal::operator-() const {
    return fromRaw(narrow(-Wide(raw_)));
}

Decimal& Decimal::operator+=(Decimal o) {
    std::int64_t sum;
    if (__builtin_add_overflow(raw_, o.raw_, &sum)) overflow();
    raw_ = sum;
    return *this;
}

Decimal& Decimal::operator-=(Decimal o) {
    std::int64_t difference;
    if (__builtin_sub_overflow(raw_, o.raw_, &difference)) overflow();
    raw_ = difference;
    return *this;
}

Decimal& Decimal::operator*=(Decimal o) {
    raw_ = narrow(divideHalfAway(Wide(raw_) * o.raw_, kOne));
    return *this;
}

Decimal& Decimal::operator/=(Decimal o) {
    if (o.raw_ == 0) throw std::domain_error("Dzielenie przez zero.");
    Wide n = Wide(raw_) * kOne;
    Wide d = o.raw_;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    raw_ = narrow(divideHalfAway(n, d));
    return *this;
}

Decimal min(Decimal a, Decimal b) {
    return b < a ? b : a;
}

Decimal max(Decimal a, Decimal b) {
    return a < b ? b : a;
}

} // namespace suite
