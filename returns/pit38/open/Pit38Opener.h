// Opening a year's PIT-38 return in the form window over its pages, refreshing its open pages
// from the form data, and the check the printing runs before it prints the form.
#pragma once

#include "returns/common/UstawieniaStron.h"

#include <span>

namespace engine {
class FormRegistry;
}

namespace zeznania {
struct OpisSumatorowKapitalowych;
}

namespace pit38 {

inline constexpr int kTypPit38 = 13; // form type of PIT-38 in the form window

// Opens person `nOsoba`'s PIT-38 (0 the taxpayer, 1 the spouse) on the pages `strony` of an
// edition's form: one person's return in every settlement mode. False when no set is open or it
// holds no PIT-38 for the person.
bool UruchomPit38Roku(int nOsoba, std::span<const zeznania::BudowniczyStronyZeznania> strony);
// Recomputes the open return, then shows the NIP or the PESEL box as the identifier kind says.
void UZUPELNIJPIT38();
// Notes both identifier boxes empty in the printing's completeness list.
void SprawdzFormularzPit38();

// Makes the form window open PIT-38 by its form type through an edition's opener `otworz`, the
// record's open hook reach it, its totals windows `sumatory` (which must outlive the program)
// open, and the computation reach the open pages' fields.
void rejestrujOtwieraczPit38(engine::FormRegistry& registry, bool (*otworz)(int),
                             const zeznania::OpisSumatorowKapitalowych& sumatory);

} // namespace pit38
