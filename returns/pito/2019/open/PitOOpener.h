// Opening the 2019 PIT/O: the shared opener over the 2019 pages.
#pragma once

namespace engine {
class FormRegistry;
}

namespace pito {

// As UruchomPitO, on the 2019 pages; the set's PIT/O joins PIT-36, PIT-37, PIT-28 and PIT-36L.
bool UruchomPitO(int osoba, int numer = 0, int kopia = 0, bool dodaj = true);
// As UZUPELNIJPITO, on the 2019 pages.
void UZUPELNIJPITO();

// Makes the form window open PIT/O on the 2019 pages, by form type and by the record's open
// block; neither reopening adds a copy.
void registerPitOOpener(engine::FormRegistry& registry);

} // namespace pito
