// The list both programs register their forms from: one row per form module, holding that
// year's registration steps and, for a return, the table the other modules read it by. The
// registry's tables, the side calculators and the 1% positions are done here once for every
// edition; a further year is one more list of rows.
#pragma once

#include "forms/calculators/Calculators.h"
#include "forms/engine/data/FormRegistry.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/common/ObliczenieZeznania.h"
#include "returns/common/PozycjePit11.h"

#include <initializer_list>
#include <memory>

namespace editions {

// One form module of a year: its record, opener, totals windows and e-declaration (null: the
// year's module has none), and a return's shared positions (null: not a return with a 1%
// request).
struct ModulFormularza {
    using Krok = void (*)(engine::FormRegistry&);
    Krok rekord = nullptr, otwieracz = nullptr, sumatory = nullptr, eDeklaracja = nullptr;
    const zeznania::PozycjeZeznania* zeznanie = nullptr;
};

// The 1% positions of every listed return, also those whose pages come later, as its table
// declares them.
inline zeznania::PozycjeOpp pozycjeOpp(std::initializer_list<ModulFormularza> moduly) {
    zeznania::PozycjeOpp opp;
    for (const ModulFormularza& m : moduly)
        if (m.zeznanie && m.zeznanie->organizacja != 0)
            opp.formularze[QString::fromUtf16(m.zeznanie->zeznanie)] = {
                m.zeznanie->organizacja, m.zeznanie->kwota1Procent, m.zeznanie->cel1Procent};
    return opp;
}

// Registers the edition's forms: the registry's tables, then each module's steps in the list's
// order, then what the wizards read from the returns.
inline void registerModules(engine::FormRegistry& registry, const suite::Edition& edition,
                            std::initializer_list<ModulFormularza> moduly, zeznania::PozycjePit11 pit11) {
    engine::registerFormTables(registry, edition);
    calculators::registerCalculators();
    for (const ModulFormularza& m : moduly)
        for (ModulFormularza::Krok krok : {m.rekord, m.otwieracz, m.sumatory, m.eDeklaracja})
            if (krok) krok(registry);
    registry.provide<zeznania::PozycjeOpp>(std::make_shared<zeznania::PozycjeOpp>(pozycjeOpp(moduly)));
    registry.provide<zeznania::PozycjePit11>(std::make_shared<zeznania::PozycjePit11>(std::move(pit11)));
}

} // namespace editions
