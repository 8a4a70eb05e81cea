// The pages of the 2019 PIT-36L return, each one writing function that walks down the page as the
// paper form (variant 16) has it: run once it builds the page's fields, run by the background
// block it draws the paper form. Field slots follow the PIT-36L record's page bindings.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"
#include "returns/pit36l/pages/Pit36LWiersze.h"

namespace pit36l {

using UstawieniaStron = zeznania::UstawieniaStron;

inline constexpr int kStron = 4;
inline constexpr int kWariant = 16;
inline constexpr int kPolStrony1 = 35;
inline constexpr int kPolStrony2 = 25;
inline constexpr int kPolStrony3 = 85;
inline constexpr int kPolStrony4 = 24;

void RysujPit36L(engine::PageWriter& w, UstawieniaStron u);
void RysujPit36L_2(engine::PageWriter& w, UstawieniaStron u);
void RysujPit36L_3(engine::PageWriter& w, UstawieniaStron u);
void RysujPit36L_4(engine::PageWriter& w, UstawieniaStron u);

// Builder: the page with its fields, background block and change block; `uklad` receives the
// builder's notes when given. PIT-36L is one person's return: the settings change nothing.
zeznania::StronaZeznania ZrobPit36L, ZrobPit36L_2, ZrobPit36L_3, ZrobPit36L_4;

// Page 1's change hook: hands the change to the form data; once taken, locks 20 to 23 while the
// annexes supply them and opens 12a only while 12 is ticked, then repaints page 1 (only marks
// it when `wymus`).
void ZmianaPit36L(int strona, int pole, bool wymus = false);

inline constexpr zeznania::BudowniczyStronyZeznania kBudowniczowie[kStron] = {ZrobPit36L, ZrobPit36L_2, ZrobPit36L_3,
                                                                             ZrobPit36L_4};

// Page 4's change hook: keeps a typed 1% as typed (147's sub-field 2), hands the change to the
// form data and repaints page 4.
void ZmianaPit36L_4(int strona, int pole, bool wymus = false);

} // namespace pit36l
