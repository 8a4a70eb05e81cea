// Opening the 2018 PIT-39 in the form window (the 2019 form's opening over the 2018 pages) and
// its totals windows.
#pragma once

namespace engine {
class FormRegistry;
}

namespace pit39::rok2018 {

// Opens person `nOsoba`'s PIT-39 (0 the taxpayer, 1 the spouse) on its two pages. False when no
// set is open or it holds no PIT-39 for the person.
bool UruchomPit39(int nOsoba);

// Makes the form window open the 2018 PIT-39 by its form type and the record's open hook, its
// totals windows open over 20, 21 and 28, and the computation reach the open pages' fields.
void registerPit39Opener_2018(engine::FormRegistry& registry);

} // namespace pit39::rok2018
