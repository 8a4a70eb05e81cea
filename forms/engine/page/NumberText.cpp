/*
 * Holds a decimal number as a sign and two digit strings, one for the integer part and one for the
 * fraction, which normalise keeps free of leading integer zeros and trailing fraction zeros.
 * Values come from the number at the start of a text, from integers or from suite::Decimal, and go
 * back out as integers, Decimals or text. Rounding, comparison and formatting all work on the
 * digit strings, with no floating point. The display functions at the end format the magnitude
 * with digit grouping and put the sign in front.
 */
#include "forms/engine/page/NumberText.h"

#include <limits>

namespace engine {

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Adds one to a string of decimal digits.
QString increment(QString digits) {
    // Carries from right to left: "129" gives "130", and "999" gives "1000".
    int i = int(digits.size()) - 1;
    while (i >= 0 && digits[i] == u'9')
        digits[i--] = u'0';
    if (i < 0) return QLatin1Char('1') + digits;
    digits[i] = QChar(digits[i].unicode() + 1);
    return digits;
}

} // namespace

NumberText::NumberText(bool negative, QString whole, QString frac)
    : negative_(negative), int_(std::move(whole)), frac_(std::move(frac)) {
    normalise();
}

void NumberText::normalise() {
    // "007.500" keeps "7" and "5", and an integer part of zeros only becomes empty.
    qsizetype lead = 0;
    while (lead < int_.size() && int_[lead] == u'0')
        ++lead;
    int_.remove(0, lead);
    qsizetype end = frac_.size();
    while (end > 0 && frac_[end - 1] == u'0')
        --end;
    frac_.truncate(end);
    if (isZero()) negative_ = false;
}

NumberText NumberText::leading(QStringView text) {
    qsizetype i = 0;
    // Skips leading spaces and tabs, allows one sign, then reads digits, an optional '.', and more
    // digits, stopping at the first other character. "  -12.50kg" gives -12.5, and a text with no
    // digits gives empty digit strings.
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
    const qsizetype wholeStart = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    QString whole = text.mid(wholeStart, i - wholeStart).toString();
    QString frac;
    if (i < text.size() && text[i] == u'.') {
        const qsizetype fracStart = ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        frac = text.mid(fracStart, i - fracStart).toString();
    }
    return NumberText(negative, whole, frac);
}

NumberText NumberText::fromInt(long long v) {
    const unsigned long long m =
        v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    return NumberText(v < 0, QString::number(m), {});
}

NumberText NumberText::fromDecimal(suite::Decimal v) {
    const std::int64_t raw = v.raw();
    const unsigned long long m =
        raw < 0 ? 0ULL - static_cast<unsigned long long>(raw) : static_cast<unsigned long long>(raw);
    const unsigned long long one = static_cast<unsigned long long>(suite::Decimal::kOne);
    // The scaled raw value is split by kOne, and the remainder is padded on the left to kPlaces
    // digits so that a remainder of 5 stays in the last place.
    return NumberText(raw < 0, QString::number(m / one),
                      QString::number(m % one).rightJustified(suite::Decimal::kPlaces, u'0'));
}

NumberText NumberText::magnitude() const {
    return NumberText(false, int_, frac_);
}

NumberText NumberText::rounded(int places) const {
    if (places < 0) places = 0;
    if (frac_.size() <= places) return *this;
    QString digits = int_ + frac_.left(places);
    // Rounds half up on the magnitude, so negatives round away from zero. For example, "2.345" to
    // 2 places takes the digits "234", sees a 5 and gives "235", that is 2.35; "9.96" to 1 place
    // carries to "100", that is 10.
    if (frac_[places] >= u'5') digits = increment(digits.isEmpty() ? QStringLiteral("0") : digits);
    // After the carry, the last `places` digits are the fraction again, and a carry can lengthen
    // the integer part.
    const qsizetype wholeLen = digits.size() - places;
    return NumberText(negative_, digits.left(wholeLen), digits.mid(wholeLen));
}

long long NumberText::toInt() const {
    constexpr long long kMax = std::numeric_limits<long long>::max();
    // More than 18 integer digits saturate at the largest magnitude, while any 18-digit value fits
    // in a long long. The fraction is dropped, not rounded.
    if (int_.size() > 18) return negative_ ? -kMax : kMax;
    const long long m = int_.isEmpty() ? 0 : int_.toLongLong();
    return negative_ ? -m : m;
}

