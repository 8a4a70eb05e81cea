// A year's PIT-36: the positions its computation and its tax by the scale read and write, and
// the rules that differ by year. Both read only this table; each year's record binds its
// compute hook to its own.
#pragma once

#include "returns/common/ObliczenieZeznania.h"
#include "returns/common/PozycjePit11.h"

#include <array>
#include <initializer_list>
#include <utility>
#include <span>

namespace engine {
class FormularzDane;
}

namespace pit36 {

// One row of the income table: revenue and costs (with a second line counted into the row,
// 0 when there is none) giving income or loss.
struct WierszDochodu {
    int przychod, koszty, dochod, strata;
    int przychod2 = 0, koszty2 = 0;
};

// A row of four: revenue, costs, income, loss.
struct CzworkaDochodu {
    int przychod, koszty, dochod, strata;
};

// The monthly advances of one person: four rows of six months of the first half-year (a row
// every 6 positions) and six of the second (every 7), and the row's year total (every 7).
struct ZaliczkiMiesieczne {
    int pierwszyPolrok, drugiPolrok, razem;
};

// The positions below name the taxpayer's column; where a pair is marked "(+1)" the spouse's
// is the next position, where "(+M)" it is `malzonek` positions on.
struct PozycjePit36 {
    zeznania::PozycjeZeznania zeznanie; // identification, costs notices, PIT/D, 1%
    int kontakt;                        // the proxy's line, kept with the set
    int zarzadca;                       // the probate administrator's line, kept with the set (0: none)
    // Re-declares the record when the set's settlement mode changed; run first in the computation.
    bool (*dostosujRekord)(engine::FormularzDane&);
    // The position outside recomputes (a totals window closed) name as changed: one no step
    // singles out.
    int zmianaZZewnatrz;
    // The purpose of filing defaulted before the annexes as well as after the identification.
    bool celDwukrotnie;
    int malzonek;                       // the spouse's income-table offset
    int sposob, art29Malzonka;          // method of taxation; the spouse's art. 29 ust. 4 box
    std::span<const int> skladki;       // contribution positions summed from their windows
    // The identification positions a change of which goes back to the set: single ones and a range.
    std::span<const int> identyfikacja;
    int identyfikacjaOd, identyfikacjaDo;

    // Part C: exemption boxes, adding-back boxes, the years of adding back (sub-values 1, 2). The
    // boxes of the two persons are sub-values 1 and 2 of one position each, the years made
    // editable together by any adding-back box or `doliczenieSpadku` (sub-value 3 of the years
    // being the deceased entrepreneur's); else the boxes are pairs (+1), each year by its own box.
    int zwolnienie, doliczenie, lataDoliczenia;
    bool boksyWPodpolach;
    int doliczenieSpadku; // the enterprise in probate's adding-back box (sub-value 3)

    // Part D (+M).
    std::span<const WierszDochodu> wiersze; // rows whose net amount is income or loss
    int emerytury, emeryturyDochod;         // foreign pensions: revenue, income
    CzworkaDochodu dzialalnosc;             // business, from PIT/Z or PIT/B
    int dzialalnoscZwolniona;               // the business income the exemption covers
    CzworkaDochodu dzialySpecjalne;         // special branches of agriculture, from PIT/DS
    std::span<const int> sumaPrzychodow, sumaKosztow, sumaDochodow, sumaZaliczek;
    int przychody, koszty, dochody, zaliczki; // the totals

