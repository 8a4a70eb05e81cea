// Opening a PIT/DS copy in the form window through the copy opener of the annexes filed in
// copies, and the refresh of the open pages.
#pragma once

#include <memory>

namespace engine {
class FormRegistry;
}
namespace zeznania {
struct OpisKopii;
}

namespace pitds {

inline constexpr int kTypPitDS = 21; // form type of PIT/DS in the form window

// The annex as the copy opener shows it in this edition: four pages, the whole-form refresh.
// An edition whose PIT/DS differs gives the opener a descriptor of its own.
std::shared_ptr<const zeznania::OpisKopii> opisPitDS();

// Opens copy `kopia` (from 0) of person `osoba`'s (0 the taxpayer, 1 the spouse) PIT/DS attached
// to PIT-36 (`gdzie` 0) or PIT-36L (any other). A copy past the last is added when `dodaj`, else
// the last is shown. False when nothing is shown.
bool UruchomPitDS(int osoba, int gdzie, int kopia = 0, bool dodaj = false);
// Recomputes the open copy as a whole and writes it into the pages.
void UZUPELNIJPITDS();

// Makes the form window open PIT/DS by its form type and the record's open block reach the
// opener (neither adds a copy).
void registerPitDSOpener(engine::FormRegistry& registry);

} // namespace pitds
