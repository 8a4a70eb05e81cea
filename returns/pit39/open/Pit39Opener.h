// Opening a year's PIT-39 return in the form window over its pages, refreshing its open pages
// from the form data, and the check the printing runs before it prints the form.
#pragma once

#include "returns/common/UstawieniaStron.h"

#include <span>

namespace engine {
class FormRegistry;
}

namespace pit39 {

inline constexpr int kTypPit39 = 18; // form type of PIT-39 in the form window

// Opens person `nOsoba`'s PIT-39 (0 the taxpayer, 1 the spouse) on the pages `strony` of an
// edition's form: one person's return in every settlement mode. False when no set is open or it
// holds no PIT-39 for the person.
bool UruchomPit39Roku(int nOsoba, std::span<const zeznania::BudowniczyStronyZeznania> strony);
// Recomputes the open return, then shows the NIP or the PESEL box as the identifier kind says.
void UZUPELNIJPIT39();
// Notes both identifier boxes empty in the printing's completeness list.
void SprawdzFormularzPit39();

// Makes the form window open PIT-39 by its form type through an edition's opener `otworz`, the
// record's open hook reach it, and the totals windows open over its revenue and costs. The totals windows are the same in both years: the
// cell a click focuses follows from the clicked field's number.
void rejestrujOtwieraczPit39(engine::FormRegistry& registry, bool (*otworz)(int));

} // namespace pit39
