// Print context: the named values a host hands to the layout engine for one document.
// Values are QVariants so that a host passes them across the library boundary as they are:
// an invalid QVariant is NIL, QString a text, any number type a number, QDate a date, bool a
// logical, QVariantList an array, anything else an object.
#pragma once

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace layout {

// True for the number kinds of QVariant.
bool czyLiczba(const QVariant& v);
// True for NIL, a blank text, the number 0, false, the empty date and an empty array.
bool czyPustaWartosc(const QVariant& v);

class KontekstWydruku {
public:
    KontekstWydruku() { Init(); }

    KontekstWydruku& Init();
    KontekstWydruku& UstawWartosc(const QString& nazwa, const QVariant& wartosc);
    // The stored value, or an invalid QVariant (NIL) when the name is not present.
    QVariant Przetworz(const QString& nazwa) const;
    bool CzyJest(const QString& nazwa) const;

    // Names in the order they were first set (already lower case).
    QStringList nazwy() const;

    QString cProponowanaNazwa;

private:
    const QVariant* znajdz(const QString& nazwa) const;
    std::vector<std::pair<QString, QVariant>> aWartosci;
};

} // namespace layout
