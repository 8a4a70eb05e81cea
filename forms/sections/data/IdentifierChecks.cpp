/*
 * Checks PESEL and NIP numbers entered in the form data and derives a birth date from a PESEL.
 * problemPesel and problemNip return an empty string for an empty or valid entry and otherwise a
 * headline plus detail message. The FORMULARZDANE wrappers read the fields from the form data and
 * show any such message as a notification. peselDate, the one decoder of the date digits, serves
 * the message check, the existence check and the copying of the date into its field.
 */
#include "forms/sections/data/IdentifierChecks.h"

#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Edition.h"
#include "suite/UtilKit.h"

#include <QDate>
#include <array>

namespace sections {

namespace {

// The headline and the detail are separated by one blank line.
QString identifierMessage(const char* first, const char* second) {
    return QString::fromUtf8(first) + QStringLiteral("\r\n\r\n") + QString::fromUtf8(second);
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Exactly `count` characters, all of them digits 0-9.
bool allDigits(const QString& s, qsizetype count) {
    if (s.size() != count) return false;
    for (QChar c : s)
        if (!isAsciiDigit(c)) return false;
    return true;
}

// The number the leading digits form; 0 when there are none.
int leadingDigitsValue(QStringView s) {
    int v = 0;
    for (QChar c : s) {
        // Stops at the first non-digit, so "1x" gives 1, and a short or empty view gives 0.
        if (!isAsciiDigit(c)) break;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

struct PeselDate {
    int day;
    int month;
    int year;
};

// The month digits also carry the century: 80 and up is the 1800s, 60 and up the 2200s, 40 and up
// the 2100s, 20 and up the 2000s, below that the 1900s. For example, digits 02, 27, 15 give
// y=2+2000 and m=27-20, so 15 July 2002. Missing characters read as 0.
PeselDate peselDate(const QString& pesel) {
    const QStringView p(pesel);
    int y = leadingDigitsValue(p.mid(0, 2));
    int m = leadingDigitsValue(p.mid(2, 2));
    const int d = leadingDigitsValue(p.mid(4, 2));
    if (m >= 80) {
        m -= 80;
        y += 1800;
    } else if (m >= 60) {
        m -= 60;
        y += 2200;
    } else if (m >= 40) {
        m -= 40;
        y += 2100;
    } else if (m >= 20) {
        m -= 20;
        y += 2000;
    } else {
        y += 1900;
    }
    return {d, m, y};
}

} // namespace

QString komunikatPeselData() {
    return identifierMessage("Wprowadzony numer PESEL jest nieprawidłowy.",
                             "Wprowadzona data urodzenia różni się od daty wynikającej z numeru PESEL.");
}
QString komunikatPeselNieistniejacaData() {
    return identifierMessage("Wprowadzony numer PESEL jest nieprawidłowy.",
                             "Data urodzenia zapisana w numerze PESEL nie istnieje.");
}
QString komunikatPeselSuma() {
    return identifierMessage("Wprowadzony numer PESEL jest nieprawidłowy.", "Nieprawidłowa suma kontrolna.");
}
QString komunikatNip10Cyfr() {
    return identifierMessage("Wprowadzony NIP jest nieprawidłowy.", "Wymagane 10 cyfr.");
}
QString komunikatNipSuma() {
    return identifierMessage("Wprowadzony numer NIP jest nieprawidłowy.", "Nieprawidłowa suma kontrolna.");
}

// Written as DDMMYYYY with zero padding, so the example above gives "15072002". The digits are not
// checked here, so callers check them first where it matters.
QString ZROBDATEZPESELU(const QString& pesel) {
    if (pesel.isEmpty()) return {};
    const PeselDate d = peselDate(pesel);
    return QStringLiteral("%1%2%3")
        .arg(d.day, 2, 10, QChar(u'0'))
        .arg(d.month, 2, 10, QChar(u'0'))
        .arg(d.year, 4, 10, QChar(u'0'));
}

bool peselMaIstniejacaDate(const QString& pesel) {
    // Only the first six characters must be digits; the rest are not looked at.
    if (!allDigits(pesel.left(6), 6)) return false;
    const PeselDate d = peselDate(pesel);
    // QDate rejects month 0, months above 12, and days past the month's end, such as 30 February.
    return QDate(d.year, d.month, d.day).isValid();
}

QString problemPesel(const QString& pesel, const QString& dataUrodzenia, const suite::EditionTexts& teksty) {
    const QString p = suite::StrTrim(pesel);
    const QString d = suite::StrTrim(dataUrodzenia);
    if (p.isEmpty()) return {};
    // Eleven digits and nothing more: a longer text is no PESEL either.
    if (!allDigits(p, 11)) return teksty.peselDigitCount;
    if (!peselMaIstniejacaDate(p)) return komunikatPeselNieistniejacaData();
    // The whole date with its century, so that every century's PESEL can match.
    if (d.size() == 8 && d != ZROBDATEZPESELU(p)) return komunikatPeselData();
    static constexpr std::array<int, 10> wagiPesel{1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    int s = 0;
    for (int i = 0; i < 10; ++i)
        s += wagiPesel[i] * (p[i].unicode() - u'0');
    // For a weighted sum of 101 this gives c=9, and a sum ending in 0 gives c=0.
    const int c = (10 - s % 10) % 10;
    if (c != p[10].unicode() - u'0') return komunikatPeselSuma();
    return {};
}

QString problemNip(const QString& nip) {
    QString n = suite::StrTrim(nip);
    n.remove(u'-');
    if (n.isEmpty()) return {};
    // Ten digits and nothing more.
    if (!allDigits(n, 10)) return komunikatNip10Cyfr();
    // The weighted sum of the first nine digits, taken mod 11, must equal the tenth digit.
    static constexpr std::array<int, 9> wagiNip{6, 5, 7, 2, 3, 4, 5, 6, 7};
    int s = 0;
    // Hyphens were already removed, so "123-456-78-90" is checked as ten digits.
    for (int i = 0; i < 9; ++i)
        s += wagiNip[i] * (n[i].unicode() - u'0');
    // A remainder of 10 matches no digit.
    if (s % 11 != n[9].unicode() - u'0') return komunikatNipSuma();
    return {};
}

void FORMULARZDANESPRAWDZPESEL(const engine::FormularzDane& fd, int pozycjaData, int pozycjaPesel, int subData,
                               int subPesel) {
    const engine::FormularzZestawienie* z = fd.Zestawienie();
    // Without a summary there is no edition text for the digit count, so nothing is checked and
    // nothing is shown.
    if (!z) return;
    const QString problem =
        problemPesel(fd.Pole(pozycjaPesel, subPesel), fd.Pole(pozycjaData, subData), z->edition().texts);
    if (!problem.isEmpty()) suite::POWIADOMIENIE(problem);
}

void FORMULARZDANESPRAWDZNIP(const engine::FormularzDane& fd, int pozycjaNip, int subNip) {
    const QString problem = problemNip(fd.Pole(pozycjaNip, subNip));
    if (!problem.isEmpty()) suite::POWIADOMIENIE(problem);
}

void PRZEPISZDATEZPESELU(engine::FormularzDane& fd, int pozycjaPesel, int subPesel, int pozycjaData, int subData) {
    const QString p = suite::StrTrim(fd.Pole(pozycjaPesel, subPesel));
    // A PESEL whose date part names no day would write a date that does not exist over
    // what the user entered.
    if (p.isEmpty() || !peselMaIstniejacaDate(p) || !fd.Sub(pozycjaData, subData)) return;
    fd.TSub(pozycjaData, subData, ZROBDATEZPESELU(p));
}

QString NIPLUBPESEL(const engine::FormularzDane& fd, int osoba) {
    const engine::FormularzZestawienie* z = fd.Zestawienie();
    // Only persons 1 and 2 are served; any other number gives an empty string.
    if (!z || osoba < 1 || osoba > 2) return {};
    const engine::DaneOsobowe& dane = z->aDaneOsobowe[osoba];
    // When entry 14 of the person's data reads as zero, entry 1 is returned; otherwise entry 13 is
    // returned.
    return suite::numberValue(dane[14]).isZero() ? dane[1] : dane[13];
}

} // namespace sections
