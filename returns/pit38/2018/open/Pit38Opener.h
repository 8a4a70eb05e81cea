// Opening the 2018 PIT-38 in the form window (the 2019 form's opening over the 2018 pages) and
// its totals windows.
#pragma once

namespace engine {
class FormRegistry;
}

namespace pit38::rok2018 {

// Opens person `nOsoba`'s PIT-38 (0 the taxpayer, 1 the spouse) on its two pages. False when no
// set is open or it holds no PIT-38 for the person.
bool UruchomPit38(int nOsoba);

// Makes the form window open the 2018 PIT-38 by its form type and the record's open hook, its
// totals windows open over 21, 22 and 31, and the computation reach the open pages' fields.
void registerPit38Opener_2018(engine::FormRegistry& registry);

} // namespace pit38::rok2018
