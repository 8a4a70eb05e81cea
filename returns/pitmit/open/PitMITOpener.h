// Opening a PIT/MIT copy in the form window through the copy opener of the annexes filed in
// copies, and the refresh of the open page.
#pragma once

#include "forms/engine/window/FormOpener.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class FormRegistry;
}

namespace zeznania {
struct OpisKopii;
}

namespace pitmit {

inline constexpr int kTypPitMIT = 22; // form type of PIT/MIT in the form window

// Opens copy `kopia` (from 0) of person `osoba`'s (0 the taxpayer, 1 the spouse) PIT/MIT
// attached to PIT-36 (`gdzie` 0) or PIT-36L (any other). A copy past the last is added when
// `dodaj`, else the last is shown. False when nothing is shown.
bool UruchomPitMIT(int osoba, int gdzie, int kopia = 0, bool dodaj = false);
// Recomputes the open copy as a whole and writes it into the page, then runs the page hook as
// for a change of the identifier: its comb follows the stored choice and the copy's
// identification goes into the set.
void UZUPELNIJPITMIT();

// Makes the form window open PIT/MIT by its form type and the record's open block reach the
// opener (neither adds a copy).
void registerPitMITOpener(engine::FormRegistry& registry);

// What the copy opener knows of PIT/MIT, with a version's pages and refresh.
std::shared_ptr<const zeznania::OpisKopii> opisPitMIT(std::vector<engine::BudowniczyStrony> strony,
                                                      std::function<void()> uzupelnij);
// Puts `uruchom` (person, return, copy, add) under PIT/MIT's form type and behind the record's
// open block, neither adding a copy.
void registerPitMITOpener(engine::FormRegistry& registry, bool (*uruchom)(int, int, int, bool));

} // namespace pitmit
