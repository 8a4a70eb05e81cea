// Opening the 2018 PIT-36L in the form window (the 2019 form's opening over the 2018 pages) and
// its foreign-tax worksheet window over position 45.
#pragma once

namespace engine {
class FormRegistry;
}

namespace pit36l::rok2018 {

// Opens person `nOsoba`'s PIT-36L (0 the taxpayer, 1 the spouse) on its four pages. False when
// no set is open or it holds no PIT-36L for the person.
bool UruchomPit36L(int nOsoba);
// Recomputes the open return and writes it into the pages (a forced change of page-1 field 19,
// position 17).
void UZUPELNIJPIT36L();

// Makes the form window open the 2018 PIT-36L by its form type and the record's open hook, its
// worksheet window open over 45, and the computation reach the open pages' fields.
void registerPit36LOpener_2018(engine::FormRegistry& registry);

} // namespace pit36l::rok2018
