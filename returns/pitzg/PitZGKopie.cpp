/*
 * Answers questions about a person's PIT/ZG copies without changing the set. Each selection by
 * kind goes through sections::WSZYSTKIEPITZG, and the sums read positions from the year's table.
 */
#include "returns/pitzg/PitZGKopie.h"

#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/sections/data/KopiePitZG.h"
#include "returns/common/KopieZalacznika.h"

namespace pitzg {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;

QList<FormularzDane*> WSZYSTKIEPITZG(const FormularzZestawienie& z, int osoba, int rodzaj) {
    // An unknown person or a kind outside kWszystkie to kPit39 gives an empty list, and so a count
    // of 0 and zero sums.
    if (!zeznania::osobaZestawu(osoba) || rodzaj < kWszystkie || rodzaj > kPit39) return {};
    return sections::WSZYSTKIEPITZG(z, osoba, rodzaj);
}

int ILEPITZG(const FormularzZestawienie& z, int osoba, int rodzaj) {
    return int(pitzg::WSZYSTKIEPITZG(z, osoba, rodzaj).size());
}

Decimal KWOTA26PITZG(const PozycjePitZG& poz, const FormularzZestawienie& z, int osoba) {
    Decimal suma;
    for (const FormularzDane* f : pitzg::WSZYSTKIEPITZG(z, osoba, kPit36))
        suma += f->W(poz.sumaDochodow);
    return suma;
}

std::array<Decimal, 3> POBIERZPRZYCHODIKOSZTYIPODATEKZPITZG(const PozycjePitZG& poz, const FormularzZestawienie& z,
                                                            int osoba, const QString& kod) {
    std::array<Decimal, 3> suma{};
    for (const SekcjaZeznania& s : poz.sekcje) {
        // Only the section coded kod contributes; PIT36 and unknown codes match none and give
        // three zeros.
        if (kod != QLatin1String(s.kod)) continue;
        for (const FormularzDane* f : pitzg::WSZYSTKIEPITZG(z, osoba, s.rodzaj))
            for (const DochodZKalkulatora& d : s.dochody) {
                // Each income pair of a copy adds, e.g. both 2019 PIT-38 pairs: revenue from
                // sub-field 2, costs from 3, and tax from the pair's tax position.
                suma[0] += f->WSub(d.dochod, 2);
                suma[1] += f->WSub(d.dochod, 3);
                suma[2] += f->W(d.podatek);
            }
    }
    return suma;
}

} // namespace pitzg
