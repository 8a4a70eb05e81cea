// Opening ORD-ZU in the form window: from the forms tree, by its form type when the window
// reopens the current form, and from the record's open block.
#pragma once

#include "returns/ordzu/pages/OrdZuPage.h"

namespace engine {
class FormRegistry;
}

namespace ordzu {

inline constexpr int kTypOrdZu = 19; // form type of ORD-ZU in the form window

// Shows person `osoba`'s (0 the taxpayer, 1 the spouse) ORD-ZU of the main return with code
// `kod` (from the year's table; 0 the one opened last) on the year's page `buduj`. A joint
// PIT-36 or PIT-37 is the taxpayer's. False, the form shown before closed, when the set is not
// ready or holds no such ORD-ZU.
bool UruchomOrdZU(BudujOrdZu buduj, int osoba, int kod);
// Recomputes the open ORD-ZU and writes it into its page.
void UZUPELNIJORDZU();

// Makes the form window open ORD-ZU by its form type and the record's open block reach the
// opener, both through the year's `uruchom`.
void registerOrdZuOpener(engine::FormRegistry& registry, bool (*uruchom)(int osoba, int kod));

} // namespace ordzu
