/*
 * Fills text templates from a print context and formats the values it finds. A template is split
 * once into literal pieces and placeholders. Each placeholder looks up its name and turns the
 * value into text according to its kind and format: N2 and C use the picture with grouped digits
 * and a decimal comma, other numbers their plain text, and dates yyyy-mm-dd. Numbers are first
 * written exactly as decimal text, then rounded with suite::Decimal, or digit by digit when that
 * parse fails.
 */
#include "layout/Tresc.h"

#include "layout/Kontekst.h"
#include "suite/Decimal.h"

#include <QDate>
#include <QLocale>

namespace layout {

namespace {

// Decimal text of a number as written: integers exactly, binary floating point in its
// shortest form that reads back the same (12.34 stays "12.34", not 12.339999...).
QString tekstLiczbyDokladny(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Double:
    // 'f' with the shortest round-trip precision never produces an exponent, so the rounding code
    // sees only plain digits.
    case QMetaType::Float: return QString::number(v.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QMetaType::ULongLong:
    case QMetaType::ULong:
    case QMetaType::UInt:
    // Unsigned kinds go through ULongLong, so values above the signed range keep their digits.
    case QMetaType::UShort: return QString::number(v.toULongLong());
    default: return QString::number(v.toLongLong());
    }
}

// Groups the digits of a whole number by three with a blank between the groups.
QString grupujCyfry(const QString& cyfry) {
    QString out;
    const int n = int(cyfry.size());
    for (int i = 0; i < n; ++i) {
        // A blank goes before each digit that starts a group of three, counted from the right:
        // "1234567" gives "1 234 567".
        if (i > 0 && (n - i) % 3 == 0) out += u' ';
        out += cyfry[i];
    }
    return out;
}

// Rounds a plain decimal text (optional minus, digits, optional point and digits) half away
// from zero to the given places, by digits, for numbers too large for the exact decimal type.
QString zaokraglijTekst(QString t, int miejsca) {
    bool minus = t.startsWith(u'-');
    if (minus) t.remove(0, 1);
    qsizetype kropka = t.indexOf(u'.');
    QString calosc = kropka < 0 ? t : t.left(kropka);
    QString ulamek = kropka < 0 ? QString() : t.mid(kropka + 1);
    // Only the first dropped digit decides: "2.345" to 2 places rounds up because of the 5.
    bool wGore = ulamek.size() > miejsca && ulamek[miejsca] >= u'5';
    ulamek = ulamek.left(miejsca).leftJustified(miejsca, u'0');
    QString cyfry = calosc + ulamek;
    // The carry runs through the digits with the point removed. For "9.995", 999 becomes 1000: the
    // carry passes the first digit, a 1 is prepended, and the result is "10.00".
    if (wGore) {
        int i = int(cyfry.size()) - 1;
        for (; i >= 0; --i) {
            if (cyfry[i] == u'9') {
                cyfry[i] = u'0';
            } else {
                cyfry[i] = QChar(cyfry[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) cyfry.prepend(u'1');
    }
    QString wynik = cyfry.left(cyfry.size() - miejsca);
    if (miejsca > 0) wynik += u'.' + cyfry.right(miejsca);
    return (minus ? QStringLiteral("-") : QString()) + wynik;
}

} // namespace

QString liczbaWedlugWzorca(const QVariant& liczba, int miejsca) {
    const QString dokladny = tekstLiczbyDokladny(liczba);
    QString t;
    if (auto d = suite::Decimal::parse(dokladny))
        t = d->rounded(miejsca).toText(miejsca);
    else
        t = zaokraglijTekst(dokladny, miejsca);
    const bool minus = t.startsWith(u'-');
    if (minus) t.remove(0, 1);
    const qsizetype kropka = t.indexOf(u'.');
    QString calosc = kropka < 0 ? t : t.left(kropka);
    while (calosc.size() > 1 && calosc.startsWith(u'0')) calosc.remove(0, 1);
    if (calosc.isEmpty()) calosc = QStringLiteral("0");
    // For example, 1234567.891 to 2 places gives "1 234 567,89".
    QString wynik = grupujCyfry(calosc);
    if (kropka >= 0) wynik += u',' + t.mid(kropka + 1);
    bool zero = true;
    for (QChar c : wynik)
        if (c >= u'1' && c <= u'9') zero = false;
    // A negative that rounds to zero, such as −0.001 to 2 places, loses its minus and gives
    // "0,00".
    return (minus && !zero ? QStringLiteral("-") : QString()) + wynik;
}

QString liczbaZwykla(const QVariant& liczba) {
    QString t = tekstLiczbyDokladny(liczba);
    t.replace(u'.', u',');
    return t;
}

QString tekstDaty(const QVariant& data) {
    const QDate d = data.toDate();
    if (!d.isValid()) return QStringLiteral("0000-00-00");
    return QStringLiteral("%1-%2-%3")
        .arg(d.year(), 4, 10, QChar(u'0'))
        .arg(d.month(), 2, 10, QChar(u'0'))
        .arg(d.day(), 2, 10, QChar(u'0'));
}

void WygladWydrukuTrescElement::Init(const QString& tekst) {
    // Splits at the first colon: "suma:N2" gives the ID "suma" and the format "N2"; any further
    // colons stay in the format.
    const qsizetype p = tekst.indexOf(u':');
    if (p >= 0) {
        cID = tekst.left(p);
        cFormat = tekst.mid(p + 1);
    } else {
        cID = tekst;
        cFormat.clear();
    }
}

QString WygladWydrukuTrescElement::Przetworz(const KontekstWydruku& kontekst) const {
    const QVariant v = kontekst.Przetworz(cID);
    const int t = v.typeId();
    if (t == QMetaType::QString) return v.toString();
    if (t == QMetaType::QDate) return tekstDaty(v);
    if (czyLiczba(v)) {
        // Formats other than N2 and C fall back to the plain number text.
        if (cFormat == QLatin1String("N2")) return liczbaWedlugWzorca(v, 2);
        if (cFormat == QLatin1String("C")) return liczbaWedlugWzorca(v, 0);
        return liczbaZwykla(v);
    }
    // Values that are neither text, date nor number, NIL included, give empty text.
    return QString();
}

QString WygladWydrukuTresc::Parse(const QString& literal) {
    QString s = literal;
    // Each "#" in literal text becomes a CR LF line break; placeholder text never passes through
    // here.
    s.replace(u'#', QStringLiteral("\r\n"));
    return s;
}

void WygladWydrukuTresc::Init(const QString& tekst) {
    aElementy.clear();
    qsizetype o = 0; // characters consumed
    const qsizetype n = tekst.size();
    while (o < n) {
        const qsizetype s = tekst.indexOf(u'{', o);
        if (s < 0) break;
        // A placeholder ends at the first "}" after its "{", so "{a{b}" names "a{b".
        const qsizetype e = tekst.indexOf(u'}', s);
        // A "{" that is never closed: the rest is literal text.
        if (e < 0) break;
        // Literal text is kept only when it is non-empty: "Suma {x}#" splits into "Suma ", the
        // placeholder x and a line break.
        if (s > o) aElementy.emplace_back(Parse(tekst.mid(o, s - o)));
        aElementy.emplace_back(WygladWydrukuTrescElement(tekst.mid(s + 1, e - s - 1)));
        o = e + 1;
    }
    if (o < n) aElementy.emplace_back(Parse(tekst.mid(o)));
}

QString WygladWydrukuTresc::Przetworz(const KontekstWydruku& kontekst) const {
    QString wynik;
    for (const Kawalek& k : aElementy) {
        if (const QString* s = std::get_if<QString>(&k))
            wynik += *s;
        else
            wynik += std::get<WygladWydrukuTrescElement>(k).Przetworz(kontekst);
    }
    return wynik;
}

} // namespace layout
