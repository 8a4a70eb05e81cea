// The eight pages of the 2019 PIT-36 return (variant 27), each one writing function that walks down
// the page as the paper form has it: run once it builds the page's fields, run by the
// background block it draws the paper form. Field slots follow the 2019 record's page
// bindings, so page field n shows the position the record binds to (page, n).
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/pit36/pages/Pit36Pages.h"

namespace pit36 {

namespace dochody {
struct Tabela;
// The 2019 form's income table (part E).
const Tabela& tabela2019();
} // namespace dochody

inline constexpr int kStron = 8;
inline constexpr int kPolStron[kStron] = {39, 76, 83, 40, 112, 57, 62, 9};

void RysujPit36(engine::PageWriter& w, UstawieniaStron u);
void RysujPit36_2(engine::PageWriter& w, UstawieniaStron u);
void RysujPit36_3(engine::PageWriter& w, UstawieniaStron u);
void RysujPit36_4(engine::PageWriter& w, UstawieniaStron u);
void RysujPit36_5(engine::PageWriter& w, UstawieniaStron u);
void RysujPit36_6(engine::PageWriter& w, UstawieniaStron u);
void RysujPit36_7(engine::PageWriter& w, UstawieniaStron u);
void RysujPit36_8(engine::PageWriter& w, UstawieniaStron u);

// Builders, page by page: the page with its fields, background block, change block and (pages 3
// and 4) focus block; the layout argument, when not null, receives the builder's notes.
using BudowniczyStronyPit36 = zeznania::BudowniczyStronyZeznania;
extern const BudowniczyStronyPit36 kBudowniczowie[kStron];

// Change hooks of pages 5 to 8 (1 to 4 take the shared ones of pages/Pit36Pages.h): as those,
// pages 5 and 6 adding the child-relief switching, page 7 keeping the typed 1% amount apart
// from the capped one.
void ZmianaPit36_5(int strona, int pole, bool wymus = false);
void ZmianaPit36_6(int strona, int pole, bool wymus = false);
void ZmianaPit36_7(int strona, int pole, bool wymus = false);
void ZmianaPit36_8(int strona, int pole, bool wymus = false);

// Switches part M (positions 346 to 350 of the open page 6) between blank (emptied, zeros not
// shown) and shown (zeros shown; the spouse's only when the spouse types) by the set's
// children and the amounts shown. True when the state changed; the five fields are then marked
// for repainting. Changes no form data: an emptied field reaches the data when the page is
// read back.
bool USTAWPOLADZIECIPIT36();

} // namespace pit36
