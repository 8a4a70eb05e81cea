// What both years' PIT/ZG pages share: the sections by the return they are settled in, and
// what a year's change hooks do with them.
#pragma once

#include <span>

namespace pitzg {

// The typed fields of a section, by the return it is settled in: page, first and last field.
struct PolaSekcji {
    const char* kod;
    int strona, pierwsze, ostatnie;
};

// What the hooks do on a year's pages of `sekcje`: the identifier box follows a change on page
// 1, the copy takes the change of field `pole` on page `strona`, the sections are switched and
// page `rysowana` repainted.
void zmianaSekcjiPitZG(std::span<const PolaSekcji> sekcje, int strona, int pole, bool wymus, int rysowana);
void przelaczSekcjePitZG(std::span<const PolaSekcji> sekcje);

} // namespace pitzg
