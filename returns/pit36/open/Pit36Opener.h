// Opening a year's PIT-36 return in the form window over its pages and totals windows,
// refreshing its open pages from the form data, and the check the printing runs before it
// prints the form.
#pragma once

#include "returns/common/UstawieniaStron.h"

#include <span>

namespace engine {
class FormRegistry;
}

namespace pit36 {

struct OknaSumatorowPit36;

inline constexpr int kTypPit36 = 1; // form type of PIT-36 in the form window

// Notes each identifier left empty (taxpayer's, and the spouse's in a joint settlement) in the
// printing's completeness list.
void SPRAWDZFORMULARZPIT36();

// Opens person `nOsoba`'s PIT-36 (0 the taxpayer, 1 the spouse; the joint return in a joint
// settlement) on a year's page builders and totals windows (which name its table); false when
// the set is not ready or holds no PIT-36 for the person. Filling it recomputes the open return
// and writes it into the pages, re-totals the income-table windows while the additional totals
// are on, recomputes once more through page 2, refills the identifier boxes and switches the
// child-relief part.
bool UruchomPit36Roku(int nOsoba, std::span<const zeznania::BudowniczyStronyZeznania> strony,
                      const OknaSumatorowPit36& okna);
void UzupelnijPit36Roku(const OknaSumatorowPit36& okna);
// Makes the form window open PIT-36 by its form type through `uruchom`, the record's open hook
// reach it, and the computation reach the fields of the PIT-36 on screen.
void rejestrujOtwieraczPit36(engine::FormRegistry& registry, bool (*uruchom)(int));

} // namespace pit36
