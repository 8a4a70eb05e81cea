// The receipt (UPO) as the program reads it: UTF-8 XML parsed namespace-aware by the safe
// reader (no entities, no DTD, no network); the "Potwierdzenie" element found by its local
// name wherever the signature wraps it, its children read in its own namespace.
#pragma once

#include <QMap>
#include <QString>

namespace gateway {

struct Upo {
    bool potwierdzenie = false;  // a "Potwierdzenie" element was found
    QString blad;                // why not
    QMap<QString, QString> pola; // child element's local name -> its text
    QString wersja = QStringLiteral("6"); // first character of "wersjaSchemy"
    QString czasPodpisu;                  // the signature's SigningTime
    QString pole(const QString& nazwa) const { return pola.value(nazwa); }
};

Upo czytajUpo(const QString& tekst);

} // namespace gateway
