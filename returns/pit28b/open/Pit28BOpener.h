// Opening a PIT-28/B copy in the form window through the copy opener of the annexes filed in
// copies, and the refresh of the open pages.
#pragma once

#include "returns/common/UstawieniaStron.h"

namespace engine {
class FormRegistry;
}

namespace zeznania {
struct OpisKopii;
}

namespace pit28b {

inline constexpr int kTypPit28B = 10; // form type of PIT-28/B in the form window

// Opens copy `kopia` (from 0) of person `osoba`'s (0 the taxpayer, 1 the spouse) PIT-28/B. A copy
// past the last is added when `dodaj`, else the last is shown. False when nothing is shown.
bool UruchomPit28B(int osoba, int kopia = 0, bool dodaj = false);
// Recomputes the open copy as a whole and writes it into the pages.
void UZUPELNIJPIT28B();

// The copy opener's PIT-28/B on a year's two pages.
std::shared_ptr<const zeznania::OpisKopii> opisKopiiPit28B(zeznania::BudowniczyStronyZeznania strona1,
                                                           zeznania::BudowniczyStronyZeznania strona2);
// What registerPit28BOpener does, with a year's opener.
void rejestrujOtwieraczPit28B(engine::FormRegistry& registry, bool (*uruchom)(int, int, bool));

// Makes the form window open PIT-28/B by its form type and the record's open block reach the
// opener (neither adds a copy).
void registerPit28BOpener(engine::FormRegistry& registry);

} // namespace pit28b
