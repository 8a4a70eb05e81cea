// Opening the set's one PIT/D in the form window: from the forms tree and the attach wizard, by
// its form type when the window reopens the current form, and from the record's open block.
// Which fields may be typed follows the returns PIT/D goes with.
#pragma once

#include "returns/pitd/PitDTable.h"

namespace engine {
class FormRegistry;
}

namespace pitd {

inline constexpr int kTypPitD = 3; // form type of PIT/D in the form window

// Shows the set's PIT/D (of whichever person it is) on the pages of the year of `t`. False, the
// form shown before closed, when no set is ready or the set holds no PIT/D.
bool URUCHOMPITD(const TabelaPitD& t);
// Opens the amounts of the returns PIT/D goes with and closes the others, recomputes the main
// returns (not in expert mode) and PIT/D, writes it into the pages and refreshes the identifier
// boxes.
void UZUPELNIJPITD();

// Change hooks of pages 1 and 2 (page number, field, repaint later): the page's change goes to
// the record, which recomputes; with `pozniej` the record recomputes even when the field's text
// is unchanged and the page is only marked for repainting.
void ZMIANAPITD(int strona, int pole, bool pozniej);
void ZMIANAPITD_2(int strona, int pole, bool pozniej);

// Makes the form window open PIT/D by its form type and the record's open block reach it, for
// the year of `t`.
void registerPitDOpener(engine::FormRegistry& registry, const TabelaPitD& t);

} // namespace pitd
