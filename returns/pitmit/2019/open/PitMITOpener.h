// Opening a 2019 PIT/MIT copy in the form window: the annexes' copy opener on the one 2019 page.
#pragma once

namespace engine {
class FormRegistry;
}

namespace pitmit {

// Opens copy `kopia` (from 0) of person `osoba`'s (0 the taxpayer, 1 the spouse) PIT/MIT
// attached to PIT-36 (`gdzie` 0) or PIT-36L (any other). A copy past the last is added when
// `dodaj`, else the last is shown. False when nothing is shown.
bool UruchomPitMIT(int osoba, int gdzie, int kopia = 0, bool dodaj = false);
// Makes the form window open PIT/MIT by its form type and the record's open block reach the
// opener (neither adds a copy).
void registerPitMITOpener(engine::FormRegistry& registry);

} // namespace pitmit
