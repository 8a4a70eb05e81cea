// Opening a PIT/ZG copy in the form window through the copy opener of the annexes filed in
// copies (the copies are counted per person, not per return), and the refresh of the pages.
#pragma once

namespace engine {
class FormRegistry;
}

namespace pitzg {

inline constexpr int kTypPitZG = 16; // form type of PIT/ZG in the form window

// Opens copy `kopia` (from 0; below 0 the first) of person `osoba`'s (0 the taxpayer, 1 the
// spouse) PIT/ZG. A copy past the last is added when `dodaj`, else the last is shown. False
// when nothing is shown.
bool UruchomPitZG(int osoba, int kopia = 0, bool dodaj = false);
// Recomputes the shown copy as a whole, writes it into the pages, writes its identification
// into the set as after a change of position 1, switches the sections and fills the identifier
// box.
void UZUPELNIJPITZG();

// Makes the form window open PIT/ZG by its form type, the record's open block reach the opener
// (neither adds a copy), and the computation reach the open pages' fields.
void registerPitZGOpener(engine::FormRegistry& registry);

} // namespace pitzg
