// A person's PIT/ZG copies and the figures the main returns and the calculators take from
// them. One rule says which copy goes with which return: the copy names its return in cInfo,
// and a copy naming none of PIT-36L, PIT-38, PIT-39 (an empty one included) goes with PIT-36.
// None of these changes the set.
#pragma once

#include "returns/pitzg/PozycjePitZG.h"
#include "suite/Decimal.h"

#include <QList>
#include <QString>
#include <array>

namespace engine {
class FormularzDane;
class FormularzZestawienie;
} // namespace engine

namespace pitzg {

// The person's copies 1 to the set's count that are of kind `rodzaj`, in copy order, by the one
// rule the returns count and attach them by (sections::WSZYSTKIEPITZG); a copy number the set
// lacks is skipped.
QList<engine::FormularzDane*> WSZYSTKIEPITZG(const engine::FormularzZestawienie& z, int osoba,
                                             int rodzaj = kWszystkie);
int ILEPITZG(const engine::FormularzZestawienie& z, int osoba, int rodzaj = kWszystkie);
// The income under art. 27 ust. 8 (C.1's total) summed over the person's PIT-36 copies.
suite::Decimal KWOTA26PITZG(const PozycjePitZG& poz, const engine::FormularzZestawienie& z, int osoba);
// Revenue, costs and tax paid abroad over the person's copies whose cInfo is `kod` ("PIT36L",
// "PIT38", "PIT39"); revenue and costs as the calculator holds them, not netted.
std::array<suite::Decimal, 3> POBIERZPRZYCHODIKOSZTYIPODATEKZPITZG(const PozycjePitZG& poz,
                                                                   const engine::FormularzZestawienie& z, int osoba,
                                                                   const QString& kod);

} // namespace pitzg
