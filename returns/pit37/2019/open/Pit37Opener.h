// Opening the 2019 PIT-37 in the form window (the shared PIT-37 opening over the 2019 pages and
// table) and its totals windows.
#pragma once

namespace engine {
class FormRegistry;
}

namespace pit37 {

// Opens person `nOsoba`'s 2019 PIT-37 (0 the taxpayer, 1 the spouse; the joint return in a joint
// settlement) on its four pages; false when the set is not ready or holds no PIT-37 for them.
bool UruchomPit37(int nOsoba);
// Recomputes the open return, writes it into the pages, re-totals the income windows when the
// set has them, refills the identifier boxes and re-applies the child-relief rows.
void UZUPELNIJPIT37();

// Focus hook of the 2019 pages: the shared one over the 2019 table.
void NaZmianePolaPit37(int strona, int pole);

// Makes the form window open the 2019 PIT-37 by its form type and the record's open hook, and
// the computation reach the open pages' fields.
void registerPit37Opener(engine::FormRegistry& registry);
// Makes the engine open the 2019 windows by PIT-37's form type and the record's switch-over
// hook reach them.
void registerPit37Totals(engine::FormRegistry& registry);

} // namespace pit37
