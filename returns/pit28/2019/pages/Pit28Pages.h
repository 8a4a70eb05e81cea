// The five pages of the 2019 PIT-28 return, each one writing function that walks down the page as
// the paper form (variant 22) has it: run once it builds the page's fields, run by the
// background block it draws the paper form. Field slots follow the PIT-28 record's page
// bindings, so page field n shows the position the record binds to (page, n).
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"
#include "returns/pit28/pages/Pit28Wiersze.h"

namespace pit28 {

inline constexpr int kStron = 5;
inline constexpr int kWariant = 22;
inline constexpr int kPolStrony1 = 74;
inline constexpr int kPolStrony2 = 26;
inline constexpr int kPolStrony3 = 27;
inline constexpr int kPolStrony4 = 34;
inline constexpr int kPolStrony5 = 1;

using UstawieniaStron = zeznania::UstawieniaStron;

void RysujPit28(engine::PageWriter& w, UstawieniaStron u);
void RysujPit28_2(engine::PageWriter& w, UstawieniaStron u);
void RysujPit28_3(engine::PageWriter& w, UstawieniaStron u);
void RysujPit28_4(engine::PageWriter& w, UstawieniaStron u);
void RysujPit28_5(engine::PageWriter& w, UstawieniaStron u);

// Builders: the page with its fields, background block and change block; `uklad` receives the
// builder's notes when given. PIT-28 is one person's return: the settings change nothing.
zeznania::StronaZeznania ZROBPIT28, ZROBPIT28_2, ZROBPIT28_3, ZROBPIT28_4, ZROBPIT28_5;

// Page 1's change hook: applies the identifier choice; for a field (pole > 0) it opens or
// locks the typed rate cells by the person's PIT-28/B count, hands the change to the form
// data and repaints page 1 (only marks it when `wymus`).
void ZMIANAPIT28(int strona, int pole, bool wymus = false);

// Opens or locks part L (page 4, positions 125 to 135 and 137) as the computation says:
// locked when the taxpayer is exempt from all revenue.
void USTAWCZESCLPIT28();

} // namespace pit28
