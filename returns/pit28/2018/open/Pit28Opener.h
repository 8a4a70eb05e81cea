// Opening the 2018 PIT-28 in the form window: the module's opening over the four 2018 pages.
#pragma once

namespace engine {
class FormRegistry;
}

namespace pit28::rok2018 {

// Opens person `nOsoba`'s PIT-28 (0 the taxpayer, 1 the spouse, in a joint set too: a file of an
// earlier edition can hold the spouse's) on its four pages. False when no set is open or it
// holds no PIT-28 for the person.
bool UruchomPit28(int nOsoba);
// Recomputes the open return, writes it into the pages, shows the identifier box's chosen comb
// and re-applies the locks of part C and of part L.
void UzupelnijPit28_2018();

} // namespace pit28::rok2018

namespace pit28 {

// Makes the form window open the 2018 PIT-28 by its form type and the record's open hook, and
// the computation reach the open pages' fields.
void registerPit28Opener_2018(engine::FormRegistry& registry);

} // namespace pit28
