// Preparation and form checks of identifiers, dates and codes, and the class-wide code
// dictionaries of the e-declarations.
#include "edeclaration/EDeklaracja.h"
#include "edeclaration/EDeklaracjaSlownik.h"
#include "suite/Rounding.h"
#include "suite/Text.h"

#include <QDir>

namespace edeclaration {

namespace {

// Accepts only the ASCII digits 0 to 9. An empty text has no characters to fail, so it passes.
bool kodySameCyfry(const QString& s) {
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// The trimmed text must have one of the listed lengths and contain only digits. For REGON,
// "123456789" (9) and a 14-digit text pass, while a 10-digit text fails.
bool kodyDlugoscICyfry(const QString& tekst, std::initializer_list<int> dlugosci) {
    const QString t = suite::trimBlanks(tekst);
    bool dlugosc = false;
    for (int d : dlugosci)
        dlugosc = dlugosc || t.size() == d;
    return dlugosc && kodySameCyfry(t);
}

// Names users commonly type for a country that the published list names otherwise, or not
// at all; written as kodyNazwaPotoczna normalises a text.
struct NazwaPotoczna {
    const char* nazwa;
    const char* kod;
};
constexpr NazwaPotoczna kNazwyPotoczne[] = {
    {"USA", "US"},
    {"US", "US"},
    {"STANY ZJEDNOCZONE", "US"},
    {"STANY ZJEDNOCZONE AMERYKI", "US"},
    {"UK", "GB"},
    {"ANGLIA", "GB"},
    {"SZKOCJA", "GB"},
    {"WALIA", "GB"},
    {"WIELKA BRYTANIA", "GB"},
    {"ZJEDNOCZONE KRÓLESTWO", "GB"},
    {"CZECHY", "CZ"},
    {"RFN", "DE"},
    {"HOLANDIA", "NL"},
    {"ROSJA", "RU"},
    {"FEDERACJA ROSYJSKA", "RU"},
    {"KOREA POŁUDNIOWA", "KR"},
    {"KOREA PÓŁNOCNA", "KP"},
    {"MOŁDAWIA", "MD"},
    {"BIRMA", "MM"},
    {"ZEA", "AE"},
    {"EMIRATY ARABSKIE", "AE"},
    {"RPA", "ZA"},
    {"MACEDONIA PÓŁNOCNA", "MK"},
};

// Upper case, without dots, commas and hyphens as single blanks: "U.S.A." reads as "USA".
QString kodyNazwaPotoczna(const QString& tekst) {
    QString t = tekst.toUpper();
    t.remove(u'.');
    for (QChar c : {u',', u'-'})
        t.replace(c, u' ');
    // Splitting with SkipEmptyParts and joining again collapses runs of blanks. "Korea -
    // Południowa" becomes "KOREA   POŁUDNIOWA" after the hyphen is replaced, then "KOREA
    // POŁUDNIOWA".
    return t.split(u' ', Qt::SkipEmptyParts).join(u' ');
}

} // namespace

// Only an input that is blank after trimming gives an empty result. Otherwise only hyphens and
// ordinary spaces are removed and everything else is kept, so "123-456-78-90" becomes
// "1234567890".
QString EDeklaracja::PrzygotujNIP(const QString& cNIP) {
    if (suite::trimBlanks(cNIP).isEmpty()) return {};
    QString r = cNIP;
    r.remove(u'-');
    r.remove(u' ');
    return r;
}

bool EDeklaracja::SprawdzNIP(const QString& cNIP) {
    return kodyDlugoscICyfry(cNIP, {10});
}

bool EDeklaracja::SprawdzPESEL(const QString& cPESEL) {
    return kodyDlugoscICyfry(cPESEL, {11});
}

bool EDeklaracja::SprawdzREGON(const QString& cREGON) {
    return kodyDlugoscICyfry(cREGON, {9, 14});
}

// Dots and slashes are read as hyphens, and day-month-year is turned round to year-month-day.
// "05.03.1980" gives rok "1980", reszta "05-03", q 2, and so "1980-03-05". With one separator only
// the year is returned: "03-1980" gives "1980". A separator-free 8-character text is cut as
// DDMMYYYY, so "05031980" gives "1980-03-05". Anything else gives an empty result.
QString EDeklaracja::PrzygotujDate(const QString& cData) {
    QString t = cData;
    t.replace(u'/', u'-');
    t.replace(u'.', u'-');
    const qsizetype p = t.lastIndexOf(u'-');
    if (p >= 0 && p != t.size() - 1) {
        const QString rok = suite::trimBlanks(t.mid(p + 1));
        const QString reszta = suite::trimBlanks(t.left(p));
        const qsizetype q = reszta.lastIndexOf(u'-');
        if (q >= 0 && q != reszta.size() - 1)
            return rok + u'-' + suite::trimBlanks(reszta.mid(q + 1)) + u'-' + suite::trimBlanks(reszta.left(q));
        return rok;
    }
    if (t.size() == 8) return t.mid(4, 4) + u'-' + t.mid(2, 2) + u'-' + t.left(2);
    return {};
}

// Checks only the YYYY-MM-DD shape and its digits, so "1980-13-45" passes. Under the
// plausibleCentury policy the year must also start with 1 or 2.
bool EDeklaracja::SprawdzDate(const QString& cData) {
    const QString t = suite::trimBlanks(cData);
    if (t.size() != 10 || t[4] != u'-' || t[7] != u'-') return false;
    if (politykaEDeklaracji().plausibleCentury && t[0] != u'1' && t[0] != u'2') return false;
    return kodySameCyfry(t.left(4)) && kodySameCyfry(t.mid(5, 2)) && kodySameCyfry(t.mid(8, 2));
}

// Each dictionary is built only when it is still absent, so repeated calls load its schema file
// once. Both files are looked up in KatalogSchematow().
void EDeklaracja::UpewnijSieZeSaSlowniki() {
    const QDir k(KatalogSchematow());
    if (!oSlownikUrzedow)
        oSlownikUrzedow = std::make_shared<EDeklaracjaSlownik>(
            k.filePath(QStringLiteral("KodyUrzedowSkarbowych_v5-0E.xsd")),
            QStringList{QStringLiteral(" w "), QStringLiteral(" we "), QStringLiteral("Urząd"),
                        QStringLiteral("Skarbowy"), QStringLiteral("-")});
    if (!oSlownikKrajow)
        oSlownikKrajow = std::make_shared<EDeklaracjaSlownik>(k.filePath(QStringLiteral("KodyKrajow_v5-0E.xsd")));
}

QString EDeklaracja::PrzygotujKodUrzedu(const QString& cNazwa) {
    UpewnijSieZeSaSlowniki();
    // Only an exact name gives a code: a near match could name another office.
    const QString k = oSlownikUrzedow ? oSlownikUrzedow->ZnajdzKluczDokladnie(cNazwa) : QString();
    // "0" is returned for a name the dictionary does not match exactly.
    return k.isEmpty() ? QStringLiteral("0") : k;
}

QString EDeklaracja::ZdekodujKodUrzedu(const QString& cKod) {
    UpewnijSieZeSaSlowniki();
    const QString n = oSlownikUrzedow ? oSlownikUrzedow->ZnajdzWartosc(cKod) : QString();
    return n.isEmpty() ? QStringLiteral("Nie udało się rozpoznać urzędu skarbowego") : n;
}

// This does not load the dictionaries itself. It returns false until some Przygotuj or Zdekoduj
// call has created the office dictionary.
bool EDeklaracja::SprawdzKodUrzedu(const QString& cKod) {
    return oSlownikUrzedow && !oSlownikUrzedow->ZnajdzWartosc(cKod).isEmpty();
}

QString EDeklaracja::PrzygotujKodKraju(const QString& cKraj) {
    UpewnijSieZeSaSlowniki();
    const QString t = suite::trimBlanks(cKraj).toUpper();
    if (t.isEmpty() || t == QLatin1String("POLSKA")) return QStringLiteral("PL");
    const QString potoczna = kodyNazwaPotoczna(t);
    for (const NazwaPotoczna& n : kNazwyPotoczne)
        if (potoczna == QString::fromUtf8(n.nazwa)) return QString::fromLatin1(n.kod);
    const QString k = oSlownikKrajow ? oSlownikKrajow->ZnajdzKluczJednoznacznie(cKraj) : QString();
    return k.isEmpty() ? QStringLiteral("??") : k;
}

QString EDeklaracja::ZdekodujKodKraju(const QString& cKod) {
    UpewnijSieZeSaSlowniki();
    if (cKod == QLatin1String("??")) return QStringLiteral("Nie udało się rozpoznać kraju");
    const QString n = oSlownikKrajow ? oSlownikKrajow->ZnajdzWartosc(cKod) : QString();
    // A code the list does not know has no name: say so rather than show nothing.
    return n.isEmpty() ? QStringLiteral("Nie udało się rozpoznać kraju") : n;
}

bool EDeklaracja::SprawdzKodKraju(const QString& cKod) {
    return cKod != QLatin1String("??");
}

QString EDeklaracja::ZdekodujCelZlozenia(const QString& cCel) {
    // The comparison is numeric, so any text that numberValue reads as 1 or 2 selects that
    // purpose. Every other value reads as "Nie podano".
    const suite::Decimal v = suite::numberValue(cCel);
    if (v == suite::Decimal(1)) return QStringLiteral("Złożenie deklaracji");
    if (v == suite::Decimal(2)) return QStringLiteral("Korekta deklaracji");
    return QStringLiteral("Nie podano");
}

bool EDeklaracja::SprawdzCelZlozenia(const QString& cCel) {
    const suite::Decimal v = suite::numberValue(cCel);
    return v == suite::Decimal(1) || v == suite::Decimal(2);
}

} // namespace edeclaration
