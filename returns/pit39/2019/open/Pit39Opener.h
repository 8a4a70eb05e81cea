// Opening the 2019 PIT-39 in the form window on its two pages, and its totals windows.
#pragma once

#include "returns/pit39/open/Pit39Opener.h"

namespace engine {
class FormRegistry;
}

namespace pit39 {

// Opens person `nOsoba`'s PIT-39 (0 the taxpayer, 1 the spouse): one person's return in every
// settlement mode. False when no set is open or it holds no PIT-39 for the person.
bool UruchomPit39(int nOsoba);

// Makes the form window open PIT-39 by its form type, the record's open hook reach the opener,
// and the totals windows open over its revenue and costs.
void registerPit39Opener(engine::FormRegistry& registry);

} // namespace pit39
