// Which PIT/ZG copies go with which return: one rule for the returns' annex counts and their
// e-declarations, so that what a return counts is what its e-declaration attaches.
#pragma once

#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"

#include <QList>

namespace sections {

// A person's PIT/ZG copies in copy order, of one kind: 0 all; 1 those of a PIT-36, that is
// every copy not marked for PIT-36L, PIT-38 or PIT-39 (also one not marked yet, as the attach
// wizard creates them); 2 PIT-36L's; 3 PIT-38's; 4 PIT-39's. A copy names its return in cInfo.
inline QList<engine::FormularzDane*> WSZYSTKIEPITZG(const engine::FormularzZestawienie& z, int osoba,
                                                    int rodzaj = 0) {
    static const char* const kInne[] = {"PIT36L", "PIT38", "PIT39"};
    QList<engine::FormularzDane*> wynik;
    for (int kopia = 1; kopia <= z.nPitZG[osoba]; ++kopia) {
        engine::FormularzDane* f = z.ZnajdzFormularz(osoba, QStringLiteral("PITZG"), kopia);
        if (!f) continue;
        bool nalezy = rodzaj == 0;
        if (rodzaj == 1) {
            nalezy = true;
            for (const char* kod : kInne)
                if (f->cInfo == QLatin1String(kod)) nalezy = false;
        } else if (rodzaj >= 2 && rodzaj <= 4) {
            nalezy = f->cInfo == QLatin1String(kInne[rodzaj - 2]);
        }
        if (nalezy) wynik.append(f);
    }
    return wynik;
}

} // namespace sections
