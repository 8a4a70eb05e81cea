// Opening the PIT-37 return in the form window, refreshing its open pages from the form data,
// and the check the printing runs before it prints the form.
#pragma once

#include "returns/common/UstawieniaStron.h"

#include <span>

namespace engine {
class FormRegistry;
}

namespace pit37 {

struct PozycjePit37;

inline constexpr int kTypPit37 = 2; // form type of PIT-37 in the form window

// Notes each identifier left empty (taxpayer's, and the spouse's in a joint settlement) in
// the printing's completeness list.
void SprawdzFormularzPit37();

// Opens person `nOsoba`'s PIT-37 of the year whose page builders are `strony` and whose table is
// `poz` (0 the taxpayer, 1 the spouse; the joint return in a joint settlement); false when the
// set is not ready or holds no PIT-37 for the person.
bool UruchomPit37Roku(int nOsoba, std::span<const zeznania::BudowniczyStronyZeznania> strony,
                  const PozycjePit37& poz);
// Recomputes the open return, writes it into the pages, re-totals the income windows when the
// set has them, refills the identifier boxes and re-applies the child-relief rows.
void UzupelnijPit37Roku(const PozycjePit37& poz);
// Makes the form window open PIT-37 by its form type through `uruchom`, the record's open hook
// reach it, and the computation reach the open pages' fields.
void rejestrujOtwieraczPit37(engine::FormRegistry& registry, bool (*uruchom)(int));

} // namespace pit37
