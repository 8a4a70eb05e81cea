#include "forms/engine/page/CPole.h"

namespace engine {

namespace {

bool isNumericType(int typ) {
    return typ == 1 || typ == 3 || typ == 6 || typ == 7 || typ == 9;
}
bool isRangeType(int typ) {
    return (typ >= 10 && typ <= 19) || typ == 3 || typ == 7;
}

bool onlyDigits(const QString& s, qsizetype count) {
    if (s.size() != count) return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// The amount type holds about 92 billion either way and reads anything beyond as 0: such a
// text must not reach the form data, neither as typed nor as a correction would round it.
bool fitsAmount(const NumberText& v, int places) {
    return v.toDecimal() && v.rounded(places).toDecimal();
}

// The largest amount, either sign, that an amount field takes as typed: 999 999 999.99. The
// amount type holds about 92 billion; a return multiplies its base by a rate in whole per cent
// (32 at most) before dividing, and adds amounts up, so a bound of a billion keeps a return of
// typed amounts within the type (92 of them still add up within it).
const NumberText& najwiekszaKwota() {
    static const NumberText kwota = NumberText::leading(u"999999999.99");
    return kwota;
}
// The same bound as the user is told it.
const QString kZaDlugaKwota = QStringLiteral("Kwota może mieć najwyżej 9 cyfr przed przecinkiem.");

// A whole number padded with leading zeros to `width` digits, the sign in front.
QString zeroPadded(const NumberText& v, int width) {
    const QString digits = v.magnitude().rounded(0).fixed(0).rightJustified(width, u'0');
    return v.rounded(0).isNegative() ? u'-' + digits : digits;
}

int daysInMonth(int month, int year) {
    switch (month) {
    case 2:
        return (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

// Month checked and, with lPopraw, moved into 1..12; false when it is out and not corrected.
bool checkMonth(int& month, bool lPopraw) {
    if (month >= 1 && month <= 12) return true;
    if (!lPopraw) return false;
    month = month < 1 ? 1 : 12;
    return true;
}

} // namespace

CPole::CPole(QPointF pos_, QSizeF size_, QPointF pos2, QSizeF size2, const QString& tresc_, int typ_,
             int dlArg, bool pola_, bool editable_, int sumator_, bool zerowpis_, int ilMPprzecinku_,
             bool zachowajPuste_, bool pozwalajWpisacPustePole_)
    : pos(pos_), size(size_), _pos(pos2), _size(size2), tresc(tresc_), poptresc(tresc_),
      poptrescwpisana(tresc_), ilMPprzecinku(ilMPprzecinku_), typ(typ_), zerowpis(zerowpis_),
      zachowajPuste(zachowajPuste_), pozwalajWpisacPustePole(pozwalajWpisacPustePole_), dl(dlArg),
      pola(pola_), editable(editable_), sumator(sumator_) {
    // A marker no field holds, so that the first repaint draws a field built with contents.
    if (!tresc.isEmpty()) poptresc = poptrescwpisana = QStringLiteral(".-.");

    switch (typ) {
    case 2:
        dl = 13;
        break;
    case 4:
        dl = 8;
        break;
    case 5:
        dl = 6;
        break;
    case 8:
        dl = 11;
        break;
    case 20:
        dl = std::max(dl, 2);
        break;
    default:
        break;
    }
    if (isRangeType(typ)) {
        zakres = dlArg;
        dl = int(QString::number(dlArg).size());
        if (dlArg < 0) dl = 100;
        if (dlArg == 100) dl += 15;
    } else if (typ == 9) {
        zakres = dlArg;
        dl = 100;
    }
}

QString CPole::TrescWidoczna() const {
    if (!ograniczenie.isEmpty() && NumberText::leading(ograniczenie) < wartosc()) return ograniczenie;
    return tresc;
}

CPole& CPole::UstalPoleGlowne(int nPoleGlowne, int nDziel) {
    nrPolaGlownego = nPoleGlowne;
    nDzielDlaPolaGlownego = nDziel;
    return *this;
}

void CPole::przywrocWyczyszczona() {
    if (wyczyszczonaTresc && tresc.isEmpty() && poptresc.isEmpty()) {
        tresc = *wyczyszczonaTresc;
        poptresc = tresc;
        poptrescwpisana = tresc;
    }
    wyczyszczonaTresc.reset();
}

bool CPole::Sprawdz(bool lPopraw) {
    if (pozwalajWpisacPustePole && tresc.trimmed().isEmpty()) return true;

    if (typ >= 10 && typ <= 19) {
        const NumberText v = wartosc();
        if (v > NumberText::fromInt(*zakres) && editable) {
            if (lPopraw) tresc = QString::number(*zakres);
            return false;
        }
        if (v < NumberText::fromInt(1) && (typ == 11 || typ == 12) && tresc.size() >= dl) {
            if (lPopraw) tresc = QStringLiteral("1");
            return false;
        }
        if (!fitsAmount(v, 0)) return false;
        if (typ == 12 || typ == 13) tresc = zeroPadded(v, 2);
        if (typ == 14) tresc = zeroPadded(v, 4);
    }

    if (tresc.isEmpty()) return true;

    switch (typ) {
    case 4:
        return sprawdzDate(lPopraw);
    case 5:
        return sprawdzMiesiacRok(lPopraw);
    case 1:
    case 6:
        if (!fitsAmount(wartosc(), 0)) return false;
        if (lPopraw) tresc = wartosc().fixed(0);
        if (typ == 1 && pola && dl == 3 && tresc.size() < 3) tresc = tresc.rightJustified(3, u' ');
        return true;
    case 3:
    case 7: {
        const NumberText v = wartosc();
        const NumberText bound = NumberText::fromInt(*zakres);
        if (*zakres >= 0 && editable && v.rounded(ilMPprzecinku) > bound) {
            if (lPopraw) tresc = bound.fixed(ilMPprzecinku);
            return false;
        }
        if (editable && v.rounded(ilMPprzecinku).magnitude() > najwiekszaKwota()) return false;
        if (!fitsAmount(v, ilMPprzecinku)) return false;
        if (lPopraw) tresc = v.fixed(ilMPprzecinku);
        return true;
    }
    case 9:
        if (!fitsAmount(wartosc(), 13)) return false;
        if (lPopraw) tresc = wartosc().rounded(13).shortText();
        return true;
    default:
        return true;
    }
}

QString CPole::komunikatOdrzucenia() const {
    QString komunikat = QStringLiteral("Wartość nieprawidłowa");
    if ((typ != 3 && typ != 7) || !editable || (pozwalajWpisacPustePole && tresc.trimmed().isEmpty()))
        return komunikat;
    const NumberText v = wartosc().rounded(ilMPprzecinku);
    // A field's own bound is checked first and stays unexplained.
    if (*zakres >= 0 && v > NumberText::fromInt(*zakres)) return komunikat;
    if (v.magnitude() > najwiekszaKwota()) komunikat += QStringLiteral("\r\n\r\n") + kZaDlugaKwota;
    return komunikat;
}

// Day, month and year as eight digits. Anything else, or a year no return can hold, is left
// as typed and refused: reading short texts by position would turn "0103201" into year 201.
bool CPole::sprawdzDate(bool lPopraw) {
    if (!onlyDigits(tresc, 8)) return false;
    int day = tresc.mid(0, 2).toInt();
    int month = tresc.mid(2, 2).toInt();
    const int year = tresc.mid(4, 4).toInt();
    if (year < kRokMin || year > kRokMax) return false;
    if (!checkMonth(month, lPopraw)) return false;
    const int length = daysInMonth(month, year);
    if (day < 1 || day > length) {
        if (!lPopraw) return false;
        day = day < 1 ? 1 : length;
    }
    tresc = QStringLiteral("%1%2%3")
                .arg(day, 2, 10, QChar(u'0'))
                .arg(month, 2, 10, QChar(u'0'))
                .arg(year, 4, 10, QChar(u'0'));
    return true;
}

// Month and year as six digits, under the same rule as a date: "0120" is refused as typed
// rather than read by position as month 01 of year 0020.
bool CPole::sprawdzMiesiacRok(bool lPopraw) {
    if (!onlyDigits(tresc, 6)) return false;
    int month = tresc.mid(0, 2).toInt();
    const int year = tresc.mid(2, 4).toInt();
    if (year < kRokMin || year > kRokMax) return false;
    if (!checkMonth(month, lPopraw)) return false;
    tresc = QStringLiteral("%1%2").arg(month, 2, 10, QChar(u'0')).arg(year, 4, 10, QChar(u'0'));
    return true;
}

QString CPole::Pisz(int k) const {
    if (k > 0) {
        QString t = tresc;
        if (typ == 3 || typ == 7) t.replace(u'.', u',');
        if (k > t.size()) return t + u'|';
        if (k == 1) return u'|' + t;
        return t.left(k - 1) + u'|' + t.mid(k - 1);
    }
    QString t = TrescWidoczna();
    if (zachowajPuste && t.isEmpty()) return t;
    if (!isNumericType(typ)) return t;
    const NumberText v = NumberText::leading(t);
    if (typ == 1 || typ == 6)
        t = MAGICZNALICZBAWYSWIETLANIACALA(v);
    else if (typ == 9)
        t = MAGICZNALICZBAWYSWIETLANIA(v, 2);
    else
        t = MAGICZNALICZBAWYSWIETLANIA(v, ilMPprzecinku);
    QString plain = t;
    plain.replace(u',', u'.').remove(u' ');
    if (NumberText::leading(plain).isZero() && !zerowpis) return {};
    return t;
}

} // namespace engine
