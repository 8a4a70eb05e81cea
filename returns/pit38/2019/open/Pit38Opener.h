// Opening the 2019 PIT-38 in the form window on its three pages, and its totals windows.
#pragma once

#include "returns/pit38/open/Pit38Opener.h"

namespace engine {
class FormRegistry;
}

namespace pit38 {

// Opens person `nOsoba`'s PIT-38 (0 the taxpayer, 1 the spouse): one person's return in every
// settlement mode. False when no set is open or it holds no PIT-38 for the person.
bool UruchomPit38(int nOsoba);

// Makes the form window open PIT-38 by its form type, the record's open hook reach the opener,
// its totals windows open over 22, 23 and 32, and the computation reach the open pages' fields.
void registerPit38Opener(engine::FormRegistry& registry);

} // namespace pit38
