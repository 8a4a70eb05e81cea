// Opening a PIT/DS copy in the form window through the copy opener of the annexes filed in
// copies, and the refresh of the open pages.
#pragma once

#include "returns/pitds/PitDSTable.h"

#include <memory>

namespace engine {
class FormRegistry;
}
namespace zeznania {
struct OpisKopii;
}

namespace pitds {

inline constexpr int kTypPitDS = 21; // form type of PIT/DS in the form window

// The annex as the copy opener shows it: four pages of the year of `t`, the whole-form refresh.
std::shared_ptr<const zeznania::OpisKopii> opisPitDS(const TabelaPitDS& t);

// Opens copy `kopia` (from 0) of person `osoba`'s (0 the taxpayer, 1 the spouse) PIT/DS attached
// to PIT-36 (`gdzie` 0) or PIT-36L (any other). A copy past the last is added when `dodaj`, else
// the last is shown. False when nothing is shown.
bool UruchomPitDS(const TabelaPitDS& t, int osoba, int gdzie, int kopia = 0, bool dodaj = false);
// Recomputes the open copy as a whole and writes it into the pages.
void UZUPELNIJPITDS();

// Makes the form window open PIT/DS by its form type and the record's open block reach the
// opener (neither adds a copy), for the year of `t`.
void registerPitDSOpener(engine::FormRegistry& registry, const TabelaPitDS& t);

} // namespace pitds
