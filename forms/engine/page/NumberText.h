// Numbers held as the texts of page fields. A field's value is the number its text starts
// with; rounding, comparison and writing work on the decimal digits themselves, so that no
// length of input is lost or changed on the way (Qt and the amount type both stop at some
// range, and a field rewrites the user's text with what it reads).
#pragma once

#include "suite/Decimal.h"

#include <QString>
#include <QStringView>
#include <compare>
#include <optional>

namespace engine {

class NumberText {
  public:
    NumberText() = default;
    // The number at the start of the text: blanks skipped, an optional sign, digits with an
    // optional "." and more digits; 0 when the text starts with no number.
    static NumberText leading(QStringView text);
    static NumberText fromInt(long long v);
    static NumberText fromDecimal(suite::Decimal v);

    bool isZero() const { return int_.isEmpty() && frac_.isEmpty(); }
    bool isNegative() const { return negative_; }
    NumberText magnitude() const;
    // Rounded half away from zero to `places` decimals (0 or more).
    NumberText rounded(int places) const;
    // Whole part, truncated towards zero; saturates outside the range of long long.
    long long toInt() const;
    // The amount type's value; empty when the number lies outside its range.
    std::optional<suite::Decimal> toDecimal() const;

    // Rounded to `places`, a "." and exactly `places` digits when places > 0, a minus sign
    // for a negative result, never "-0".
    QString fixed(int places) const;
    // Shortest text that reads back as the same number ("2.5", "3", "-0.125").
    QString shortText() const;
    // The magnitude rounded to `places`, whole digits in groups of three separated by one
    // space ("1 234 567.50"); no sign.
    QString groupedMagnitude(int places) const;

    friend std::strong_ordering operator<=>(const NumberText& a, const NumberText& b);
    friend bool operator==(const NumberText& a, const NumberText& b) = default;

  private:
    NumberText(bool negative, QString whole, QString frac);
    void normalise();

    bool negative_ = false;
    QString int_;  // whole digits, no leading zeros; empty for 0
    QString frac_; // decimal digits, no trailing zeros
};

// Shown forms of a number: whole digits grouped in threes by single spaces, "." as the
// decimal point, a minus sign right before the first digit of a negative number (taken
// before rounding, so -0.001 shows as "-0.00"). Two decimals when nMiejsc is 2 or left out,
// four for any other count.
QString MAGICZNALICZBAWYSWIETLANIA(const NumberText& nLiczba, std::optional<int> nMiejsc = std::nullopt);
QString MAGICZNALICZBAWYSWIETLANIA(suite::Decimal nLiczba, std::optional<int> nMiejsc = std::nullopt);
// The same without decimals.
QString MAGICZNALICZBAWYSWIETLANIACALA(const NumberText& nLiczba);
QString MAGICZNALICZBAWYSWIETLANIACALA(suite::Decimal nLiczba);

} // namespace engine
