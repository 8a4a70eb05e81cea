// Opening the PIT/O annex of either year in the form window: choosing the main return and the
// copy, adding a copy when asked, the copy navigation of the annex panel, and the refresh of the
// open pages.
#pragma once

namespace engine {
class FormRegistry;
}

namespace pito {

inline constexpr int kTypPitO = 4; // form type of PIT/O in the form window

struct RokStronPitO;

// Opens, on the year's pages (built from their walks, refreshed by their change hooks), copy
// `kopia` (from 0) of person `osoba`'s (0 the taxpayer, 1 the spouse) PIT/O attached to return
// `numer` (1 PIT-36, 2 PIT-37, 3 PIT-28, 4 PIT-36L, as far as the set's PIT/O joins them; 0 the
// first that has a PIT/O, else the first the person files). A copy past the last is added when
// `dodaj`, else the last is shown. False when nothing is shown.
bool UruchomPitO(const RokStronPitO& strony, int osoba, int numer = 0, int kopia = 0, bool dodaj = true);
// Recomputes the open annex as a whole, writes it into the pages, refills the identifier boxes
// and runs every page's change hook over the whole page.
void UZUPELNIJPITO(const RokStronPitO& strony);

// Makes the form window open PIT/O by its form type, the record's open block reach the opener,
// and the computation reach the open pages' fields. Neither reopening adds a copy.
void registerPitOOpener(engine::FormRegistry& registry, const RokStronPitO& strony);

} // namespace pito