std::optional<suite::Decimal> NumberText::toDecimal() const {
    const NumberText r = rounded(suite::Decimal::kPlaces);
    // An integer part of more than 11 digits gives no value, and the check below catches any
    // overflow that remains.
    if (r.int_.size() > 11) return std::nullopt;
    const std::int64_t whole = r.int_.isEmpty() ? 0 : r.int_.toLongLong();
    // The fraction is padded on the right, so "5" means five tenths written in kPlaces digits.
    const std::int64_t frac = r.frac_.leftJustified(suite::Decimal::kPlaces, u'0').toLongLong();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    if (whole > (kMax - frac) / suite::Decimal::kOne) return std::nullopt;
    const std::int64_t raw = whole * suite::Decimal::kOne + frac;
    return suite::Decimal::fromRaw(r.negative_ ? -raw : raw);
}

QString NumberText::fixed(int places) const {
    const NumberText r = rounded(places);
    QString s = r.int_.isEmpty() ? QStringLiteral("0") : r.int_;
    // The fraction is padded to exactly `places` digits and an empty integer part shows as "0", so
    // 7.5 with 2 places gives "7.50".
    if (places > 0) s += u'.' + r.frac_.leftJustified(places, u'0');
    return r.negative_ ? u'-' + s : s;
}

QString NumberText::shortText() const {
    QString s = int_.isEmpty() ? QStringLiteral("0") : int_;
    if (!frac_.isEmpty()) s += u'.' + frac_;
    return negative_ ? u'-' + s : s;
}

QString NumberText::groupedMagnitude(int places) const {
    const NumberText r = magnitude().rounded(places);
    const QString whole = r.int_.isEmpty() ? QStringLiteral("0") : r.int_;
    QString s;
    s.reserve(whole.size() + whole.size() / 3 + places + 1);
    for (qsizetype i = 0; i < whole.size(); ++i) {
        // A space goes before each group of three digits counted from the right: "1234567" gives
        // "1 234 567".
        if (i > 0 && (whole.size() - i) % 3 == 0) s += u' ';
        s += whole[i];
    }
    if (places > 0) s += u'.' + r.frac_.leftJustified(places, u'0');
    return s;
}

std::strong_ordering operator<=>(const NumberText& a, const NumberText& b) {
    if (a.negative_ != b.negative_)
        return a.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
    auto magnitudeOrder = [](const NumberText& x, const NumberText& y) {
        // Since there are no leading zeros, a longer integer part is larger, and equal lengths
        // compare digit by digit; the fractions are padded on the right to the same length first.
        if (x.int_.size() != y.int_.size()) return x.int_.size() <=> y.int_.size();
        if (const int c = x.int_.compare(y.int_); c != 0) return c <=> 0;
        const qsizetype n = std::max(x.frac_.size(), y.frac_.size());
        return x.frac_.leftJustified(n, u'0').compare(y.frac_.leftJustified(n, u'0')) <=> 0;
    };
    // For two negatives the magnitudes are compared the other way round.
    return a.negative_ ? magnitudeOrder(b, a) : magnitudeOrder(a, b);
}

QString MAGICZNALICZBAWYSWIETLANIA(const NumberText& nLiczba, std::optional<int> nMiejsc) {
    // Two places unless nMiejsc holds some other value, which always gives 4.
    const int places = nMiejsc.value_or(2) == 2 ? 2 : 4;
    const QString s = nLiczba.groupedMagnitude(places);
    return nLiczba.isNegative() ? u'-' + s : s;
}

QString MAGICZNALICZBAWYSWIETLANIA(suite::Decimal nLiczba, std::optional<int> nMiejsc) {
    return MAGICZNALICZBAWYSWIETLANIA(NumberText::fromDecimal(nLiczba), nMiejsc);
}

QString MAGICZNALICZBAWYSWIETLANIACALA(const NumberText& nLiczba) {
    const QString s = nLiczba.groupedMagnitude(0);
    return nLiczba.isNegative() ? u'-' + s : s;
}

QString MAGICZNALICZBAWYSWIETLANIACALA(suite::Decimal nLiczba) {
    return MAGICZNALICZBAWYSWIETLANIACALA(NumberText::fromDecimal(nLiczba));
}

} // namespace engine