    // Part D.3 (+1): minor children's income and advance.
    int dochodDzieci, zaliczkaDzieci;
    // Part E (+1): the deductions in the order they are capped, the foreign part of the last
    // (social contributions), the income after them; the sources of losses (sub-values 2 to 4).
    // `tylkoPodatnikaE` is the taxpayer's alone (the deceased entrepreneur's loss; 0: none).
    std::span<const int> czescE;
    int tylkoPodatnikaE;
    int zagraniczneSpoleczne, poCzesciE, zrodlaStrat;
    // Part F (+1 for the pairs).
    int pitO, pitBR, ulgaBR, ulgaOdsetkowa, dodatkoweObnizenie, poOdliczeniach, mieszkanioweOdDochodu;
    int zwolnioneSSE, doliczeniaDoDochodu;
    // Part H: income to be taxed, foreign income raising the rate (+1), the base and the tax;
    // additions, foreign tax (+1), the tax after them.
    int doOpodatkowania, dochodZagraniczny, podstawa, podatek;
    int doliczeniaDoPodatku, podatekZagraniczny, poPodatkuZagranicznym;
    // The joint tax: the scale's tax rounded to groszy before it is doubled (else doubled, then
    // rounded once).
    bool zaokraglijPrzedPodwojeniem;
    // Part I (+1 for the pairs).
    int zdrowotne, zagraniczneZdrowotne, pitOOdPodatku, poOdliczeniachOdPodatku, mieszkanioweOdPodatku;
    // Part J.
    int podatekNalezny, sumaZaliczekRoku, doZaplatyJ, nadplataJ;
    // Part K: the two persons' monthly advances.
    std::array<ZaliczkiMiesieczne, 2> zaliczkiMiesieczne;
    // Part L (+1): the child relief's contributions and unused relief; the refund.
    int ulgaSkladki, ulgaNiewykorzystana, ulgaZwrot;
    // Part M: the year totals of part K's second rows (taxpayer, spouse) less the tax due,
    // amounts rounded to whole zloty, flat-rate taxes with what is deducted from them (+1), the
    // other additions, the amount deducted; the amount to pay, less the refund, the overpayment,
    // the refund.
    int zaleglaZaliczka, zaleglaZaliczkaMalzonka, niezaplaconeZaliczki;
    std::span<const int> zaokraglane;
    int ryczalt, ryczaltOdliczony, ryczaltDoZaplaty;
    std::span<const int> inneDoZaplaty;
    int odliczenieOdKwoty;
    int doZaplaty, doZaplatyPoZwrocie, nadplata, zwrot;
    // Parts N to P: whole zloty.
    int calkowiteOd, calkowiteDo;
    // Part T: the numbers of annexes.
    int liczbaPitB, liczbaPitBR, liczbaPitDS, liczbaPitD, liczbaPit2K, liczbaPitM, liczbaPitO, liczbaPitZG,
        liczbaPitZ, liczbaPitMIT;
    // The side calculators: the page field that opens PIT/X1 on the spouse's rounded tax, and
    // what PIT/X1's captions name on this form.
    int poleX1Malzonka;
    const char* odwolanieX1;
};

// Where the side calculators write on a year's PIT-36; page 4's change hook recomputes it.
inline suite::CalculatorRefs::Form kalkulatory(const PozycjePit36& p) {
    return {p.zaokraglane[0], p.poleX1Malzonka, p.zaokraglane[1], p.ryczalt, 0, 4, QString::fromUtf8(p.odwolanieX1)};
}

// What the child relief's refund reads from a year's PIT-36: the social contributions close
// part E.
inline suite::ChildReliefRefs::Contributions skladkiUlgiNaDzieci(const PozycjePit36& p) {
    return {QString::fromUtf16(p.zeznanie.zeznanie), p.czescE.back(), p.zdrowotne, p.ulgaSkladki};
}

// Where the PIT-11 wizard writes its sums on a year's PIT-36: `wiersze` pairs a PIT-11 row (of
// `wierszyPit11`) with the positions it goes to; the contributions with their foreign parts and
// the spouse's column come from the table.
inline zeznania::PozycjePit11Zeznania pozycjePit11(const PozycjePit36& p, int wierszyPit11,
                                                   std::initializer_list<std::pair<int, std::array<int, 7>>> wiersze,
                                                   std::array<int, 2> zwolnione) {
    zeznania::PozycjePit11Zeznania z;
    z.zrodla.resize(wierszyPit11);
    for (const auto& [pit11, pozycje] : wiersze)
        z.zrodla[pit11] = pozycje;
    z.skladki = {{{p.czescE.back(), p.zagraniczneSpoleczne}, {p.zdrowotne, p.zagraniczneZdrowotne}}};
    z.zwolnione = zwolnione;
    z.przesuniecieZrodel = p.malzonek;
    return z;
}
// A PIT-11 row into an income row with its advance.
inline std::array<int, 7> wierszPit11(const WierszDochodu& r, int zaliczka) {
    return zeznania::wierszPit11(r.przychod, r.koszty, zaliczka, r.przychod2, r.koszty2);
}

// Recomputes the return as a closed totals window or an annex does: the whole main block, the
// identification taken from the set.
void ObliczPoZmianieZZewnatrz(const PozycjePit36& poz, engine::FormularzDane& fd);

} // namespace pit36
