/*
 * Describes the 2018 part D income table as data for the shared dochody renderer: the row blocks
 * with their cells, the source labels down the left, and a callback giving each row's note.
 * tabelaDochodow2018 gathers these into one static dochody::Tabela, which is built on the first
 * call and shared by every page that draws the table.
 */
#include "returns/pit36/2018/pages/Pit36Pages.h"
#include "returns/pit36/pages/Pit36IncomeTable.h"

namespace pit36::rok2018 {

namespace {

// Thirteen blocks: rows 1 and 7 each carry a sub-row of revenue with 50% costs; row 5 has
// none, and row 7 is 160 high.
QList<dochody::Blok> bloki2018() {
    using namespace dochody;
    // Rows 1 and 7 are each split into a block and a sub-row block that lists only columns B and
    // C. Their D, E and F cells are as high as both blocks together: row 1's 235 is 130 plus 105,
    // and row 7's 160 is 80 plus 80. Rows 8 and 9 leave out column F, and row 11 leaves out column
    // E.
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
        {5, false, 80, 75, {{B, 80, true}, {C, 80, true}, {D, 80}, {E, 80}, {F, 80, true}}},
        {6, false, 80, 75, {{B, 80, true}, {C, 80, true}, {D, 80}, {E, 80}, {F, 80, true}}},
        {7, false, 80, 75, {{B, 80, true}, {C, 80, true}, {D, 160}, {E, 160}, {F, 160, true}}},
        {7, true, 80, 75, {{B, 80, true}, {C, 80, true}}},
        {8, false, 80, 75, {{B, 80, true}, {C, 80, true}, {D, 80}, {E, 80}}},
        {9, false, 80, 75, {{B, 80, true}, {C, 80, true}, {D, 80}, {E, 80}}},
        {10, false, 80, 75, {{B, 80, true}, {C, 80, true}, {D, 80}, {E, 80}, {F, 80, true}}},
        {11, false, 80, 75, {{B, 80}, {C, 80}, {D, 80}, {F, 80}}},
    };
}

// Returns a row's note lines. Rows 1 and 7 take the half-costs note with their own legal ground,
// row 3 takes a fixed pair chosen by osoba, and any other row gets an empty list.
QStringList uwaga2018(int wiersz, int osoba, int pozycja) {
    using dochody::uwagaPolowyKosztow;
    switch (wiersz) {
    case 1:
        return uwagaPolowyKosztow(osoba, pozycja, QStringLiteral("podstawie art. 22 ust. 9 pkt 3 ustawy."));
    // For row 3, osoba 1 gets the first text pair and any other value gets the second; pozycja
    // plays no part.
    case 3:
        // Names the lower income cell as the form numbers it, whatever the counter.
        return osoba == 1 ? QStringList{QStringLiteral("Poz. 58 wypełniają podatnicy, którzy"),
                                        QStringLiteral("zaznaczyli kwadrat w poz. 39.")}
                          : QStringList{QStringLiteral("Poz. 113 wypełniają podatnicy, którzy"),
                                        QStringLiteral("zaznaczyli kwadrat w poz. 39a.")};
    case 7:
        return uwagaPolowyKosztow(osoba, pozycja, QStringLiteral("podstawie art. 22 ust. 9 pkt 1-3 ustawy."));
    default:
        return {};
    }
}

// Entries follow the table rows 1 to 11 in order. Only entries 1, 3 and 7 set the extra numbers,
// and the eleventh has no label lines.
QList<dochody::Zrodlo> zrodla2018() {
    return {
        {{QStringLiteral("Należności ze stosunku: pracy,"), QStringLiteral("służbowego, spółdzielczego i z pracy"),
          QStringLiteral("nakładczej, a także zasiłki pieniężne"), QStringLiteral("z ubezpieczenia społecznego,"),
          QStringLiteral("wypłacone przez zakład pracy")},
         405,
         160},
        {{QStringLiteral("Emerytury - renty oraz inne"), QStringLiteral("krajowe świadczenia, o których"),
          QStringLiteral("mowa w art. 34 ust. 7 ustawy")}},
        {{QStringLiteral("Pozarolnicza działalność gospodarcza")}, 405, 135, 405},
        {{QStringLiteral("Działy specjalne produkcji rolnej")}},
        {{QStringLiteral("Działalność wykonywana osobiście,"), QStringLiteral("o której mowa w art. 13 ustawy"),
          QStringLiteral("(w tym umowy o dzieło i zlecenia)")}},
        {{QStringLiteral("Najem lub dzierżawa")}},
        {{QStringLiteral("Prawa autorskie i inne prawa,"), QStringLiteral("o których mowa w art. 18 ustawy")}, 405, 85},
        {{QStringLiteral("Odpłatne zbycie rzeczy określonych"), QStringLiteral("w art. 10 ust. 1 pkt 8 lit. d ustawy")}},
        {{QStringLiteral("Działalność nierejestrowana, określona"), QStringLiteral("w art. 20 ust. 1 ba ustawy")}},
        {{QStringLiteral("Inne źródła, niewymienione"), QStringLiteral("w wierszach od 1 do 9 (w tym"),
          QStringLiteral("emerytury - renty z zagranicy)")}},
        {},
    };
}

} // namespace

// The function-local static is initialised once, thread-safely under C++11, so every caller
// receives a reference to the same table.
const dochody::Tabela& tabelaDochodow2018() {
    static const dochody::Tabela t{.tytulPodatnika = QStringLiteral("D.1. DOCHODY I STRATY PODATNIKA"),
                          .tytulMalzonka = QStringLiteral("D.2. DOCHODY I STRATY MAŁŻONKA"),
                          .bloki = bloki2018(),
                          .zrodla = zrodla2018(),
                          .uwaga = uwaga2018};
    return t;
}

} // namespace pit36::rok2018
