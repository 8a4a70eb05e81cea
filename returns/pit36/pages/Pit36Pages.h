// The eight pages of the PIT-36 return (variant 27), each one writing function that walks down
// the page as the paper form has it: run once it builds the page's fields, run by the
// background block it draws the paper form. Field slots follow the PIT-36 record's page
// bindings, so page field n shows the position the record binds to (page, n).
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

namespace pit36 {

inline constexpr int kStron = 8;
inline constexpr int kPolStron[kStron] = {39, 76, 83, 40, 112, 57, 62, 9};

using UstawieniaStron = zeznania::UstawieniaStron;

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

// Change hooks: hand the change of field `pole` on page `strona` to the shown form's data and,
// when it took it (always when forced), repaint the hook's own page (only mark it when forced).
// Page 1 first lets the identifier boxes follow their choices; pages 5 and 6 add the
// child-relief switching; page 7 keeps the typed 1% amount apart from the capped one.
void ZmianaPit36(int strona, int pole, bool wymus = false);
void ZmianaPit36_2(int strona, int pole, bool wymus = false);
void ZmianaPit36_3(int strona, int pole, bool wymus = false);
void ZmianaPit36_4(int strona, int pole, bool wymus = false);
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
