// A year's PIT-36L: the positions its computation reads and writes and the rules that differ by
// year. The computation reads only this table; each year's record binds its compute hook to its
// own.
#pragma once

#include "returns/common/LimitPodatkuZagranicznego.h"
#include "returns/common/ObliczenieZeznania.h"

#include <span>

namespace pit36l {

// One row of the income table: revenue, costs, income, loss and the advance due.
struct WierszDzialalnosci {
    int przychod, koszty, dochod, strata, zaliczka;
};

// A mark or amount kept in one sub-field of a position.
struct PoleRekordu {
    int pozycja, sub;
};

// A personal-data item and the position that shows it.
struct DanaOsobowa {
    int element, pozycja;
};

struct PozycjePit36L {
    zeznania::PozycjeZeznania zeznanie; // identification, 1%
    std::span<const DanaOsobowa> daneOsobowe; // exchanged with the filer's personal data
    // The PIT/Z: its mark, the year of the exemption and a second year cleared with it (0: none).
    PoleRekordu znacznikPitZ, rokPitZ, rokPitZ2;
    int rokPitZDomyslny; // the year written into an empty year field; 0: the year before the edition's
    WierszDzialalnosci dzialalnosc, dzialySpecjalne;
    std::span<const int> odliczeniaOdDochodu; // in the order the income left limits them
    bool odliczeniaDoDochodu;                 // each deduction is limited to the income left
    int ikze;                                 // the IKZE deduction under its yearly limit (0: none)
    int skladkiSpoleczne, skladkiZagraniczne; // the foreign ones are limited to the whole
    int odliczeniaPitO;                       // PIT/O's deductions from income (0: no PIT/O)
    int poOdliczeniach, kosztyBR, odliczenieBR;
    int zwiekszenia, doOpodatkowania, podstawa, podatek, doliczenia;
    zeznania::PozycjeLimituZagranicznego limitZagraniczny; // the foreign-tax credit
    int poOdliczeniuZagranicznego;
    std::span<const int> odliczeniaOdPodatku; // limited to the tax, the one just typed first
    int skladkiZdrowotne, skladkiZdrowotneZagraniczne;
    int odliczeniaPitOOdPodatku; // PIT/O's deductions from tax (0: no PIT/O)
    int poOdliczeniuOdPodatku, podatekNalezny, sumaZaliczek, doplata, nadwyzka;
    int miesiaceI, miesiaceII; // part J: the first half's months, the second half's with the total
    int wplaty, roznica30g, ryczaltNiepobrany, ryczaltZagraniczny, ryczaltZaplacony, ryczaltRoznica;
    std::span<const int> inneDoZaplaty;
    int doZaplaty, nadplata;
    // The annex counts (0: the form has no such count).
    int liczbaPitB, liczbaPitZ, liczbaPitZG, liczbaPitBR, liczbaPitDS, liczbaPitO, liczbaPitMIT;
    const char* odwolanieX1; // what PIT/X1's captions name on this form
};

// Where the side calculators write on a year's PIT-36L; page 2's change hook recomputes it.
inline suite::CalculatorRefs::Form kalkulatory(const PozycjePit36L& p) {
    return {p.ryczaltNiepobrany, 0, 0, p.ryczaltZagraniczny, 0, 2, QString::fromUtf8(p.odwolanieX1)};
}

// Each year's table is declared in its folder's Pit36LRok.h.

// What the child relief's refund takes off from a person's own PIT-36L of the year.
inline suite::ChildReliefRefs::SetOff skladkiUlgiNaDzieci(const PozycjePit36L& p) {
    return {QString::fromUtf16(p.zeznanie.zeznanie), p.skladkiSpoleczne, p.skladkiZdrowotne};
}

// The computation over a year's table: see ObliczFormularzDanePIT36L.
void ObliczPit36L(const PozycjePit36L& poz, engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

} // namespace pit36l
