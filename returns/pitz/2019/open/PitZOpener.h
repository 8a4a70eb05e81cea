// Opening the 2019 PIT/Z in the form window: the annex's opener and refresh on the two 2019
// pages.
#pragma once

namespace engine {
class FormRegistry;
}

namespace pitz {

// Opens person `osoba`'s (0 the taxpayer, 1 the spouse) PIT/Z attached to PIT-36 (`gdzie` 0) or
// PIT-36L (any other). Never adds the annex: false, with the form shown before closed, when
// the set holds none.
bool UruchomPitZ(int osoba, int gdzie);

// Makes the form window open PIT/Z by its form type, the record's open block reach the opener,
// and the computation reach the open pages' fields.
void registerPitZOpener(engine::FormRegistry& registry);

} // namespace pitz
