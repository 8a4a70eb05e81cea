// The PIT-39 computation: the compute hook of the record, run after every change on a page
// (with the changed position and sub-field) and with position 0 for a full recompute. One
// computation serves every year's form: parts C to J stand at the same positions in both, and
// a year's identification and rules are its table.
#pragma once

#include "returns/common/LimitPodatkuZagranicznego.h"
#include "returns/common/ObliczenieZeznania.h"

namespace engine {
class FormularzDane;
}

namespace pit39 {

// Revenue and costs: the sums of their two window rows (typed, and from PIT/ZG).
inline constexpr int kPrzychod = 20, kKoszty = 21;
// Part E: the lump-sum tax the payer did not collect and the one on foreign revenue (the side
// calculators fill them).
inline constexpr int kRyczaltNiepobrany = 30, kRyczaltZagraniczny = 31;

// Where the side calculators write on PIT-39 (the same positions both years); page 2's change
// hook recomputes it.
inline suite::CalculatorRefs::Form kalkulatory() {
    return {kRyczaltNiepobrany, 0, 0, kRyczaltZagraniczny, 0, 2, QStringLiteral("wykazanego w poz. 31-33 oraz w części F")};
}

// One year's PIT-39: the shared steps' positions and the rules in which the years differ.
struct PozycjePit39 {
    zeznania::PozycjeZeznania wspolne;
    int pelnomocnik;           // the proxy's name, exchanged with the person's item 26
    bool arkuszPrzyObliczeniu; // the foreign-tax worksheet sets 28 at every computation
    bool roznicaWZlotych;      // the lump-sum difference (33) in whole złoty
    int szerokoscLiczbyPitZG;  // the count (53) right-aligned in this many characters; 0: as it is
};

// The worksheet of 28 over the total income 26 and the tax 27.
inline constexpr zeznania::PozycjeLimituZagranicznego kLimitPit39 = {
    .zeznanie = u"PIT39", .odliczenie = 28, .dochody = {26, 0}, .podatek = 27};

// Keeps the ORD-ZU annex, the identification and the purpose of filing in step; then, unless
// `oblicz` is false (expert mode), checks the identifiers and computes parts C to F, the 1% and
// the PIT/ZG count, by the rules of table `t`.
void ObliczPit39(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz, const PozycjePit39& t);

} // namespace pit39
