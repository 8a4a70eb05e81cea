// Opening a 2018 PIT-28/B copy in the form window: the annexes' copy opener on the two 2018 pages.
#pragma once

namespace engine {
class FormRegistry;
}

namespace pit28b {

// Opens copy `kopia` (from 0) of person `osoba`'s (0 the taxpayer, 1 the spouse) PIT-28/B. A copy
// past the last is added when `dodaj` (the strip's new-copy action), else the last is shown.
// False when nothing is shown.
bool UruchomPit28B_2018(int osoba, int kopia = 0, bool dodaj = false);

// Makes the form window open PIT-28/B (type 10) by its form type and the record's open block
// reach the opener (neither adds a copy).
void registerPit28BOpener_2018(engine::FormRegistry& registry);

} // namespace pit28b
