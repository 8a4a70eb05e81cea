// Opening a 2019 PIT/BR copy in the form window: the annexes' copy opener on the four 2019 pages.
#pragma once

namespace engine {
class FormRegistry;
}

namespace pitbr {

// Opens copy `kopia` (from 0) of person `osoba`'s (0 the taxpayer, 1 the spouse) PIT/BR attached
// to PIT-36 (`gdzie` 0) or PIT-36L (any other). A copy past the last is added when `dodaj`, else
// the last is shown. False when nothing is shown.
bool UruchomPitBR(int osoba, int gdzie, int kopia = 0, bool dodaj = false);

// Makes the form window open PIT/BR by its form type, the record's open block reach the opener
// (neither adds a copy), and the computation reach the open pages' fields.
void registerPitBROpener(engine::FormRegistry& registry);

} // namespace pitbr
