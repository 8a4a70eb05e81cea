/*
 * Describes the 2019 income table, parts E.1 and E.2, for the shared table writer. It covers the
 * blocks with their heights and column cells, the source text of each row, and the notes under
 * rows 1, 3, 5 and 7. tabela2019 assembles these once into a static Tabela that carries both
 * persons' titles. The note function receives the table number, so it can word the taxpayer's
 * table and the spouse's differently.
 */
#include "returns/pit36/2019/pages/Pit36Pages.h"
#include "returns/pit36/pages/Pit36IncomeTable.h"
#include "suite/UtilKit.h"

namespace pit36 {

namespace {

using dochody::Blok;
using enum dochody::Kol;

// Fourteen blocks: rows 1 to 11 in order, with rows 1, 5 and 7 each followed by their sub-row,
// marked by a second field of true. Row 3 lists column D twice, at offsets 0 and 80 with 75 each,
// so two cells stack within its height of 160.
QList<Blok> bloki2019() {
    return {
        {1, false, 130, 125, {{B, 130, true}, {C, 130, true}, {D, 235}, {E, 235}, {F, 235, true}}},
        {1, true, 105, 100, {{B, 105, true}, {C, 105, true}}},
        {2, false, 80, 75, {{B, 80, true}, {D, 80}, {F, 80, true}}},
        {3,
         false,
         160,
         155,
         {{B, 160}, {C, 160}, {D, 80, false, 0, 75}, {E, 160}, {F, 160, true}, {D, 80, false, 80, 75}}},
        {4, false, 80, 75, {{B, 80}, {C, 80}, {D, 80}, {E, 80}, {F, 80, true}}},
        {5, false, 105, 75, {{B, 105, true}, {C, 105, true}, {D, 210}, {E, 210}, {F, 210, true}}},
        {5, true, 105, 100, {{B, 105, true}, {C, 105, true}}},
        {6, false, 80, 75, {{B, 80, true}, {C, 80, true}, {D, 80}, {E, 80}, {F, 80, true}}},
        {7, false, 105, 75, {{B, 105, true}, {C, 105, true}, {D, 210}, {E, 210}, {F, 210, true}}},
        {7, true, 105, 75, {{B, 105, true}, {C, 105, true}}},
        {8, false, 80, 75, {{B, 80, true}, {C, 80, true}, {D, 80}, {E, 80}}},
        {9, false, 80, 75, {{B, 80, true}, {C, 80, true}, {D, 80}, {E, 80}}},
        {10, false, 80, 75, {{B, 80, true}, {C, 80, true}, {D, 80}, {E, 80}, {F, 80, true}}},
        {11, false, 80, 75, {{B, 80}, {C, 80}, {D, 80}, {F, 80}}},
    };
}

// The source text of each row, its lines 25 apart from 30 below the row's top.
QList<QStringList> zrodla2019() {
    // Eleven entries, one for each row number from 1 to 11. The last entry is empty, so row 11
    // carries no source text.
    return {
        {QStringLiteral("Stosunek służbowy, stosunek pracy, praca"),
         QStringLiteral("nakładcza, spółdzielczy stosunek pracy,"),
         QStringLiteral("a także zasiłki pieniężne z ubezpieczenia"),
         QStringLiteral("społecznego wypłacane przez zakład pracy")},
        {QStringLiteral("Emerytury - renty oraz inne"), QStringLiteral("krajowe świadczenia, o których"),
         QStringLiteral("mowa w art. 34 ust. 7 ustawy")},
        {QStringLiteral("Pozarolnicza działalność gospodarcza 4)")},
        {QStringLiteral("Działy specjalne produkcji rolnej")},
        {QStringLiteral("Działalność wykonywana osobiście,"),
         QStringLiteral("o której mowa w art. 13 ustawy"),
         QStringLiteral("(w tym umowy o dzieło i zlecenia)")},
        {QStringLiteral("Najem lub dzierżawa")},
        {QStringLiteral("Prawa autorskie i inne prawa,"), QStringLiteral("o których mowa w art. 18 ustawy")},
        {QStringLiteral("Odpłatne zbycie rzeczy określonych"),
         QStringLiteral("w art. 10 ust. 1 pkt 8 lit. d ustawy")},
        {QStringLiteral("Działalność nierejestrowana, określona"),
         QStringLiteral("w art. 20 ust. 1 ba ustawy")},
        {QStringLiteral("Inne źródła, niewymienione"), QStringLiteral("w wierszach od 1 do 9 (w tym"),
         QStringLiteral("emerytury - renty z zagranicy)")},
        {},
    };
}

// The note of rows 1, 5 and 7 names the sub-row's two positions; row 3's names a fixed one.
QStringList uwaga2019(int wiersz, int tabela, int r) {
    // R and C are the positions r and r + 1 as text. For r = 89, the row 5 note reads "W poz. 89
    // …" and "w poz. 90 …".
    const QString R = suite::StrTrim(r), C = suite::StrTrim(r + 1);
    switch (wiersz) {
    case 1:
        return dochody::uwagaPolowyKosztow(tabela, r, QStringLiteral("podstawie art. 22 ust. 9 pkt 3 ustawy."));
    // Row 3's note names fixed positions for each table. Table 1 gets 78 and box 40; any other
    // table gets 135 and box 41, where 135 = 78 + 57.
    case 3:
        return tabela == 1 ? QStringList{QStringLiteral("Poz. 78 wypełniają podatnicy, którzy"),
                                         QStringLiteral("zaznaczyli kwadrat w poz. 40.")}
                           : QStringList{QStringLiteral("Poz. 135 wypełniają podatnicy, którzy"),
                                         QStringLiteral("zaznaczyli kwadrat w poz. 41.")};
    case 5:
        return {QStringLiteral("W poz. ") + R + QStringLiteral(" należy wykazać przychody z umów"),
                QStringLiteral("zlecenia, o których mowa w art. 13 pkt 8 ustawy,"),
                QStringLiteral("w poz. ") + C + QStringLiteral(" koszty uzyskania dotyczące tych"),
                QStringLiteral("przychodów")};
    case 7:
        return {QStringLiteral("W poz. ") + R + QStringLiteral(" należy wykazać przychody, do"),
                QStringLiteral("których w poz. ") + C + QStringLiteral(" podatnik stosuje 50% koszty"),
                QStringLiteral("uzyskania przychodów na podstawie art. 22 ust. "),
                QStringLiteral("9 pkt 1-3 ustawy.")};
    // Rows 2, 4, 6 and 8 to 11 have no note.
    default:
        return {};
    }
}

} // namespace

namespace dochody {

const Tabela& tabela2019() {
    // A function-local static, built on the first call and then kept. Every later call returns the
    // same object.
    static const Tabela t = [] {
        Tabela r{.tytulPodatnika = QStringLiteral("E.1. DOCHODY I STRATY PODATNIKA"),
                 .tytulMalzonka = QStringLiteral("E.2. DOCHODY I STRATY MAŁŻONKA"),
                 .bloki = bloki2019(),
                 .zrodla = {},
                 .uwaga = uwaga2019};
        const QList<QStringList> linie = zrodla2019();
        // The widths work out as follows: i 0 and 1 get 405 and the rest get 415. Only i 0 gets
        // 160 as the third value; every other row gets 135.
        for (int i = 0; i < linie.size(); ++i) {
            // Rows 1 and 2 are narrower; row 1's note stands in its sub-row. Notes end 10 inside
            // the row's frame.
            const double szerokosc = i < 2 ? 405 : 415;
            r.zrodla.append({linie[i], szerokosc, i == 0 ? 160.0 : 135.0, 405});
        }
        return r;
    }();
    return t;
}

} // namespace dochody

} // namespace pit36
