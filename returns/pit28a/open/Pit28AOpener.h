// Opening a PIT-28/A copy in the form window through the copy opener of the annexes filed in
// copies, and the refresh of the open page.
#pragma once

namespace engine {
class FormRegistry;
}

namespace pit28a {

inline constexpr int kTypPit28A = 9; // form type of PIT-28/A in the form window

// Opens copy `kopia` (from 0; below 0 the first) of person `osoba`'s (0 the taxpayer, 1 the
// spouse) PIT-28/A. A copy past the last is added when `dodaj`, else the last is shown. False
// when nothing is shown.
bool UruchomPit28A(int osoba, int kopia = 0, bool dodaj = false);
// Recomputes the open copy as a whole, writes it into the page and lets the identifier box
// show the comb in use.
void UZUPELNIJPIT28A();

// Makes the form window open PIT-28/A by its form type and the record's open block reach the
// opener (neither adds a copy).
void registerPit28AOpener(engine::FormRegistry& registry);

} // namespace pit28a
