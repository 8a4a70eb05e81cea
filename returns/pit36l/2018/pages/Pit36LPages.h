// The four pages of the 2018 PIT-36L (variant 15), each one writing function that walks down
// the page as the 2018 paper form has it: run once it builds the page's fields, run by the
// background block it draws the form. Field slots follow the 2018 record's page bindings.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

namespace pit36l::rok2018 {

inline constexpr int kStron = 4;
inline constexpr int kWariant = 15;
inline constexpr int kPolStrony1 = 32;
inline constexpr int kPolStrony2 = 25;
inline constexpr int kPolStrony3 = 85;
inline constexpr int kPolStrony4 = 15;

using zeznania::UstawieniaStron;

void RysujPit36L(engine::PageWriter& w, UstawieniaStron u);
void RysujPit36L_2(engine::PageWriter& w, UstawieniaStron u);
void RysujPit36L_3(engine::PageWriter& w, UstawieniaStron u);
void RysujPit36L_4(engine::PageWriter& w, UstawieniaStron u);

// Builders: the page with its fields, background block and change block; `uklad` receives the
// builder's notes when given. One person's return: the settings change nothing but the style.
zeznania::StronaZeznania ZrobPit36L, ZrobPit36L_2, ZrobPit36L_3, ZrobPit36L_4;

// Page 1's change hook: hands the change to the form data; once taken, locks 13 to 16 while the
// annexes supply them and opens 12's first year only while 11 is ticked, then repaints page 1
// whatever page it is given (only marks it when `wymus`). Pages 2 and 3 take the 2019 form's
// hooks, which repaint their own page.
void ZmianaPit36L(int strona, int pole, bool wymus = false);

// Page 4's change hook: keeps a typed 1% as typed (142's sub-field 2), hands the change to the
// form data and repaints page 4.
void ZmianaPit36L_4(int strona, int pole, bool wymus = false);

} // namespace pit36l::rok2018
