// Opening the PIT/Z annex in the form window, and the refresh that locks the part that does not
// apply.
#pragma once

namespace engine {
class FormRegistry;
}

namespace pitz {

inline constexpr int kTypPitZ = 11; // form type of PIT/Z in the form window

// Opens person `osoba`'s (0 the taxpayer, 1 the spouse) PIT/Z attached to PIT-36 (`gdzie` 0) or
// PIT-36L (any other). Never adds the annex: false, with the form shown before closed, when
// the set holds none.
bool UruchomPitZ(int osoba, int gdzie);
// Outside expert mode takes the PIT/B totals and recomputes the open annex, writes it into the
// pages and makes the part that does not apply read-only: part C under a PIT-36 declaring the
// exemption this year, part B otherwise.
void UZUPELNIJPITZ();

// Makes the form window open PIT/Z by its form type, the record's open block reach the opener,
// and the computation reach the open pages' fields.
void registerPitZOpener(engine::FormRegistry& registry);

} // namespace pitz
