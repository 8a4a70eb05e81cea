#include "returns/pitzg/PitZGKopie.h"

#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/sections/data/KopiePitZG.h"
#include "returns/common/KopieZalacznika.h"

#include <utility>

namespace pitzg {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;

QList<FormularzDane*> WSZYSTKIEPITZG(const FormularzZestawienie& z, int osoba, int rodzaj) {
    if (!zeznania::osobaZestawu(osoba) || rodzaj < kWszystkie || rodzaj > kPit39) return {};
    return sections::WSZYSTKIEPITZG(z, osoba, rodzaj);
}

int ILEPITZG(const FormularzZestawienie& z, int osoba, int rodzaj) {
    return int(pitzg::WSZYSTKIEPITZG(z, osoba, rodzaj).size());
}

Decimal KWOTA26PITZG(const FormularzZestawienie& z, int osoba) {
    Decimal suma;
    for (const FormularzDane* f : pitzg::WSZYSTKIEPITZG(z, osoba, kPit36))
        suma += f->W(27);
    return suma;
}

std::array<Decimal, 3> POBIERZPRZYCHODIKOSZTYIPODATEKZPITZG(const FormularzZestawienie& z, int osoba,
                                                            const QString& kod) {
    // Each return's income rows (revenue and costs in sub-fields 2 and 3) and their tax cells.
    struct Wiersze {
        const char* kod;
        int rodzaj;
        int ile;
        std::array<std::pair<int, int>, 2> dochodIPodatek;
    };
    static constexpr Wiersze kWiersze[] = {
        {"PIT36L", kPit36L, 1, {{{30, 31}}}},
        {"PIT38", kPit38, 2, {{{32, 33}, {34, 35}}}},
        {"PIT39", kPit39, 1, {{{36, 37}}}},
    };
    std::array<Decimal, 3> suma{};
    for (const Wiersze& w : kWiersze) {
        if (kod != QLatin1String(w.kod)) continue;
        for (const FormularzDane* f : pitzg::WSZYSTKIEPITZG(z, osoba, w.rodzaj)) {
            for (int k = 0; k < w.ile; ++k) {
                const auto [dochod, podatek] = w.dochodIPodatek[std::size_t(k)];
                suma[0] += f->WSub(dochod, 2);
                suma[1] += f->WSub(dochod, 3);
                suma[2] += f->W(podatek);
            }
        }
    }
    return suma;
}

} // namespace pitzg
