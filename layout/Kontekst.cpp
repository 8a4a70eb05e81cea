/*
 * Keeps a print context's named values as a list of pairs whose names are lowered, so every lookup
 * ignores case. Setting a value replaces the first matching pair in place or appends a new one,
 * which keeps insertion order for nazwy(). Przetworz gives an invalid QVariant for an unknown
 * name. CzyJest is true only for a value that exists and that czyPustaWartosc does not count as
 * empty.
 */
#include "layout/Kontekst.h"

#include "layout/Slad.h"

#include <QDate>

namespace layout {

namespace {

// One conversion on every path, so names match exactly when they match case-insensitively.
QString zlozNazwe(const QString& nazwa) { return nazwa.toLower(); }

// An empty string counts as blank.
bool czyTylkoOdstepy(const QString& s) {
    for (QChar c : s)
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') return false;
    return true;
}

// Types outside the listed cases are coded N when they convert to double and O otherwise.
QString kodTypu(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::UnknownType: return QStringLiteral("U");
    case QMetaType::QString: return QStringLiteral("C");
    case QMetaType::Bool: return QStringLiteral("L");
    case QMetaType::QDate: return QStringLiteral("D");
    case QMetaType::QVariantList: return QStringLiteral("A");
    default: return v.canConvert<double>() ? QStringLiteral("N") : QStringLiteral("O");
    }
}

} // namespace

// Only these integer and floating types count as numbers; other types fall through to false even
// when they convert to double.
bool czyLiczba(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong: return true;
    default: return false;
    }
}

// Empty means invalid or null, a blank string, false, an invalid date, an empty list or a numeric
// zero. Any other type is never empty.
bool czyPustaWartosc(const QVariant& v) {
    const int t = v.typeId();
    if (t == QMetaType::UnknownType || t == QMetaType::Nullptr) return true;
    if (t == QMetaType::QString) return czyTylkoOdstepy(v.toString());
    if (t == QMetaType::Bool) return !v.toBool();
    if (t == QMetaType::QDate) return !v.toDate().isValid();
    if (t == QMetaType::QVariantList) return v.toList().isEmpty();
    if (t == QMetaType::QStringList) return v.toStringList().isEmpty();
    if (czyLiczba(v)) return v.toDouble() == 0.0;
    return false;
}

KontekstWydruku& KontekstWydruku::Init() {
    aWartosci.clear();
    cProponowanaNazwa.clear();
    return *this;
}

KontekstWydruku& KontekstWydruku::UstawWartosc(const QString& nazwa, const QVariant& wartosc) {
    const QString n = zlozNazwe(nazwa);
    // The value itself may be personal data or an amount: only its kind is traced.
    slad(QStringLiteral("KontekstWydruku:UstawWartosc ") + n + QStringLiteral(" ?") + kodTypu(wartosc) +
         QStringLiteral("?"));
    // A linear search: each set and each lookup walks the list, so the cost grows with the number
    // of values.
    for (auto& [klucz, w] : aWartosci) {
        if (klucz == n) {
            w = wartosc;
            return *this;
        }
    }
    aWartosci.emplace_back(n, wartosc);
    return *this;
}

const QVariant* KontekstWydruku::znajdz(const QString& nazwa) const {
    const QString n = zlozNazwe(nazwa);
    for (const auto& [klucz, w] : aWartosci)
        if (klucz == n) return &w;
    return nullptr;
}

QVariant KontekstWydruku::Przetworz(const QString& nazwa) const {
    const QVariant* w = znajdz(nazwa);
    return w ? *w : QVariant();
}

bool KontekstWydruku::CzyJest(const QString& nazwa) const {
    const QVariant* w = znajdz(nazwa);
    return w && !czyPustaWartosc(*w);
}

QStringList KontekstWydruku::nazwy() const {
    QStringList l;
    for (const auto& p : aWartosci) l << p.first;
    return l;
}

} // namespace layout
