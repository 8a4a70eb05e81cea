// The PIT/M record: 53 positions on one page, one annex per person (the set's lPitM). Part B.1
// and B.2 hold the children's income by source, B.3 the totals PIT-36 takes over.
#pragma once

#include "returns/pitm/RokPitM.h"
#include "suite/Decimal.h"

#include <functional>

namespace engine {
class FormRegistry;
class FormularzDane;
class FormularzZestawienie;
} // namespace engine

namespace pitm {

inline constexpr int kPozycji = 53;

// Declares the record on a fresh form data and installs its compute and open blocks, the
// computation walking the year's positions `p`.
void InicjalizujFormularzDanePITM(engine::FormularzDane& fd, const PozycjePitM& p);

// Recomputes the annex after a change of position `zmieniona` (0 for the whole form);
// `oblicz` is false in expert mode, where only the identification follows the set.
void ObliczFormularzDanePITM(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz,
                             const PozycjePitM& p);

// The income (co 0) or the advance (any other) of B.3 of person `osoba`'s annex in `z`; 0 for
// person 0, a person without the annex or a set holding none.
suite::Decimal WARTOSCIPITM(engine::FormularzZestawienie& z, int osoba, int co, const PozycjePitM& p);

// How the record's open block reaches the window of one person (0 or 1), which lives with
// the pages.
struct OtwieraniePitM {
    std::function<bool(int osoba)> UruchomPitM;
};

// Installs the declaration and the service PIT-36 asks for (after registerFormTables), for
// the year of `rok`.
void registerPitM(engine::FormRegistry& registry, const RokPitM& rok);

} // namespace pitm
