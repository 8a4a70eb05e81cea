// The PIT-38 computation: the compute hook of the record, run after every change on a page
// (with the changed position and sub-field) and with position 0 for a full recompute. One
// computation serves every year's form: a year's positions and rules are its table.
#pragma once

#include "returns/common/LimitPodatkuZagranicznego.h"
#include "returns/common/ObliczenieZeznania.h"

namespace engine {
class FormularzDane;
}

namespace pit38 {

// Part C's row of revenue and costs: from PIT-8C, the other ones (the sums of their window
// rows), their totals, the income and the loss.
struct CzescDochodow {
    int przychodPit8C, kosztyPit8C, przychodInne, kosztyInne, przychod, koszty, dochod, strata;
};

// The tax of an income at the typed rate: losses of earlier years (0: none are deducted), the
// base in whole złoty, the rate, the tax, the tax paid abroad and the tax due.
struct Opodatkowanie {
    int straty, podstawa, stawka, podatek, zagranica, nalezny;
};

// Virtual currencies: revenue, the year's costs and those of earlier years, the income, the
// costs passed to the next year, and their tax.
struct WalutyWirtualne {
    int przychod, koszty, kosztyLatUbieglych, dochod, kosztyNaNastepnyRok;
    Opodatkowanie podatek;
};

// The amount to pay: the lump-sum tax the payer did not collect (taken in whole złoty), the
// lump-sum tax on foreign revenue, the tax paid abroad on it, their difference and the total.
struct KwotaDoZaplaty {
    int niepobrany, ryczaltZagranica, zaplaconyZagranica, roznica, razem;
};

// One year's PIT-38: its positions and the rules in which the years differ.
struct PozycjePit38 {
    zeznania::PozycjeZeznania wspolne;
    int kontakt; // exchanged with the person's item 26
    CzescDochodow dochody;
    Opodatkowanie podatek;
    const WalutyWirtualne* waluty; // null: the form has no virtual-currency part
    KwotaDoZaplaty doZaplaty;
    int pierwszyMiesiac;       // the twelve monthly lump sums of art. 44 ust. 1b
    int liczbaPitZG;           // the count of PIT/ZG copies
    int szerokoscLiczbyPitZG;  // the count right-aligned in this many characters; 0: as it is
    bool arkuszPrzyObliczeniu; // the foreign-tax worksheet sets the credit at every computation
    bool roznicaWZlotych;      // the lump-sum difference in whole złoty
};

// The foreign-tax worksheet over the table's positions: the credit, the income, the tax.
constexpr zeznania::PozycjeLimituZagranicznego limitPodatku(const PozycjePit38& t) {
    return {t.wspolne.zeznanie, t.podatek.zagranica, {t.dochody.dochod, 0}, t.podatek.podatek};
}

// Where the side calculators write on a year's PIT-38 (the same parts both years); page 2's
// change hook recomputes it.
inline suite::CalculatorRefs::Form kalkulatory(const PozycjePit38& t) {
    return {t.doZaplaty.niepobrany, 0, 0, t.doZaplaty.ryczaltZagranica, t.podatek.zagranica, 2,
            QStringLiteral("wykazanego w poz. 34-35 oraz w części F")};
}

// Keeps the ORD-ZU annex, the identification and the purpose of filing in step; then, unless
// `oblicz` is false (expert mode), checks the identifiers and computes the parts from income
// to the amount to pay, the 1% and the PIT/ZG count, at the positions of table `t`.
void ObliczPit38(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz, const PozycjePit38& t);

// A new return offers the edition's statutory rate in every rate position; the user may type
// a treaty's rate instead.
void stawkiNowegoZeznania(engine::FormularzDane& fd, const PozycjePit38& t);

} // namespace pit38
