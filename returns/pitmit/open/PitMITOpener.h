// Opening a PIT/MIT copy of either version in the form window through the copy opener of the annexes filed in
// copies, and the refresh of the open page.
#pragma once

#include "forms/engine/window/FormOpener.h"
#include "returns/common/UstawieniaStron.h"

#include <span>

namespace engine {
class FormRegistry;
}

namespace pitmit {

inline constexpr int kTypPitMIT = 22; // form type of PIT/MIT in the form window

// A page of a year's PIT/MIT: its builder, and its change hook the refresh runs over the whole
// page as for a change of its first field (on page 1 the identifier's: its comb follows the
// stored choice and the copy's identification goes into the set).
struct StronaPitMIT {
    zeznania::BudowniczyStronyZeznania zrob;
    void (*zmiana)(int strona, int pole, bool wymus);
};
// Opens copy `kopia` (from 0) of person `osoba`'s (0 the taxpayer, 1 the spouse) PIT/MIT
// attached to PIT-36 (`gdzie` 0) or PIT-36L (any other) on a year's pages. A copy past the last
// is added when `dodaj`, else the last is shown. False when nothing is shown.
bool UruchomPitMIT(std::span<const StronaPitMIT> strony, int osoba, int gdzie, int kopia, bool dodaj);
// Recomputes the open copy as a whole, writes it into the pages, then runs each page's hook.
void UZUPELNIJPITMIT(std::span<const StronaPitMIT> strony);
// Puts `uruchom` (person, return, copy, add) under PIT/MIT's form type and behind the record's
// open block, neither adding a copy.
void registerPitMITOpener(engine::FormRegistry& registry, bool (*uruchom)(int, int, int, bool));

} // namespace pitmit
