// Opening a 2019 PIT-28/B copy in the form window: the annexes' copy opener on the two 2019 pages.
#pragma once

namespace engine {
class FormRegistry;
}

namespace pit28b {

// Opens copy `kopia` (from 0) of person `osoba`'s (0 the taxpayer, 1 the spouse) PIT-28/B. A copy
// past the last is added when `dodaj`, else the last is shown. False when nothing is shown.
bool UruchomPit28B(int osoba, int kopia = 0, bool dodaj = false);

// Makes the form window open PIT-28/B by its form type and the record's open block reach the
// opener (neither adds a copy).
void registerPit28BOpener(engine::FormRegistry& registry);

} // namespace pit28b
