// Opening the 2018 PIT-36 in the form window on its seven pages.
#pragma once

namespace engine {
class FormRegistry;
}

namespace pit36 {
struct OknaSumatorowPit36;
}

namespace pit36::rok2018 {

// The 2018 totals windows: the income rows of the 2018 record, windows 13 and 14 at the tax
// column, and the foreign-tax check naming page 2's positions.
extern const OknaSumatorowPit36 kOknaPit36_2018;

// Opens person `nOsoba`'s 2018 PIT-36 (0 the taxpayer; the joint return when settling jointly)
// on its seven tabs; false when the set holds none for the person. Filling recomputes the
// return, re-totals the income windows (additional totals on), runs page 2's hook forced,
// refills the identifier boxes and switches part L.
bool UruchomPit36(int nOsoba);
void UZUPELNIJPIT36();
// The form window opens the 2018 PIT-36 by its form type, the record's open hook reaches it,
// and the computation reaches the fields on screen.
void registerPit36Opener_2018(engine::FormRegistry& registry);
// The form window opens the 2018 windows over the open PIT-36, and the record re-totals them
// when the additional-totals option switches.
void registerPit36Totals_2018(engine::FormRegistry& registry);

} // namespace pit36::rok2018
