// Opening a person's PIT/M annex in the form window and refreshing its page.
#pragma once

#include "returns/pitm/RokPitM.h"

namespace engine {
class FormRegistry;
}

namespace pitm {

inline constexpr int kTypPitM = 5; // form type of PIT/M in the form window

// Opens person `osoba`'s (0 the taxpayer, 1 the spouse) PIT/M, its page in the wording `s`.
// Never adds the annex: false, with the form shown before closed, when the set holds none for
// the person.
bool UruchomPitM(int osoba, const StronaPitM& s);
// Recomputes the open annex as a whole, writes it into the page and makes the identifier box
// follow its choice.
void UZUPELNIJPITM();

// Makes the form window open PIT/M by its form type, the record's open block reach the opener,
// and the computation reach the open page's fields; the page in the wording `s`.
void registerPitMOpener(engine::FormRegistry& registry, const StronaPitM& s);

} // namespace pitm
