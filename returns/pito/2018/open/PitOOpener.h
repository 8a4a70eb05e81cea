// Opening the 2018 PIT/O: the shared opener over the 2018 pages.
#pragma once

namespace engine {
class FormRegistry;
}

namespace pito {

// As UruchomPitO, on the 2018 pages; the set's PIT/O joins PIT-36, PIT-37 and PIT-28.
bool UruchomPitO_2018(int osoba, int numer = 0, int kopia = 0, bool dodaj = true);

// Makes the form window open PIT/O on the 2018 pages, by form type and by the record's open
// block.
void registerPitOOpener_2018(engine::FormRegistry& registry);

} // namespace pito
