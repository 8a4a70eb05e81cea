// Opening the PIT-36L return in the form window, refreshing its open pages from the form data,
// and the check the printing runs before it prints the form.
#pragma once

#include "returns/common/UstawieniaStron.h"

#include <span>

namespace engine {
class FormRegistry;
}

namespace zeznania {
struct OpisSumatorowKapitalowych;
}

namespace pit36l {

inline constexpr int kTypPit36L = 12; // form type of PIT-36L in the form window

// What a year's PIT-36L opens with: its four page builders, page 1's change hook and the page-1
// field the refresh forces through it (the advance due on business income).
struct OpisOtwarciaPit36L {
    std::span<const zeznania::BudowniczyStronyZeznania> strony;
    void (*zmianaStrony1)(int strona, int pole, bool wymus);
    int poleOdswiezenia;
};

// Opens person `nOsoba`'s PIT-36L (0 the taxpayer, 1 the spouse) on the year's pages: one
// person's return in every settlement mode. False when no set is open or it holds no PIT-36L
// for the person.
bool UruchomPit36LRoku(const OpisOtwarciaPit36L& o, int nOsoba);
// Recomputes the open return and writes it into the pages (a forced change of the refresh field).
void UzupelnijPit36LRoku(const OpisOtwarciaPit36L& o);
// Makes the form window open PIT-36L by its form type through `uruchom`, the record's open hook
// reach it, the computation reach the open pages' fields, and the foreign-tax worksheet window
// `arkusz` open over the credit.
void rejestrujOtwieraczPit36L(engine::FormRegistry& registry, bool (*uruchom)(int),
                              const zeznania::OpisSumatorowKapitalowych& arkusz);

// Notes an empty NIP box in the printing's completeness list.
void SprawdzFormularzPit36L();

} // namespace pit36l
