// Which PIT/ZG copies go with which return: one rule for the returns' annex counts, their
// e-declarations and the detaching of a return, so that what a return counts is what it
// attaches and what leaves with it.
#pragma once

#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"

#include <QList>
#include <QString>

namespace engine {

namespace kopiepitzg {
// The returns a copy may name in cInfo, kinds 2 to 4 in order; a copy naming none goes with PIT-36.
inline constexpr const char* kInneZeznania[] = {"PIT36L", "PIT38", "PIT39"};
} // namespace kopiepitzg

// The kind of copies that go with a return (1 PIT-36, 2 PIT-36L, 3 PIT-38, 4 PIT-39), 0 for a
// return that takes none.
inline int rodzajKopiiPitZG(const QString& kodZeznania) {
    if (kodZeznania == QLatin1String("PIT36")) return 1;
    for (int i = 0; i < 3; ++i)
        if (kodZeznania == QLatin1String(kopiepitzg::kInneZeznania[i])) return i + 2;
    return 0;
}

// A person's PIT/ZG copies in copy order, of one kind: 0 all; 1 those of a PIT-36, that is
// every copy not marked for PIT-36L, PIT-38 or PIT-39 (also one not marked yet, as the attach
// wizard creates them); 2 PIT-36L's; 3 PIT-38's; 4 PIT-39's. A copy names its return in cInfo.
inline QList<FormularzDane*> WSZYSTKIEPITZG(const FormularzZestawienie& z, int osoba, int rodzaj = 0) {
    QList<FormularzDane*> wynik;
    for (int kopia = 1; kopia <= z.nPitZG[osoba]; ++kopia) {
        FormularzDane* f = z.ZnajdzFormularz(osoba, QStringLiteral("PITZG"), kopia);
        if (!f) continue;
        const int jego = rodzajKopiiPitZG(f->cInfo);
        if (rodzaj == 0 || rodzaj == (jego == 0 ? 1 : jego)) wynik.append(f);
    }
    return wynik;
}

} // namespace engine
