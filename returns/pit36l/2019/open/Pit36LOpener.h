// Opening the 2019 PIT-36L in the form window (the shared PIT-36L opening over the 2019 pages)
// with its foreign-tax worksheet window.
#pragma once

namespace engine {
class FormRegistry;
}

namespace pit36l {

// Opens person `nOsoba`'s 2019 PIT-36L (0 the taxpayer, 1 the spouse) on its four pages; false
// when no set is open or it holds no PIT-36L for the person.
bool UruchomPit36L(int nOsoba);
// Recomputes the open return and writes it into the pages.
void UZUPELNIJPIT36L();

// Makes the form window open the 2019 PIT-36L by its form type and the record's open hook, the
// computation reach the open pages' fields, and the worksheet open over the credit.
void registerPit36LOpener(engine::FormRegistry& registry);

} // namespace pit36l
