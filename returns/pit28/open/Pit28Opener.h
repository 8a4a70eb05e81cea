// Opening a year's PIT-28 return in the form window over its pages, refreshing its open pages
// from the form data, and the check the printing runs before it prints the form. Each year's
// opener is in its folder's open/Pit28Opener.*.
#pragma once

#include "returns/common/UstawieniaStron.h"

#include <span>

namespace engine {
class FormRegistry;
}

namespace pit28 {

inline constexpr int kTypPit28 = 8; // form type of PIT-28 in the form window

// Notes an empty identifier in the printing's completeness list.
void SprawdzFormularzPit28();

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
