// The page box of the 2018 PIT-36L: its long code takes a wider box than the 2018 style's, 400
// on the right-hand pages and 450 on the left-hand ones.
#pragma once

#include "forms/sections/page/Sections.h"
#include "returns/common/UstawieniaStron.h"

namespace pit36l::rok2018 {

inline void numerStronyWStopce(engine::PageWriter& w, const zeznania::UstawieniaStron& u, int strona, int stron,
                        int wariant) {
    suite::PageStyle s = u.styl();
    s.footer = strona % 2 ? suite::PageStyle::Footer{.width = 400, .codeX = 20, .codeWidth = 200, .variantX = 220,
                                                      .ruleX = 290, .pageX = 320}
                          : suite::PageStyle::Footer{.width = 450, .codeX = 70, .codeWidth = 200, .variantX = 270,
                                                      .ruleX = 340, .pageX = 370};
    sections::NUMERSTRONY(w, s, QStringLiteral("PIT-36L/PIT-36LS"), wariant, strona, stron);
}

} // namespace pit36l::rok2018
