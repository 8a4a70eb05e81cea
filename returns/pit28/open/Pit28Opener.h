// Opening the PIT-28 return in the form window, refreshing its open pages from the form data,
// and the check the printing runs before it prints the form.
#pragma once

#include "returns/common/UstawieniaStron.h"

#include <span>

namespace engine {
class FormRegistry;
}

namespace pit28 {

inline constexpr int kTypPit28 = 8; // form type of PIT-28 in the form window

// Opens person `nOsoba`'s PIT-28 (0 the taxpayer, 1 the spouse): each spouse files their own,
// also in a joint set. False when the set is not ready or holds no PIT-28 for the person.
bool UruchomPit28(int nOsoba);
// Recomputes the open return, writes it into the pages, shows the identifier box's chosen comb
// and re-applies the locks of page 1 and of part L.
void UZUPELNIJPIT28();
// Notes an empty identifier in the printing's completeness list.
void SprawdzFormularzPit28();

// Makes the form window open PIT-28 by its form type, the record's open hook reach the opener,
// and the computation reach the open pages' fields.
void registerPit28Opener(engine::FormRegistry& registry);

// What a year's form opens with: its pages, page 1's change hook and the part L lock. Every
// year opens the person asked, in a joint set too.
struct OtwarciePit28 {
    std::span<const zeznania::BudowniczyStronyZeznania> strony = {};
    void (*zmianaStrony1)(int strona, int pole, bool wymus) = nullptr;
    void (*czescL)() = nullptr;
};
bool UruchomPit28Roku(int nOsoba, const OtwarciePit28& otwarcie);
void UzupelnijPit28Roku(const OtwarciePit28& otwarcie);
// The form window's and the record's open hooks for opener `uruchom`.
void rejestrujOtwieraczPit28(engine::FormRegistry& registry, bool (*uruchom)(int));

} // namespace pit28
