// Opening the 2019 PIT-28 in the form window: the module's opening over the five 2019 pages.
#pragma once

namespace engine {
class FormRegistry;
}

namespace pit28 {

// Opens person `nOsoba`'s PIT-28 (0 the taxpayer, 1 the spouse): each spouse files their own,
// also in a joint set. False when the set is not ready or holds no PIT-28 for the person.
bool UruchomPit28(int nOsoba);
// Recomputes the open return, writes it into the pages, shows the identifier box's chosen comb
// and re-applies the locks of page 1 and of part L.
void UZUPELNIJPIT28();

// Makes the form window open PIT-28 by its form type, the record's open hook reach the opener,
// and the computation reach the open pages' fields.
void registerPit28Opener(engine::FormRegistry& registry);

} // namespace pit28
