// A year's PIT/O: its positions, the main returns it joins with the positions it reads there,
// and the rules that differ by year. The computation and the exchange with the main returns
// read only this table; each year's record binds its compute hook and its services to its own.
#pragma once

#include <QString>

#include <algorithm>
#include <array>
#include <span>

namespace pito {

// Income base or tax of a main return's column: the sum of up to two positions (0: none).
using DwiePozycje = std::array<int, 2>;

// One main return a PIT/O joins: what the annex reads there, by column (taxpayer, spouse).
struct ZeznanieDlaPitO {
    const char* kod; // "PIT36", ...: the annex's cZalacznikDo
    int numer;       // the opener's number of the return
    std::array<DwiePozycje, 2> dochod;     // the income base (the donations' 6% counted from it)
    std::array<int, 2> pozostaly;          // the remaining income read straight; 0: the base less `odliczone`
    std::array<DwiePozycje, 2> odliczone;  // deducted before the annex's rows
    DwiePozycje podatek;                   // the tax the deductions from tax may use ...
    int odliczonyPodatek;                  // ... less this ...
    int odliczonyPodatekMalzonka;          // ... and, in a joint return, this (0: none)
    bool ulgaNaDzieci;                     // the set's child relief is entered here
    bool tylkoNip;                         // the return knows a NIP only: so does its annex
    std::span<const int> tylkoWiersze;     // the rows of part B that lower its income; empty: all
    std::span<const int> zerowane;         // rows of part B written 0 for it (both columns)

    // Whether row `wiersz` of part B lowers this return's income.
    bool liczy(int wiersz) const {
        return tylkoWiersze.empty() ||
               std::find(tylkoWiersze.begin(), tylkoWiersze.end(), wiersz) != tylkoWiersze.end();
    }
};

// Part B, deductions from income; taxpayer's column (the spouse's is one higher).
struct CzescBPitO {
    std::span<const int> darowizny; // the donations sharing a per cent of the income
    std::array<int, 3> wiersze;     // the rows between them and the internet (rows 2 to 4)
    int internet;                   // its sub-field 2 holds the wizard's amount to divide
    int wiersz6, ikze;              // lower the remaining income like rows 2 to 4
    int inne;                       // other deductions: capped, the remaining income kept
    int suma;
};

// Part C, deductions from tax; taxpayer's column (the spouse's is one higher).
struct CzescCPitO {
    std::array<int, 2> przedUlga;   // rows capped by the tax before the child relief
    int liczbaDzieci;               // one position for both columns
    int ulgaNaDzieci;               // sub-field 2: the relief last computed; 3: a fixed amount
    std::array<int, 2> poUldze;     // rows capped by what the relief leaves
    int suma;
};

struct PozycjePitO {
    std::span<const ZeznanieDlaPitO> zeznania; // in the order the person's other annexes are read
    int numerInnegoZeznania;                   // the opener's number for a code not listed
    CzescBPitO b;
    CzescCPitO c;
    int ostatniaPodwojnego; // the duplicate-entry note covers 11 to this position

    const ZeznanieDlaPitO* zeznanie(QStringView kod) const {
        for (const ZeznanieDlaPitO& z : zeznania)
            if (kod == QLatin1StringView(z.kod)) return &z;
        return nullptr;
    }
    // The last position of parts B and C.
    int ostatniaCzesci() const { return c.suma + 1; }
};

} // namespace pito
