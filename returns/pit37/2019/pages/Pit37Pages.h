// The four pages of the 2019 PIT-37 return, each one writing function that walks down the page
// as the paper form (variant 26) has it: run once it builds the page's fields, run by the
// background block it draws the paper form. Field slots follow the PIT-37 record's page
// bindings, so page field n shows the position the record binds to (page, n).
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

namespace pit37 {

inline constexpr int kStron = 4;
inline constexpr int kPolStrony1 = 39;
inline constexpr int kPolStrony2 = 70;
inline constexpr int kPolStrony3 = 26;
inline constexpr int kPolStrony4 = 22;

using UstawieniaStron = zeznania::UstawieniaStron;

void RysujPit37(engine::PageWriter& w, UstawieniaStron u);
void RysujPit37_2(engine::PageWriter& w, UstawieniaStron u);
void RysujPit37_3(engine::PageWriter& w, UstawieniaStron u);
void RysujPit37_4(engine::PageWriter& w, UstawieniaStron u);

// Builders: the page with its fields, background block and change block; `uklad` receives the
// builder's notes when given.
zeznania::StronaZeznania ZROBPIT37, ZROBPIT37_2, ZROBPIT37_3, ZROBPIT37_4;

inline constexpr zeznania::BudowniczyStronyZeznania kBudowniczowie[kStron] = {ZROBPIT37, ZROBPIT37_2,
                                                                              ZROBPIT37_3, ZROBPIT37_4};

// Keeps the child-relief rows (positions 125 to 129) of the open page 3 filled (zeros shown)
// or cleared, as the children of the set and the amounts shown call for; true when the rows
// switched, and then all five are marked for repainting. Changes no form data.
bool USTAWPOLADZIECIPIT37();

} // namespace pit37
