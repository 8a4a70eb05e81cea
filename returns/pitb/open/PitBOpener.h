// Opening a PIT/B copy of either year in the form window through the copy opener of the annexes filed in
// copies, and the refresh of the open pages.
#pragma once

#include "returns/common/UstawieniaStron.h"

#include <memory>

namespace engine {
class FormRegistry;
}
namespace zeznania {
struct OpisKopii;
}

namespace pitb {

inline constexpr int kTypPitB = 6; // form type of PIT/B in the form window

// PIT/B's copies in the form window on a year's two page builders.
std::shared_ptr<const zeznania::OpisKopii> opisKopiiPitB(zeznania::BudowniczyStronyZeznania strona1,
                                                         zeznania::BudowniczyStronyZeznania strona2);
// Recomputes the open copy as a whole and writes it into the pages.
void UZUPELNIJPITB();

// Makes the form window open PIT/B by its form type and the record's open block reach
// `uruchom`, the year's opener (neither adds a copy), and the computation reach the open
// pages' fields.
void rejestrujOtwieraczPitB(engine::FormRegistry& registry, bool (*uruchom)(int, int, int, bool));

} // namespace pitb
