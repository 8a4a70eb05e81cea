// Opening PIT-2K in the form window: from the forms tree and the attach wizard, by its form
// type when the window reopens the current form, and from the record's open block.
#pragma once

#include "returns/pit2k/Pit2KTable.h"

namespace engine {
class FormRegistry;
}

namespace pit2k {

inline constexpr int kTypPit2K = 7; // form type of PIT-2K in the form window

// Shows the set's PIT-2K on the page of the year of `t`. False, the form shown before closed,
// when the set is not ready or holds no PIT-2K.
bool UruchomPit2K(const TabelaPit2K& t);
// Recomputes the open PIT-2K, writes it into its page, then runs the page's change as if the
// taxpayer's identifier kind had been typed: the identification goes back to the set and the
// identifier is checked.
void UZUPELNIJPIT2K();

// Makes the form window open PIT-2K by its form type and the record's open block reach the
// opener, on the page of the year of `t`.
void registerPit2KOpener(engine::FormRegistry& registry, const TabelaPit2K& t);

} // namespace pit2k
