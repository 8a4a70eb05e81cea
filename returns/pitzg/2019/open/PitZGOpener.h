// Opening a 2019 PIT/ZG copy in the form window: the annex's copy opener on the two 2019 pages.
#pragma once

namespace engine {
class FormRegistry;
}

namespace pitzg {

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
