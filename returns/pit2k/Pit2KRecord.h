// The PIT-2K record: the statement of a housing investment's expenses that goes with PIT/D,
// one per set, 38 position slots of which 1 to 16 are in use, all on one page. The order of
// the sub-fields is the file format.
#pragma once

#include <functional>

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pit2k {

inline constexpr int kPozycji = 38;
inline constexpr int kRodzaj = 9; // the kind of investment: sub-field n marks kind n
inline constexpr int kRodzajow = 4;
inline constexpr int kPelnomocnik = 16; // the representative, kept with the A.1 person's data

// Declares the record on a fresh form data and installs its compute and open blocks.
void InicjalizujFormularzDanePIT2K(engine::FormularzDane& fd);

// How the record's open block reaches the window, which lives with the page.
struct OtwieraniePit2K {
    std::function<bool()> UruchomPit2K;
};

// Installs the declaration (after registerFormTables).
void registerPit2K(engine::FormRegistry& registry);

} // namespace pit2k
