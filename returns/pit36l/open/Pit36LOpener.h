// Opening the PIT-36L return in the form window, refreshing its open pages from the form data,
// and the check the printing runs before it prints the form.
#pragma once

namespace engine {
class FormRegistry;
}

namespace pit36l {

inline constexpr int kTypPit36L = 12; // form type of PIT-36L in the form window

// Opens person `nOsoba`'s PIT-36L (0 the taxpayer, 1 the spouse): one person's return in every
// settlement mode. False when no set is open or it holds no PIT-36L for the person.
bool UruchomPit36L(int nOsoba);
// Recomputes the open return and writes it into the pages (a forced change of page-1 field 25).
void UZUPELNIJPIT36L();
// Notes an empty NIP box in the printing's completeness list.
void SprawdzFormularzPit36L();

// Makes the form window open PIT-36L by its form type, the record's open hook reach the opener,
// and the computation reach the open pages' fields.
void registerPit36LOpener(engine::FormRegistry& registry);

} // namespace pit36l
