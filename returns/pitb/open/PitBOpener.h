// Opening a PIT/B copy in the form window through the copy opener of the annexes filed in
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

// Opens copy `kopia` (from 0) of person `osoba`'s (0 the taxpayer, 1 the spouse) PIT/B attached
// to PIT-36 (`gdzie` 0) or PIT-36L (any other). A copy past the last is added when `dodaj`, else
// the last is shown. False when nothing is shown.
bool UruchomPitB(int osoba, int gdzie, int kopia = 0, bool dodaj = false);
// PIT/B's copies in the form window on a year's two page builders.
std::shared_ptr<const zeznania::OpisKopii> opisKopiiPitB(zeznania::BudowniczyStronyZeznania strona1,
                                                         zeznania::BudowniczyStronyZeznania strona2);
// Recomputes the open copy as a whole and writes it into the pages.
void UZUPELNIJPITB();

// Makes the form window open PIT/B by its form type and the record's open block reach
// `uruchom`, the year's opener (neither adds a copy), and the computation reach the open
// pages' fields.
void rejestrujOtwieraczPitB(engine::FormRegistry& registry, bool (*uruchom)(int, int, int, bool));
// Makes the form window open PIT/B by its form type, the record's open block reach the opener
// (neither adds a copy), and the computation reach the open pages' fields.
void registerPitBOpener(engine::FormRegistry& registry);

} // namespace pitb
