// Opening a PIT-28/B copy of either year in the form window through the copy opener of the
// annexes filed in copies, and the refresh of the open pages.
#pragma once

#include "returns/common/UstawieniaStron.h"

#include <memory>

namespace engine {
class FormRegistry;
}

namespace zeznania {
struct OpisKopii;
}

namespace pit28b {

inline constexpr int kTypPit28B = 10; // form type of PIT-28/B in the form window

// Recomputes the open copy as a whole and writes it into the pages.
void UZUPELNIJPIT28B();

// The copy opener's PIT-28/B on a year's two pages.
std::shared_ptr<const zeznania::OpisKopii> opisKopiiPit28B(zeznania::BudowniczyStronyZeznania strona1,
                                                           zeznania::BudowniczyStronyZeznania strona2);
// Makes the form window open PIT-28/B by its form type and the record's open block reach a
// year's opener `uruchom` (neither adds a copy).
void rejestrujOtwieraczPit28B(engine::FormRegistry& registry, bool (*uruchom)(int, int, bool));

} // namespace pit28b
