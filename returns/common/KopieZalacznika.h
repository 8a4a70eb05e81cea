// The copies of a multi-copy annex attached to a return (PIT/B, PIT/BR): numbered from 1 per
// person and return without gaps, the identification each copy exchanges with the set, and
// the open block that reaches the copy's opener.
#pragma once

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/sections/data/IdentifierChecks.h"

#include <functional>
#include <initializer_list>

namespace zeznania {

// Whether the number names a person of the set: 1 the taxpayer, 2 the spouse.
inline bool osobaZestawu(int osoba) {
    return osoba == 1 || osoba == 2;
}

// The person's count of an annex's copies on return `zeznanie` ("PIT36", else PIT-36L), which
// the set keeps in `pit36` and `pit36L`; 0 for a number that names no person.
inline int kopiiNaZeznaniu(const engine::FormularzZestawienie& z, int osoba, const QString& zeznanie,
                           engine::Osoby<int> engine::FormularzZestawienie::* pit36,
                           engine::Osoby<int> engine::FormularzZestawienie::* pit36L) {
    if (!osobaZestawu(osoba)) return 0;
    return (zeznanie == QLatin1String("PIT36") ? z.*pit36 : z.*pit36L)[osoba];
}

// A copy count written two wide, a leading blank below 10.
inline QString dwaZnaki(qsizetype n) {
    return QStringLiteral("%1").arg(n, 2);
}

// Copies 1 to `ile` of the person's annex on the return, in copy order; a missing one is skipped.
inline QList<engine::FormularzDane*> kopieZalacznika(const engine::FormularzZestawienie& z, int osoba,
                                                     const QString& kod, const QString& zeznanie, int ile) {
    QList<engine::FormularzDane*> kopie;
    for (int i = 1; i <= ile; ++i)
        if (engine::FormularzDane* f = z.ZnajdzFormularz(osoba, kod, i, zeznanie)) kopie.append(f);
    return kopie;
}

// A position kept with an item of the person's data, or with the set's tax year (item kRok).
struct PoleIdentyfikacji {
    int pozycja;
    int dana;
};
inline constexpr int kRok = 0;

// Typed identification goes into the set (`zFormularza`); otherwise the set's comes in.
inline void wymienIdentyfikacje(engine::FormularzDane& fd, engine::FormularzZestawienie& z, int osoba,
                                bool zFormularza, std::initializer_list<PoleIdentyfikacji> pola) {
    for (const PoleIdentyfikacji& p : pola) {
        QString& dana = p.dana == kRok ? z.cRok : z.aDaneOsobowe[osoba][p.dana];
        if (zFormularza)
            dana = fd.Pole(p.pozycja);
        else
            fd.T(p.pozycja, dana);
    }
}

// The header of a business annex copy (PIT/B, PIT/DS): NIP 1, year 2, surname 4, first name
// 5 and birth date 6 kept with the set in every mode; unless `oblicz` is false (expert mode),
// the NIP checked when typed and the person's `kopii` on the return written into 3. Answers
// `oblicz`, whether the copy's figures are computed.
inline bool naglowekKopii(engine::FormularzDane& fd, engine::FormularzZestawienie& z, int osoba, int zmieniona,
                          bool oblicz, int kopii) {
    const bool zFormularza = zmieniona == 1 || zmieniona == 2 || (zmieniona >= 4 && zmieniona <= 6);
    wymienIdentyfikacje(fd, z, osoba, zFormularza, {{1, 1}, {2, kRok}, {4, 3}, {5, 4}, {6, 8}});
    if (!oblicz) return false;
    if (zmieniona == 1) sections::FORMULARZDANESPRAWDZNIP(fd, 1);
    fd.T(3, dwaZnaki(kopii));
    return true;
}

// The record's open block: the opener that the registry holds in `O` (which lives with the
// pages) gets the person and the copy counted from 0, and the return (0 PIT-36, 1 PIT-36L).
template <class O> engine::FormularzDane::UruchomHook blokOtwarcia(std::function<bool(int, int, int)> O::*otworz) {
    return [otworz](engine::FormularzDane& f) {
        const engine::FormularzZestawienie* z = f.Zestawienie();
        const O* o = z ? z->registry().service<O>() : nullptr;
        if (o && o->*otworz)
            (o->*otworz)(f.nSklada.value_or(1) - 1, f.cZalacznikDo == QStringLiteral("PIT36") ? 0 : 1,
                         f.nZalacznikNr.value_or(1) - 1);
    };
}

} // namespace zeznania
